// The use of the boosters in play.

#include "BoardTest.h"

namespace quintara {
namespace {

using enum BoosterType;

// Reads the stock from the saved player rather than from the bar, so a booster counts as spent
// once the save says so.
class BoostersInPlay : public BoardTest {
protected:
    int stock(BoosterType type) const { return savedPlayer().getInt(kindOf(type).name); }
    int jellyfish() const { return countCells(&PlayView::Cell::jellyfish); }
};

TEST_F(BoostersInPlay, AddMovesWorksWhileThereIsStockAndTheBoardIsAtRest) {
    play({{"rrr...."}});
    drawLine(*this, topThree);
    // The line is still being played out, so this tap must neither work nor cost anything.
    tapBooster(ADD_MOVES);
    EXPECT_FALSE(game().boosterUse);
    awaitInput(*this);

    // Four taps meet a stock of three, so the last does nothing: 20 moves less the one drawn, plus
    // 3 * 5, make 34.
    for (int taps = 0; taps < 4; ++taps) tapBooster(ADD_MOVES);
    EXPECT_TRUE(movesLeft() == 19 + 15 && stock(ADD_MOVES) == 0 && game().boosterUse);
    EXPECT_EQ(audio.count("booster"), 3);
    EXPECT_THAT(analytics.named("Booster Used").at(0),
                testing::IsSupersetOf(Analytics::Parameters{{"LevelNumber", "10"}, {"Type", "Add Moves"}}));
}

TEST_F(BoostersInPlay, AddTimeIsNotSpentOnceTheClockHasReachedZero) {
    play({{"rrr...."}, {{"moves", 0}, {"time", 1}}});
    tapBooster(ADD_TIME);
    // One second on the clock and fifteen from the booster.
    EXPECT_TRUE(showsText("00:16"));
    waitUntil([&] { return game().timeLeft == 0; });
    tapBooster(ADD_TIME);
    EXPECT_TRUE(game().timeLeft == 0 && stock(ADD_TIME) == 2);
}

TEST_F(BoostersInPlay, AddScoreWaitsForAValidLine) {
    play({{"rrrrrrc"}, {}, "", 20});
    tapBooster(ADD_SCORE);
    // Two cells are too short for a line, so letting go takes the bonus off the screen and keeps
    // all three in stock.
    traceLine(*this, straight({0, 0}, 2));
    EXPECT_TRUE(showsText("+50"));
    release();
    EXPECT_TRUE(!showsText("+50") && stock(ADD_SCORE) == 3);

    // Each fish scores 50 more than usual: 200 becomes 250 for the first three, 250 becomes 300
    // for the next three, and 300 becomes 350 for the seventh.
    EXPECT_EQ(scored(straight({0, 0}, 7)), 3 * 250 + 3 * 300 + 350);
    awaitInput(*this);
    EXPECT_TRUE(!showsText("+50") && stock(ADD_SCORE) == 2 && !barBooster(*this, ADD_SCORE).active);
    EXPECT_THAT(analytics.named("Booster Used"), IsEmpty());
}

TEST_F(BoostersInPlay, CrabTakesACrabWithoutAMoveOrASpreadAndNothingOverlapsIt) {
    play({{"rrr..C.", ".......", "...J..C"}});
    // This tap comes before the booster is armed and must do nothing. The line drawn after the
    // third tap must be refused while the crab goes, or the score would be 650 and a move would be
    // gone.
    tap(at(5, 0).center);
    tapBooster(CRAB);
    tap(at(5, 0).center);
    drawLine(*this, topThree);
    EXPECT_THAT(awaitInput(*this), about(kMoveSeconds));
    EXPECT_TRUE(at(5, 0).fish && game().scoreCount == 50 && movesLeft() == 20 && jellyfish() == 1);

    // The booster is used up, so the second crab stays, and the ordinary move lets the jellyfish
    // spread again.
    tap(at(6, 2).center);
    move(topThree);
    EXPECT_TRUE(at(6, 2).crab && stock(CRAB) == 2 && jellyfish() == 2);
}

TEST_F(BoostersInPlay, JellyfishAreHeldForThreeMoves) {
    play({{"rrr....", ".......", ".......", "....J.."}});
    tapBooster(MEDUSA);
    for (const char* counter : {"-3", "-2", "-1"}) {
        EXPECT_TRUE(showsText(counter));
        move(topThree);
        EXPECT_EQ(jellyfish(), 1);
    }
    // The fourth move is the first that is not held, so one jellyfish becomes two.
    move(topThree);
    EXPECT_TRUE(jellyfish() == 2 && stock(MEDUSA) == 2);
}

TEST_F(BoostersInPlay, SharkMakesARodInPlaceOfALineAndASecondTapDisarms) {
    play({{"rrrr...", ".......", ".......", "...S..."}});
    tapBooster(SHARK);
    tapBooster(SHARK);
    tap(at(0, 0).center);
    EXPECT_EQ(at(0, 0).fish, AnimalType::RED);

    tapBooster(SHARK);
    // With the booster armed, the touch that would begin a line turns its cell into a rod. No move
    // is spent and input stays on.
    drawLine(*this, topThree);
    EXPECT_TRUE(rows()[0].starts_with("irr") && movesLeft() == 20 && stock(SHARK) == 2 && view().inputOn);
}

TEST_F(BoostersInPlay, SharkThatBreaksTheOnlyLineLeavesAnother) {
    play({{"rrr-ygb", "-------", "-------", "---S---", "-------", "-------", "-------", "-------"}});
    tapBooster(SHARK);
    tap(at(0, 0).center);
    // Either result holds three of one colour side by side: the row as it was, or the rod with the
    // other three fish made green.
    EXPECT_THAT(rows()[0], testing::AnyOf("rrr-ygb", "irr-ggg"));
}

TEST_F(BoostersInPlay, ALockedOneOnlyHints) {
    play({{"rrr...."}}, 2);
    tapBooster(ADD_MOVES);
    EXPECT_TRUE(showsText("Keep playing to unlock this booster!") && movesLeft() == 20);
}

}  // namespace
}  // namespace quintara
