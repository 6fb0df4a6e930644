// Drawing a line, what it scores, and the refill.

#include "BoardTest.h"

namespace quintara {
namespace {

using Line = BoardTest;

TEST_F(Line, ALongerLineScoresMoreForEachFish) {
    // The first three fish bring 200 each, the fourth adds 250, and the seventh adds 300 to the
    // 1350 for six. Two fish are no line: no move is used, input stays on and the trace is
    // dropped, while a scored line is still there with input off.
    for (const auto& [length, score] : {std::pair{2, 0}, {3, 600}, {4, 850}, {7, 1650}}) {
        play({{"rrrrrrr"}});
        EXPECT_EQ(scored(straight({0, 0}, length)), score) << length << " fish";
        EXPECT_EQ(movesLeft(), score > 0 ? 19 : 20);
        EXPECT_EQ(view().inputOn, score == 0);
        EXPECT_EQ(lineLength(), score > 0 ? length : 0);
    }
}

TEST_F(Line, TakesNeighboursOfItsColourAndIsCutBackToAnyOfItsFish) {
    play({{"r#rgr..", "#rr...."}});
    // A diagonal step between two walls is allowed, so (1, 1) follows (0, 0). The green fish is
    // not taken and the red one behind it does not touch (2, 0), which leaves four. The five
    // clicks are four fish taken and one cut back to (1, 1).
    traceLine(*this, {{0, 0}, {1, 1}, {2, 1}, {2, 0}, {3, 0}, {4, 0}});
    EXPECT_EQ(lineLength(), 4) << "between two walls, but not over the green fish";
    moveTo(at(3, 0).center);
    moveTo(at(2, 0).center);
    moveTo(at(1, 1).center);
    EXPECT_EQ(lineLength(), 2);
    EXPECT_EQ(audio.count("fish_click"), 5);
}

TEST_F(Line, AFastDragTakesWhatItCrossedAndASloppyDiagonalNothingBesideIt) {
    play({{"rrrrrrr", "rrrrrrr", "rrrrrrr"}});
    const Point cell = at(1, 1).center - at(0, 0).center;
    // Shifts the drag towards (1, 0) and (2, 1) by 0.15 of a cell each way; both must still be
    // left out. The later jump to the right takes the four cells left in the row, 3 + 4 = 7.
    const Point aside{0.15 * cell.x, -0.15 * cell.y};
    press(at(0, 0).center + aside);
    moveTo(at(2, 2).center + aside);
    EXPECT_EQ(lineLength(), 3);
    moveTo(at(2, 2).center);
    moveTo(at(2, 2).center + Point{5000, 0});
    EXPECT_EQ(lineLength(), 7);
    release();
    EXPECT_EQ(game().scoreCount, 1650) << "lifted off the board";
}

TEST_F(Line, ATouchThatBeganDuringAMoveDrawsNothing) {
    play({{"rrr....", "rrr...."}});
    drawLine(*this, topThree);
    // Pressed while input is off, so this finger draws nothing even after input returns; 19 moves
    // means that only the first line was paid for.
    press(at(0, 1).center);
    awaitInput(*this);
    moveTo(at(2, 1).center);
    release();
    EXPECT_EQ(movesLeft(), 19);
    EXPECT_TRUE(view().inputOn);
}

TEST_F(Line, AMoveKeepsItsTimesAndSounds) {
    play({{"rrrrrr."}});
    drawLine(*this, straight({0, 0}, 6));
    EXPECT_EQ(audio.started().back(), "fish_dead");
    // The waits are chained: creation at 0.3 s and the star 0.2 s later, which is why the rest of
    // the move is kMoveSeconds - 0.5.
    EXPECT_THAT(waitUntil([&] { return audio.count("fish_create") == 1; }), about(0.3));
    EXPECT_TRUE(showsText("250") && showsText("0"));
    EXPECT_THAT(waitUntil([&] { return audio.count("star") == 1; }), about(0.2));
    EXPECT_THAT(awaitInput(*this), about(kMoveSeconds - 0.5));
    EXPECT_TRUE(showsText("1350") && !showsText("250"));

    move(topThree);
    EXPECT_EQ(audio.count("star"), 1);
    // The total goes 1350, 1950, 3300: the middle step earns no star and the last one earns two at
    // once.
    move(straight({0, 0}, 6));
    EXPECT_EQ(audio.count("star"), 3);
}

TEST_F(Line, TheBadgeCountsTowardAGroupUntilTheColourIsComplete) {
    play({{"rrrr..."}, {}, "<redFish count='1' combination='3'/><blueFish count='9' combination='1'/>"});
    traceLine(*this, straight({0, 0}, 4));
    EXPECT_TRUE(showsText("4/3"));
    release();
    awaitInput(*this);
    traceLine(*this, topThree);
    EXPECT_FALSE(showsText("3/3") || showsText("4/3"));
}

TEST_F(Line, PlayStartsSomeIdlingOnlyWhenThereAreMoreCandidatesThanThat) {
    const auto idling = [this](auto piece) {
        return countCells([piece](const auto& cell) { return cell.idles && cell.*piece; });
    };
    // 7 and 3 are both the threshold and the number started: exactly seven fish or three blockers
    // leave none idling, while an eighth fish starts seven and a fourth blocker starts three.
    for (const auto& [extraFish, crabs, superOil, fishIdling, blockersIdling] :
         {std::tuple{"-------", "CCC----", "OOO----", 0, 0}, {"r------", "CCCC---", "OOOO---", 7, 3}}) {
        play({{"rrrrrrr", extraFish, crabs, superOil, "-------", "-------", "-------", "-------"}});
        EXPECT_EQ(idling(&PlayView::Cell::fish), fishIdling) << extraFish;
        EXPECT_EQ(idling(&PlayView::Cell::crab), blockersIdling) << crabs;
        EXPECT_EQ(idling(&PlayView::Cell::superOil), blockersIdling) << superOil;
    }
}

using Refilling = BoardTest;

TEST_F(Refilling, PiecesFallStraightAndNewOnesDropIn) {
    play({{"y_.....", "O......", "U......", "r......", "r......", "r......"},
          {{"redFish", 0}, {"purpleFish", 1}}});
    // Read after the start, since the game fills in the dots. Only purple can drop in: y, O and U
    // fall three rows in order, giving pppyOU, and the gap in column 1 fills too.
    auto expected = rows();
    expected[0][1] = 'p';
    for (int row = 0; row < 6; ++row) expected[row][0] = "pppyOU"[row];
    move(straight({0, 3}, 3, {0, 1}));
    EXPECT_EQ(rows(), expected);
}

TEST_F(Refilling, PiecesSlidePastWhatStaysAndASealedGapStaysEmpty) {
    // The reds in the last rows keep a line on the board, so that nothing is recoloured
    // afterwards.
    play({{"y-g----", "#-c----", "rr-----", "--r----", "-------", "-----r-", "-----r-", "-----r-"},
          {{"redFish", 0}, {"blueFish", 1}}});
    move({{0, 2}, {1, 2}, {2, 3}});
    EXPECT_THAT(rows(), ElementsAre("y-g----", "#-c----", "__-----", "--_----", "-------", "-----r-",
                                    "-----r-", "-----r-"));

    // g slides diagonally past the wall into column 0 and falls to the last free cell, y follows
    // on top of it, and blue fish fill the three cells left.
    play({{"-y-----", "#g-----", "r------", "r------", "r------"}, {{"redFish", 0}, {"blueFish", 1}}});
    move(straight({0, 2}, 3, {0, 1}));
    const auto after = rows();
    EXPECT_THAT(std::vector(after.begin(), after.begin() + 5),
                ElementsAre("-b-----", "#b-----", "b------", "y------", "g------"));
}

TEST_F(Refilling, ABoardWithoutALineGetsOneAndABoardWithOneIsLeftAlone) {
    play({{"r......", ".r.....", "r......"}});
    EXPECT_EQ(countCells([](const auto& cell) { return cell.fish == AnimalType::RED; }), 3);
    EXPECT_EQ(rows()[7], "gbgbgbg");

    std::vector<std::string> column(8, "-------");
    for (int row = 0; row < 3; ++row) column[row][0] = "ypg"[row];
    play({column});
    EXPECT_TRUE(at(0, 0).fish == AnimalType::PURPLE && at(0, 2).fish == AnimalType::PURPLE);

    // rrr is a line, so y, p and g keep their colours at first. Once it is cleared there is
    // nothing left to draw, and the neighbours of p turn purple.
    std::vector<std::string> row(8, "-------");
    row[7] = "ypg-rrr";
    play({row});
    move(straight({4, 7}, 3));
    EXPECT_EQ(rows()[7], "ppp-___");
}

}  // namespace
}  // namespace quintara
