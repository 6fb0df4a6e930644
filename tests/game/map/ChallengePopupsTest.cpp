/*
 * Checks the sentences built for challenges and, on a running map, two popups: the full list and
 * the one that offers a single challenge to try. The map tests write their progress into the save
 * before start(), then tap through the popups and read back texts, pictures, what can be touched
 * and what was saved.
 */
#include "MapFixture.h"
#include "game/consts/Prefs.h"
#include "game/items/ChallengeBar.h"
#include "game/screens/flow/LevelBeginScreen.h"
#include "game/screens/map/Challenges.h"
#include "game/screens/map/ChallengesLast.h"

namespace quintara {
namespace {

using testing::ElementsAre;

class ChallengePopups : public MapFixture {};

TEST(ChallengeTexts, TakeTheirParametersInTheRightPlaces) {
    // The same three parameters go to each type, so a swapped one shows. Type 6 takes 5 as the
    // amount and 2 as the colour, Yellow; type 3 takes 2 as the score and 5 as the colour, Blue.
    const std::pair<const char*, const char*> cases[] = {
        {"3", "Reach a score value of 2 or higher on a single match Blue Fish"},
        {"6", "Collect 5 Yellow Fish before finishing the level"},
        {"12", "Collect 5 Yellow Fish in 30 sec"},
        {"17", "Bring 5 Submarines to the bottom within 2 moves "},
        {"20", "Collect 5 Yellow Fish in a single move "},
        {"21", ""},
        {"", ""}};
    for (const auto& [type, text] : cases)
        EXPECT_EQ(ChallengeBar::convertTypeToStr(type, "5", "2", "30"), text);
    EXPECT_EQ(ChallengeBar::convertTypeToStr("6", "5", "6"), "") << "an unknown colour";
}

TEST_F(ChallengePopups, TheListTicksWhatIsDoneScrollsAndSlidesAway) {
    prepareChallengesDone(*this, 1);
    start();
    tap(map().challenges);
    EXPECT_EQ(countPictures(*map().challenges, textures().arrowBottom), 2);
    wait(0.6);

    const auto& bars = main().challengesScreen->list->content().children();
    ASSERT_EQ(bars.size(), 20U);
    EXPECT_THAT(texts(bars[0].get()), ElementsAre("Complete the level with 3 Stars", "x 3"));
    EXPECT_THAT(texts(bars[3].get()),
                ElementsAre("LVL", "4", "Collect 15 Green Fish before finishing the level", "x 2"));
    EXPECT_EQ(countPictures(*main().challengesScreen, textures().checkmark), 1);
    // The last of the 20 bars lies out of reach until the drag has moved the list and the
    // scrolling has had time to settle.
    EXPECT_FALSE(canTouch(bars.back().get()));
    drag({320, 850}, {320, 300}, 0.1);
    wait(2);
    EXPECT_TRUE(canTouch(bars.back().get()));

    tap(main().challengesScreen->closeBtn);
    // The second tap falls while the screen is already leaving. If it began the slide anew, the
    // wait below would last about 0.47 s, outside 0.42 ± 0.04.
    wait(0.05);
    tap(main().challengesScreen->closeBtn);
    EXPECT_NEAR(waitUntil([&] { return !main().challengesScreen; }), 0.42, 0.04) << "not started over";
    EXPECT_EQ(countPictures(*map().challenges, textures().arrowTop), 2);
}

TEST_F(ChallengePopups, TryNowStartsTheFirstOpenChallengeEvenOnAClosedLevel) {
    prepareChallengesDone(*this, 7);
    // A challenge done out of order leaves a gap, and the popup must still offer the first one
    // that is open, at level 9.
    setSavedLevel(10, "challengeDone", "true");
    setSaved("keys", "3");
    start();
    tap(map().keyBtn);
    EXPECT_TRUE(shows("Create 4 Super Fish"));
    EXPECT_EQ(countPictures(*main().challengeLastScreen, textures().iconKeyGoldDeactive), 2);

    tap(main().challengeLastScreen->okBtn);
    EXPECT_FALSE(main().challengeLastScreen);
    EXPECT_TRUE(main().gameBeginScreen);
    EXPECT_EQ(main().currentLevel, 9);
    quit();
    // Trying a challenge leaves the progress alone: the run was at level 9, yet the save still has
    // level 1 as current and level 9 closed.
    EXPECT_TRUE(savedLevel(1).getFlag("currentLevel"));
    EXPECT_EQ(savedLevel(9).get("type"), "close");
}

TEST_F(ChallengePopups, WithEveryChallengeDoneThereIsNothingToTry) {
    prepareChallengesDone(*this, 53);
    start();
    tap(map().keyBtn);
    EXPECT_FALSE(shows("TRY NOW!"));
    EXPECT_FALSE(shows("Featured challenge"));
    EXPECT_EQ(countPictures(*main().challengeLastScreen, textures().chest), 1);
    tap(main().challengeLastScreen->closeBtn);
    EXPECT_FALSE(main().challengeLastScreen);
}

}  // namespace
}  // namespace quintara
