/*
 * Plays the lessons that cover part of the board, checking which cells stay open, what a line
 * drawn outside them does, and when a lesson ends. The level number passed to play() chooses the
 * lesson. openCells() is the common measure: 0 means that everything is covered, and 56, seven
 * columns by eight rows, that nothing is.
 */
#include "BoardTest.h"

namespace quintara {
namespace {

class Lesson : public BoardTest {
protected:
    int openCells() const { return kColumns * kWindowRows - countCells(&PlayView::Cell::covered); }

    const Sketch reds{std::vector<std::string>(8, "rrrrrrr")};
    // Seven cells, the shortest line that earns a super fish.
    const Spots arch{{0, 4}, {1, 3}, {2, 2}, {3, 2}, {4, 2}, {5, 3}, {6, 4}};
};

TEST_F(Lesson, TheFirstKeepsTheFingerOnItsCellsForTwoLines) {
    play(reds, 1);
    drawLine(*this, topThree);
    EXPECT_EQ(movesLeft(), 20);
    // Five cells are traced but only three are taken: 3 * 200 = 600.
    EXPECT_EQ(scored(straight({2, 4}, 5)), 600);
    awaitInput(*this);
    EXPECT_TRUE(showsText("A longer line scores higher!") && openCells() == 6);
    EXPECT_EQ(audio.count("tutorial"), 1);
    move({{1, 3}, {1, 4}, {2, 5}});
    EXPECT_TRUE(!view().lessonRuns && openCells() == 56);
}

TEST_F(Lesson, TheThirdLevelMakesItsSuperFishWhereItIsNeeded) {
    play(reds, 3);
    move(arch);
    EXPECT_TRUE(at(1, 3).mark == BonusType::HORIZONTAL && openCells() == 3);
    EXPECT_TRUE(showsText("Super Fish appear in the last row you touch."));
    move({{2, 2}, {1, 3}, {0, 4}});
    EXPECT_EQ(openCells(), 10);
    drawLine(*this, {{0, 5}, {0, 6}, {1, 7}});
    EXPECT_THAT(waitUntil([&] { return !view().lessonRuns; }), about(2));
}

TEST_F(Lesson, OneWhoseOpenCellsHoldNoLineEnds) {
    play({{"rrr...."}}, 5);
    EXPECT_TRUE(!view().lessonRuns && openCells() == 56);

    play({{"rrr....", ".......", "..rrr.."}}, 3);
    // Three fish earn no token, so the lesson opens the whole board and ends with the next line.
    move(straight({2, 2}, 3));
    EXPECT_TRUE(view().lessonRuns && openCells() == 56) << "no token came";
    move({{2, 0}, {3, 0}, {4, 0}});
    EXPECT_TRUE(!view().lessonRuns && openCells() == 56);
}

TEST_F(Lesson, TheOthersEndAfterTheirTimeOrWithALine) {
    for (const auto& [level, seconds] : {std::pair{4, 3}, {21, 6}, {28, 3}, {43, 3}, {49, 3}, {62, 3}}) {
        play(reds, level);
        EXPECT_EQ(openCells(), 0);
        EXPECT_THAT(waitUntil([&] { return !view().lessonRuns; }), about(seconds)) << level;
    }
    for (const auto& [level, first] : {std::pair{5, Spot{2, 2}}, {9, {6, 3}}, {26, {0, 5}}}) {
        play(reds, level);
        // Ten seconds outlast each of the timed lessons above, so these do wait for a line.
        wait(10);
        EXPECT_TRUE(view().lessonRuns);
        move(straight(first, 3, {0, 1}));
        EXPECT_FALSE(view().lessonRuns) << level;
    }

    play({std::vector<std::string>(10, "rrrrrrr")}, 38);
    EXPECT_THAT(waitUntil([&] { return showsText("Clear fish next to a Super oil slicks to remove it!"); }),
                about(4.25));
    EXPECT_THAT(waitUntil([&] { return !view().lessonRuns; }), about(3));
}

}  // namespace
}  // namespace quintara
