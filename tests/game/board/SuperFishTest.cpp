/*
 * Covers how long lines earn super fish and what those do to cells, scores and the result. While a
 * line is traced the board previews the outcome through token, mark, counter and inBlast; cutting
 * the line back has to undo the preview, and releasing a long enough line carries it out.
 * playWithSuperFish puts the first row of its sketch at row 4, so the coordinates start there.
 */
#include "BoardTest.h"

namespace quintara {
namespace {

using enum BonusType;
using SuperFishPlay = BoardTest;

const Sketch kReds{{"rrrrrrr", "rrrrrrr"}};

TEST_F(SuperFishPlay, TheSeventhFishAndEveryThirdAfterItEarnsOne) {
    for (const auto& [level, length, tokens] :
         {std::tuple{10, 6, 0}, {10, 7, 1}, {10, 9, 1}, {10, 10, 2}, {10, 13, 3}, {2, 13, 0}}) {
        play(kReds, level);
        // Traces one fish too many and steps back, so the tokens must follow the current length
        // and not the longest one. They come at 7, 10 and 13 fish on level 10, and not at all on
        // level 2.
        traceLine(*this, snake(0, length + 1));
        moveTo(view().at(snake(0, length).back().column, snake(0, length).back().row).center);
        EXPECT_EQ(countCells(&PlayView::Cell::token), tokens) << length;
        release();
        EXPECT_THAT(awaitInput(*this), about(kMoveSeconds + (tokens > 0 ? 0.7 : 0)));
        EXPECT_EQ(marks(), tokens) << length;
    }
}

TEST_F(SuperFishPlay, TokensWithoutAPlainFishVanish) {
    play({{"-------", "rrrrrrr", "rrrrrrr", "-------", "cc-g---", "-------", "-------", "-------"}});
    move(snake(1, 13));
    EXPECT_EQ(marks(), 2) << "three tokens, the green fish and the red one that was left";
    // Fish with counters are not plain, so they take no token and the third one has nowhere to go.
    EXPECT_TRUE(at(0, 4).mark == NONE && at(1, 4).mark == NONE);
}

TEST_F(SuperFishPlay, TheBlastFiresFromTheHead) {
    playWithSuperFish({{"r------", "r------", "r------", "rr-gbgb"}}, {{{0, 4}, HORIZONTAL}});
    traceLine(*this, {{0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 7}});
    EXPECT_EQ(audio.count("superfish_touch"), 1);
    EXPECT_TRUE(marks() == 1 && at(1, 7).mark == HORIZONTAL);
    EXPECT_TRUE(countCells(&PlayView::Cell::inBlast) == 7 && at(6, 7).inBlast);

    const int before = game().scoreCount;
    release();
    // Three fish at 200, the fourth at 250, the head at 250 + 500 for its blast, and 50 for each
    // of the four fish hit.
    EXPECT_EQ(game().scoreCount - before, 3 * 200 + 250 + 750 + 4 * 50);
    EXPECT_EQ(audio.count("superfish_dead"), 1);
    awaitInput(*this);
    EXPECT_EQ(rows()[7], "__-____");
    EXPECT_EQ(countCells(&PlayView::Cell::inBlast), 0);
}

TEST_F(SuperFishPlay, TwoMakeACrossAndGetTheirMarksBack) {
    playWithSuperFish({{"rrr----"}}, {{{0, 4}, VERTICAL}, {{2, 4}, VERTICAL}});
    traceLine(*this, straight({0, 4}, 3));
    EXPECT_EQ(at(2, 4).mark, HORIZONTAL_VERTICAL);
    // Row 4 has seven cells and column 2 has eight, and they share one: 7 + 8 - 1 = 14.
    EXPECT_EQ(countCells(&PlayView::Cell::inBlast), 14);

    moveTo(at(1, 4).center);
    EXPECT_TRUE(at(0, 4).mark == NONE && at(1, 4).mark == VERTICAL && at(2, 4).mark == VERTICAL);
    EXPECT_TRUE(countCells(&PlayView::Cell::inBlast) == 8 && at(1, 0).inBlast);
    release();
    EXPECT_TRUE(at(0, 4).mark == VERTICAL && at(1, 4).mark == NONE && at(2, 4).mark == VERTICAL);
}

TEST_F(SuperFishPlay, OneThatIsHitFiresAcrossTheBlast) {
    playWithSuperFish({{"rrr--g-", "-----b-"}}, {{{0, 4}, HORIZONTAL}, {{5, 4}, HORIZONTAL}});
    traceLine(*this, straight({0, 4}, 2));
    EXPECT_TRUE(at(5, 4).mark == VERTICAL && at(5, 5).inBlast);
    release();
    EXPECT_EQ(at(5, 4).mark, HORIZONTAL);
    // 600 for the line, 500 for its blast, 50 + 500 for the super fish hit at (5, 4), and 50 for
    // the b below it.
    EXPECT_EQ(scored(straight({0, 4}, 3)), 600 + 500 + 550 + 50);
}

TEST_F(SuperFishPlay, ABlockerInTheBlastScoresForEachClearingFish) {
    // Of the two fish in the blast's row only the head clears, so the crab under the other one stays.
    playWithSuperFish({{"r------", "r------", "rr---C-", "C------"}}, {{{0, 4}, HORIZONTAL}});
    // 850 for four fish, 500 for the blast, and 50 on the crab at (5, 6) for each of the three
    // fish that clear.
    EXPECT_EQ(scored({{0, 4}, {0, 5}, {0, 6}, {1, 6}}), 850 + 500 + 3 * 50);
    awaitInput(*this);
    EXPECT_TRUE(at(0, 7).crab && !at(5, 6).crab);
}

TEST_F(SuperFishPlay, ABlastWearsCountersDownByFiveEvenWhenTheLineHoldsAnother) {
    playWithSuperFish({{"rcr--c-"}, {}, "", 7}, {{{0, 4}, HORIZONTAL}});
    traceLine(*this, straight({0, 4}, 2));
    EXPECT_TRUE(at(1, 4).counter == 0 && at(5, 4).counter == 2);
    release();
    EXPECT_EQ(scored(straight({0, 4}, 3)), 200 + 10200 + 700 + 50);
    awaitInput(*this);
    EXPECT_EQ(at(5, 4).counter, 2);
    // 7 from the counter in the line and 5 worn off the other, which goes from 7 to 2.
    EXPECT_EQ(view().progress, 12);
}

TEST_F(SuperFishPlay, ThoseLeftAfterAWinBlastBeforeTheResult) {
    playWithSuperFish({{"g-b-y--", "-------", "rrr----"}, {{"moves", 2}, {"levelScore", 2250}}},
                      {{{0, 4}, HORIZONTAL}});
    drawLine(*this, straight({0, 6}, 3));
    awaitReport();
    EXPECT_THAT(awaitReport(2), about(1 + 1.25 + 1.5));
    // On top of the 2250 the level asked for, the super fish left over brings 50 + 500, and b and
    // y in its row bring 50 each.
    EXPECT_EQ(game().scoreCount, 2250 + 550 + 2 * 50);
}

}  // namespace
}  // namespace quintara
