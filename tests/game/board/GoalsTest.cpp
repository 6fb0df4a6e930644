// The eight goals, and the pieces that belong to them.

#include "BoardTest.h"

namespace quintara {
namespace {

using Goals = BoardTest;

TEST_F(Goals, EachIsWonOnceWithItsScoreAtItsMoment) {
    struct Case {
        Sketch sketch;
        // A pointer to member, so that each case can name the flag that marks its goal as present
        // in the level.
        bool PlayState::*flag;
        int score;
        double seconds;
        const char* counter;
    };
    // Beyond 600 for the line, each oil slick brings 500, each blocker 50, and each captured or
    // exotic fish that is settled 10000: two slicks make 1600 and two captured fish 20600.
    const Case cases[] = {
        {{{"RRr...."}}, &PlayState::dirtTarget, 1600, 0.5, "2/2"},
        {{{"rrrO...", ".O....."}}, &PlayState::crabTarget, 700, 9.0 / 24, "2/2"},
        {{{"rrr...."}, {{"levelScore", 600}}}, &PlayState::scoreTarget, 600, 0.5, "600"},
        {{{"rrr...."}, {}, "<redFish count='2' combination='1'/>"},
         &PlayState::fishCombinationTarget,
         600,
         0,
         "2/2"},
        {{{"rcc...."}, {}, "", 3}, &PlayState::conchTarget, 20600, 0, "2/2"},
        {{{"rre...."}, {}, "", 2}, &PlayState::crownTarget, 10600, 0, "1/1"},
    };
    for (const auto& [sketch, flag, score, seconds, counter] : cases) {
        SCOPED_TRACE(sketch.rows[0]);
        play(sketch);
        // Checked before the line is drawn: the flag says that the level has this goal, not that
        // it is reached.
        EXPECT_TRUE(game().*flag);
        EXPECT_EQ(scored(topThree), score);
        EXPECT_THAT(awaitReport(), about(seconds));
        // The closing report comes later than this, so a second one by now would mean that the
        // goal was won twice.
        wait(0.9);
        EXPECT_TRUE(game().successComplete && showsText(counter) && showsText("100 %"));
        EXPECT_EQ(reports, 1);
    }
}

TEST_F(Goals, CollectingCountsWholeGroupsOfTheLinesColour) {
    play({{"rrrrrrr", "ggg...."}, {}, "<redFish count='3' combination='3'/>"}, 2);
    // Seven fish hold two whole groups of three, which gives 2 of 3 and 66 %, rounded down. The
    // green line adds nothing, and two more red groups stop at 3 instead of reaching 4.
    move(straight({0, 0}, 7));
    EXPECT_TRUE(view().progress == 2 && showsText("2/3") && showsText("66 %"));
    move(straight({0, 1}, 3));
    EXPECT_EQ(view().collect.at(0).collected, 2);
    move(straight({0, 0}, 7));
    EXPECT_TRUE(view().progress == 3 && game().successComplete);
}

TEST_F(Goals, ACapturedFishLosesTheLinesLengthAndAMoveOfThemAloneGoesOn) {
    play({{"cccc..."}, {}, "", 10});
    traceLine(*this, straight({0, 0}, 2));
    // The counter already shows 10 - 2 = 8 while the line is held, and returns to 10 because two
    // cells are no line.
    EXPECT_EQ(at(0, 0).counter, 8);
    release();
    EXPECT_EQ(at(0, 0).counter, 10);

    EXPECT_EQ(scored(straight({0, 0}, 4)), 850);
    // No fish leaves the board, so the clip of 10/24 second is left out and just the 0.4 after it
    // remains. Each of the four counters drops from 10 to 6, which is 16 in all.
    EXPECT_THAT(awaitInput(*this), about(0.4));
    EXPECT_TRUE(at(3, 0).counter == 6 && view().progress == 16 && showsText("0/4"));
}

TEST_F(Goals, OilGoesFromUnderACapturedFishWhichCountsForNoOtherGoal) {
    play({{"rrc...R"}, {}, "<dirt posX='2' posY='0'/>", 6});
    // The slick under the captured fish goes without its 500. The counter falls from 6 to 3 here
    // and to 0 with the next line, which sets the fish free.
    EXPECT_EQ(scored(topThree), 600);
    awaitInput(*this);
    EXPECT_TRUE(at(2, 0).captured && !at(2, 0).oil);
    move(topThree);
    EXPECT_TRUE(!at(2, 0).captured && at(2, 0).fish && view().progress == 1);
}

TEST_F(Goals, SuperOilAndSubmarinesCountForNoOtherGoal) {
    Sketch sketch{std::vector<std::string>(8, ".......")};
    sketch.rows[0] = "rrrO..R";
    // The oil in the corner makes oil the goal, so the submarine stays in the last row, where it
    // would otherwise arrive, and the cleared super oil leaves progress at 0.
    sketch.rows[7] = "....U..";
    play(sketch);
    move(topThree);
    EXPECT_EQ(countCells(&PlayView::Cell::superOil), 0);
    EXPECT_TRUE(at(4, 7).submarine);
    EXPECT_TRUE(view().progress == 0 && showsText("0/1") && showsText("0 %"));
}

TEST_F(Goals, AnExoticFishWandersAndIsSettledOnceInAShell) {
    // Its only neighbour is the captured fish; the others touch that one's cell at the corners.
    play({{"r-r----", "-c-----", "-e-----", "-------", "ggg----"}, {}, "<fish crown='0'/>", 3});
    // The wandering adds 0.4 seconds to the move and ends in the cell of the captured fish.
    EXPECT_THAT(move(straight({0, 4}, 3)), about(kMoveSeconds + 0.4));
    ASSERT_TRUE(at(1, 1).exotic && at(1, 1).captured);
    // The line runs through the corners and takes the counter from 3 to 0. The exotic fish inside
    // is settled with it, for 10000 in all and not twice that.
    EXPECT_EQ(scored({{0, 0}, {1, 1}, {2, 0}}), 10600);
    EXPECT_TRUE(game().successComplete && view().progress == 3);
}

TEST_F(Goals, SubmarinesArriveOneByOneAndALastMoveStillWins) {
    Sketch sketch{std::vector<std::string>(8, "......."), {{"moves", 1}}};
    sketch.rows[6] = "UU.....";
    sketch.rows[7] = "rrr....";
    play(sketch);
    drawLine(*this, straight({0, 7}, 3));
    // The line clears the cells under both submarines. The second waits for the first, so the
    // report comes after 2 * 0.817 + 0.417, about 2.05 seconds.
    EXPECT_THAT(awaitReport(), about(2 * kMoveSeconds + 10.0 / 24));
    EXPECT_TRUE(game().successComplete && !game().gameTimeOver);
    EXPECT_EQ(game().scoreCount, 10600);
}

TEST_F(Goals, SubmarinesDropWhenDueAndExtraMovesDelayThem) {
    const std::string drops = "<bathyscaphe name='a' create='2'/><bathyscaphe name='b' create='2'/>";
    const auto submarines = [&] { return countCells(&PlayView::Cell::submarine); };
    for (const bool boosted : {false, true}) {
        play({{"rrr...."}, {}, drops});
        move(topThree);
        EXPECT_EQ(submarines(), 0);
        // Both are due at 2. The extra five moves leave 23 after the second line instead of 18,
        // and nothing drops yet.
        if (boosted) tapBooster(BoosterType::ADD_MOVES);
        move(topThree);
        EXPECT_EQ(submarines(), boosted ? 0 : 2);
    }
    play({{"rrr...."}, {{"moves", 0}, {"time", 60}}, drops});
    // On a level against the clock the same number is reached by seconds, and the submarines come
    // with the next move.
    wait(2.1);
    move(topThree);
    EXPECT_EQ(submarines(), 2);
}

TEST_F(Goals, EveryThirdRodClosesThePenFurtherAndTheLastBarWins) {
    // Level 2 earns no tokens, whose blasts would take more rods.
    play({{"???????", "???????", "???????", ".......", ".......", "...S..."}, {{"redFish", 0}, {"moves", 7}}},
         2);
    EXPECT_THAT(rows()[5], testing::HasSubstr("-S-"));
    // Five rods hold one group of three, so one bar closes, and the shark has to leave its cell.
    EXPECT_THAT(move(snake(0, 5)), about(kMoveSeconds + 0.5));
    EXPECT_TRUE(view().progress == 1 && !at(3, 5).shark);
    // These are 64 rods, 69 with the first five, which makes 23 bars. The three drawn last bring
    // them to 72 and close the 24th.
    for (const int rods : {4, 21, 21, 15, 3}) move(snake(0, rods));
    EXPECT_TRUE(showsText("23/24"));
    EXPECT_TRUE(at(3, 5).shark || at(2, 5).shark) << "only these two cells are open";

    const int before = game().scoreCount;
    drawLine(*this, topThree);
    EXPECT_THAT(awaitReport(), about(1));
    EXPECT_TRUE(game().successComplete && game().sharkTarget);
    EXPECT_EQ(game().scoreCount - before, 10600);
}

TEST_F(Goals, NothingFallsOnASharkWithoutAPen) {
    // The oil is the goal here, so the shark has no pen. It keeps its cell, and the column above
    // it must not drop a fish into it.
    play({{"rrr....", ".......", "...S..R"}});
    move(topThree);
    EXPECT_TRUE(at(3, 2).shark && !at(3, 2).fish && at(2, 2).fish);
}

using Blockers = BoardTest;

TEST_F(Blockers, OneScoresForEachFishBesideItButGoesOnce) {
    play({{"rOr..O.", ".r.C..."}});
    // The blocker at the top touches all three fish of the line and brings 50 for each, but it
    // counts once towards the goal.
    EXPECT_EQ(scored({{0, 0}, {1, 1}, {2, 0}}), 600 + 3 * 50);
    awaitInput(*this);
    EXPECT_EQ(view().progress, 1);
    EXPECT_TRUE(at(3, 1).crab) << "a corner is not beside";
}

TEST_F(Blockers, AJellyfishSpreadsLeftFirstButNotAfterOneWasCleared) {
    play({{"rrr....", ".......", "....J.."}});
    // It could go to several sides and takes the cell on its left, where the fish gives way. The
    // spread adds 0.9 seconds, which the next play must not show because a jellyfish was cleared
    // there.
    EXPECT_THAT(move(topThree), about(kMoveSeconds + 0.9));
    EXPECT_TRUE(at(3, 2).jellyfish && !at(3, 2).fish);

    play({{"rrrJ...", ".......", "....J.."}});
    EXPECT_THAT(move(topThree), about(kMoveSeconds));
    EXPECT_EQ(countCells(&PlayView::Cell::jellyfish), 1);

    // Captured fish on three sides and a # on the fourth leave it nowhere to spread.
    play({{"rrr....", "....c..", "...cJ#.", "....c.."}});
    move(topThree);
    EXPECT_EQ(countCells(&PlayView::Cell::jellyfish), 1);
}

TEST_F(Blockers, ASubmarineThatArrivesCostsTheJellyfishTwoSpreads) {
    Sketch sketch{std::vector<std::string>(8, "......."), {}, "<bathyscaphe name='a' create='99'/>"};
    sketch.rows[0] = "rrr...J";
    sketch.rows[7] = "....U..";
    play(sketch);
    // The submarine arrives with the first move. That move and the next pass without a spread, and
    // the third brings the second jellyfish.
    for (const int jellyfish : {1, 1, 2}) {
        move(topThree);
        EXPECT_EQ(countCells(&PlayView::Cell::jellyfish), jellyfish);
    }
}

TEST_F(Blockers, JellyfishThatFillTheTopRowLoseTheLevelWithoutAContinue) {
    for (const int moves : {20, 1}) {
        // The row of # leaves the jellyfish one cell to take, and that completes the top row. The
        // loss must be the same when the move was also the last one.
        play({{"JJJJJJ.", "#######", "rrr...."}, {{"moves", moves}}});
        drawLine(*this, straight({0, 2}, 3));
        EXPECT_THAT(awaitReport(), about(kMoveSeconds + 0.9 + 3.3));
        wait(3);
        EXPECT_TRUE(game().ohNo && !game().successComplete && main().gameResultScreen);
        EXPECT_EQ(reports, 1);
    }
}

TEST_F(Blockers, JellyfishThatLeaveNoLineLoseOnlyALevelThatNoClockWouldEnd) {
    for (const int moves : {20, 0}) {
        // Once the red line is gone, no fish is left to draw with. With moves to spare that loses
        // the level at once, while a level against the clock waits for its time to run out.
        play({{"J------", "-------", "rrr----", "-------", "-------", "-------", "-------", "-------"},
              {{"moves", moves}, {"time", 10}}});
        drawLine(*this, straight({0, 2}, 3));
        awaitReport();
        EXPECT_EQ(game().ohNo != nullptr, moves > 0);
        EXPECT_EQ(game().gameTimeOver, moves == 0);
    }
}

using TallLevel = BoardTest;

// Eleven rows are three more than the window shows, and `lastRow` puts the goal at the very
// bottom.
Sketch tall(const std::string& lastRow) {
    Sketch sketch{std::vector<std::string>(11, ".......")};
    sketch.rows[0] = "rrr....";
    sketch.rows[10] = lastRow;
    return sketch;
}

TEST_F(TallLevel, ShowsItselfAndThenFollowsTheSuperOilDown) {
    play(tall("O......"));
    const char* notice = "This level is toller.\nClear all the super oil slicks to reach the bottom!";
    EXPECT_THAT(waitUntil([&] { return showsText(notice); }), about(0.75 + 11 * 0.35));
    // The level is still showing itself, so this line must be refused and cost no move.
    drawLine(*this, topThree);
    EXPECT_EQ(movesLeft(), 20);
    EXPECT_THAT(awaitInput(*this), about(2));

    const Point topLeft = at(0, 0).center;
    EXPECT_THAT(move(topThree), about(kMoveSeconds + 3 * 0.5));
    // Cells are counted from the top of the window: the oil in row 10 is at 10 - 3 = 7 after three
    // steps of half a second. The first cell therefore keeps its place on the screen.
    EXPECT_TRUE(view().topRow == 3 && at(0, 7).superOil);
    EXPECT_NEAR(at(0, 0).center.y, topLeft.y, 1);
}

TEST_F(TallLevel, StopsAtSuperOilInTheThirdLastRowAndNeverScrollsForAnotherGoal) {
    Sketch held = tall("O......");
    held.rows[7] = "O......";
    // With oil in row 7 the window stops at 2, where that row is at 7 - 2 = 5, the third last of
    // eight. Plain oil at the bottom does not move it at all.
    for (const auto& [sketch, topRow] : {std::pair{held, 2}, {tall("R......"), 0}}) {
        play(sketch);
        awaitInput(*this);
        move(topThree);
        EXPECT_EQ(view().topRow, topRow);
    }
}

TEST_F(TallLevel, ASuperFishLeftBehindHandsItsMarkOn) {
    Sketch sketch{std::vector<std::string>(9, "-------")};
    sketch.rows[0] = "rrrrrrr";
    sketch.rows[8] = "O-g----";
    play(sketch);
    awaitInput(*this);
    move(straight({0, 0}, 7));
    // The window moves down by one and leaves the top row behind. The green fish from row 8, now
    // at 8 - 1 = 7, is the one left to take the mark.
    EXPECT_TRUE(view().topRow == 1 && at(2, 7).mark != BonusType::NONE);
}

}  // namespace
}  // namespace quintara
