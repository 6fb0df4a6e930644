// The levels that ship, played by the automatic player. Each test tries seeds until one serves, so that a
// change in how the game uses chance does not fail it. How hard the levels are is measured with autoplay.

#include <gtest/gtest.h>

#include "game/consts/DefaultPrefs.h"
#include "game/consts/Prefs.h"
#include "harness/AutoPlayer.h"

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

TEST(AutoPlay, TheSeedAloneDecidesHowAPlayGoes) {
    constexpr int kLevel = 14;
    const int score = tryLevel(kLevel, Skill::Casual, 1).score;
    EXPECT_NE(tryLevel(kLevel, Skill::Casual, 2).score, score);
    EXPECT_EQ(tryLevel(kLevel, Skill::Casual, 1).score, score);
}

}  // namespace
}  // namespace quintara
