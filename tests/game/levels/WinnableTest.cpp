// The levels that ship, played by the automatic player. Each test tries seeds until one serves, so that a
// change in how the game uses chance does not fail it. How hard the levels are is measured with autoplay.

#include <gtest/gtest.h>

#include "game/consts/DefaultPrefs.h"
#include "game/consts/Prefs.h"
#include "game/screens/level/Lessons.h"
#include "harness/AutoPlayer.h"
#include "harness/BoardPlay.h"

namespace quintara {
namespace {

using Ending = AutoPlayer::Ending;

class Level : public testing::TestWithParam<int> {};

TEST_P(Level, CanBeWonWithAStarAndItsChallengeMet) {
    // The rarest success, three stars, comes once in five plays; a plain win at least every other play.
    constexpr std::uint64_t kSeeds = 60;
    const Xml record = defaultPrefs().child("player").find("level", "num", std::to_string(GetParam()));
    const bool hasChallenge = static_cast<bool>(record.child("info").child("challenge"));

    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const Trial trial = tryLevel(GetParam(), Skill::Good, seed);
        ASSERT_NE(trial.ending, Ending::Stuck) << "seed " << seed;
        if (trial.ending == Ending::Won && trial.stars > 0 && trial.challengeDone == hasChallenge) return;
    }
    FAIL() << "not in " << kSeeds << " plays";
}

INSTANTIATE_TEST_SUITE_P(Every, Level, testing::Range(1, kLevelCount + 1), testing::PrintToStringParamName());

/// Draws each line that the lesson uncovers, which must be of one colour.
void followLesson(int level, std::uint64_t seed) {
    GameDriver game({}, seed);
    beginFirstPlay(game, level);
    AutoPlayer player(game, Skill::Casual, seed);
    for (const LessonStep& step : lessonOf(level)) {
        if (step.open.empty()) return;
        SCOPED_TRACE(step.message);
        awaitInput(game);
        const PlayView view = viewOf(game);
        ASSERT_TRUE(view.lessonRuns);
        for (const auto [column, row] : step.open) {
            EXPECT_FALSE(view.at(column, row).covered);
            EXPECT_EQ(view.at(column, row).fish, view.at(step.open[0].column, step.open[0].row).fish);
        }
        ASSERT_TRUE(player.move());
    }
}

TEST(ShippedLessons, FindTheirFishAtEveryStep) {
    for (const int level : {1, 3, 5, 9, 26}) {
        // Several times, as a line may be drawn from either end and the blast of level 3 fires where it ends.
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", seed " << seed);
            followLesson(level, seed);
        }
    }
}

TEST(AutoPlay, ABoardThatTheJellyfishHaveChokedIsLostAndNotStuck) {
    GameDriver game;
    // The walls keep the top row from filling, and nothing falls into the place of the only line.
    Sketch sketch{std::vector<std::string>(kWindowRows, "#######")};
    sketch.rows.front() = "JJJJJJ#";
    sketch.rows.back() = "rrr####";
    playSketch(game, sketch);
    EXPECT_EQ(AutoPlayer(game, Skill::Good, 1).playToResult(), Ending::Lost);
    EXPECT_TRUE(game.main().gameScreen->ohNo);
}

TEST(AutoPlay, TheSeedAloneDecidesHowAPlayGoes) {
    constexpr int kLevel = 14;
    const int score = tryLevel(kLevel, Skill::Casual, 1).score;
    EXPECT_NE(tryLevel(kLevel, Skill::Casual, 2).score, score);
    EXPECT_EQ(tryLevel(kLevel, Skill::Casual, 1).score, score);
}

}  // namespace
}  // namespace quintara
