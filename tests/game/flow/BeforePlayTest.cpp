/*
 * Follows the player from the map to the level's panel and into play, checking what each way out
 * costs. Pressing Play takes one energy, marks the level as played and, from full energy, starts
 * the refill countdown; closing the panel or meeting a level that cannot load takes nothing. Costs
 * are read back from the saved file, so a value counts once it is stored. open() stops at the
 * panel and play() goes on through it, each starting the application anew.
 */
#include "FlowTest.h"
#include "game/items/Booster.h"
#include "game/screens/flow/BoosterPopups.h"
#include "game/screens/map/AddEnergy.h"
#include "game/screens/map/Notices.h"
#include "game/tools/Services.h"

namespace quintara {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr const char* kHint = "Keep playing to unlock this booster!";

class BeforePlay : public FlowTest {
protected:
    /// Null while the widget has no buy popup open.
    static const BuyBooster* shopOf(const Booster* booster) {
        // An open popup is the widget's last child. The pointer is not owned, so it is fetched
        // again for each tap and not kept across a close; children() must not be empty.
        return dynamic_cast<const BuyBooster*>(booster->children().back().get());
    }
};

TEST_F(BeforePlay, ClosingCostsNothingAndPlayCostsOneEnergy) {
    open();
    EXPECT_TRUE(shows("LEVEL 8", &panel()));
    EXPECT_TRUE(shows("Collect fish and  reach 600 points!\nYou have 1 moves!", &panel()));
    tap(panel().closeBtn);
    EXPECT_TRUE(showsOnlyMap());
    EXPECT_EQ(savedNumber("life"), 5);
    EXPECT_EQ(savedLevel(kLevel).get("firstPlay"), "true");

    openPanel(*this, kLevel);
    // Energy drops from full here, so the countdown starts at this second. The later play, from 4
    // to 3, must leave that date as it is.
    const auto pressedAt = nowSeconds();
    pressPlay(*this);
    EXPECT_FALSE(main().gameBeginScreen);
    EXPECT_EQ(savedNumber("life"), 4);
    EXPECT_EQ(savedPlayer().getInt64("refillLifeDate"), pressedAt);
    EXPECT_EQ(savedLevel(kLevel).get("firstPlay"), "false");

    play();
    EXPECT_EQ(savedNumber("life"), 3);
    EXPECT_EQ(savedPlayer().getInt64("refillLifeDate"), pressedAt) << "a running countdown is not restarted";
}

TEST_F(BeforePlay, TheChallengeIsNewUntilPlayedAndArmedUntilDone) {
    constexpr int kLevelWithChallenge = 6;
    struct Case {
        bool firstPlay, done;
        std::string_view bubble;
    };
    // "tick" is no text on the panel; it makes both words expected to be missing, and the check
    // mark is counted as a picture. startOver() has to come before editLevel(), since it rewrites
    // the save.
    for (const Case& test : {Case{true, false, "NEW"}, {false, false, "LVL"}, {false, true, "tick"}}) {
        SCOPED_TRACE(test.bubble);
        startOver();
        editLevel(
            [&](const Xml& record) {
                record.setFlag("firstPlay", test.firstPlay);
                record.setFlag("challengeDone", test.done);
            },
            kLevelWithChallenge);
        open({}, kLevelWithChallenge);
        EXPECT_TRUE(shows("Beat any Level", &panel()));
        for (const char* word : {"NEW", "LVL"}) EXPECT_EQ(shows(word, &panel()), word == test.bubble);
        EXPECT_EQ(countPictures(panel(), textures().checkmark), test.done ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(game().challengeXML), !test.done);
    }

    open();
    EXPECT_FALSE(shows("CHALLENGES") || game().challengeXML);
}

TEST_F(BeforePlay, TheCountdownRunsOnThePanelAndItsEnergyCanBePlayedAtOnce) {
    // Of the 30 minutes for one energy, 30 * 60 - 20 = 1780 s have passed, so the panel counts
    // down the last 20.
    prepareEnergy(*this, 0, 30 * 60 - 20);
    open();
    waitUntil([&] { return shows("+1 in 00:01", &panel()); }, 20);
    waitUntil([&] { return shows("+1 in 30:00", &panel()); }, 1.1);
    EXPECT_EQ(savedNumber("life"), 1);
    pressPlay(*this);
    EXPECT_EQ(savedNumber("life"), 0);
}

TEST_F(BeforePlay, WithoutEnergyPlayOffersARefillAndThePanelStays) {
    setSaved("life", "0");
    // Dated now, so that no energy is due yet and the panel opens with none.
    setSaved("refillLifeDate", std::to_string(device.wallClockMs() / 1000));
    open();
    tap(panel().playBtn);
    ASSERT_TRUE(main().addEnergyScreen);
    EXPECT_EQ(savedLevel(kLevel).get("firstPlay"), "true");

    wait(1);
    tap(main().addEnergyScreen->refillBtn);
    wait(1);
    tap(main().energizedScreen->playBtn);
    tap(main().addEnergyScreen->closeBtn);
    EXPECT_TRUE(shows("5", &panel()));
    // The refill took 75 of the 150 gems.
    EXPECT_TRUE(shows("75", &panel()));
    pressPlay(*this);
    EXPECT_EQ(savedNumber("life"), 4);
}

TEST_F(BeforePlay, PlayWaitsForTheLevelFile) {
    open();
    // Loads the level again; Play is pressed before any time passes.
    main().showGame();
    press(centerOf(*panel().playBtn));
    release();
    EXPECT_TRUE(main().gameBeginScreen);
    EXPECT_EQ(savedNumber("life"), 5);
}

TEST_F(BeforePlay, ALevelThatCannotBePlayedLeadsBackToTheMapAtNoCost) {
    ASSERT_TRUE(storage.write("levels/8.selklvl", "<level"));
    package.replaced["levels/8.selklvl"] = std::nullopt;
    start();
    tapLevel(*this, kLevel);
    waitUntil([&]() -> bool { return main().comingSoonScreen; }, 1);
    waitUntil([&] { return showsOnlyMap(); }, 5);
    EXPECT_EQ(savedNumber("life"), 5);
}

TEST_F(BeforePlay, BoostersAreSoldAtThePanelsPricesWhileTheGemsLast) {
    // Enough for one booster at 15 and one at 50: 65 - 15 - 50 = 0. Reaching 0 does not open the
    // out-of-gems popup; the next attempt to buy does, and it leaves the count at 4.
    setSaved("gems", "65");
    open();
    tap(panel().addScoreBooster);
    tap(shopOf(panel().addScoreBooster)->buyBtn);
    EXPECT_EQ(savedNumber("addScore"), 4);
    EXPECT_TRUE(shows("4", panel().addScoreBooster));
    EXPECT_TRUE(shows("50", &panel()));
    EXPECT_THAT(analytics.named("Booster Bought"),
                ElementsAre(ElementsAre(Pair("UserID", ""), Pair("TypeBooster", "addScore"),
                                        Pair("LevelNumber", "8"), Pair("BoostCost", "15"))));

    tap(panel().addMovesBooster);
    EXPECT_FALSE(shopOf(panel().addScoreBooster)) << "one popup at a time";
    tap(shopOf(panel().addMovesBooster)->buyBtn);
    EXPECT_EQ(savedNumber("gems"), 0);
    EXPECT_FALSE(main().outOfGems);

    tap(shopOf(panel().addMovesBooster)->buyBtn);
    ASSERT_TRUE(main().outOfGems);
    EXPECT_FALSE(main().pauseScreen);
    EXPECT_EQ(savedNumber("addMoves"), 4);
    wait(1);
    tap(main().outOfGems->closeBtn);
    tap(shopOf(panel().addMovesBooster)->closeBtn);
    EXPECT_FALSE(shopOf(panel().addMovesBooster));
}

TEST_F(BeforePlay, BoostersUnlockWithTheLevelsAndALockedOneOnlyHints) {
    struct Case {
        int level;
        bool movesLocked, scoreLocked;
    };
    // The moves booster opens at level 4 and the score booster at level 6; 3 and 5 are the last
    // levels before each.
    for (const auto [level, movesLocked, scoreLocked] :
         {Case{3, true, true}, {4, false, true}, {5, false, true}, {6, false, false}}) {
        open({}, level);
        EXPECT_EQ(panel().addMovesBooster->greyscale, movesLocked) << level;
        EXPECT_EQ(panel().addScoreBooster->greyscale, scoreLocked) << level;
    }

    Booster* crab = panel().crabBooster;
    tap(crab);
    // The hint lasts about 2 s: it is up at 1.9 and gone at 2.1. Meanwhile the widget loses its
    // grey and the icon takes no touch, and both come back with the end of the hint.
    wait(1.9);
    EXPECT_TRUE(shows(kHint));
    EXPECT_FALSE(crab->greyscale || canTouch(crab->icon));
    wait(0.2);
    EXPECT_FALSE(shows(kHint));
    EXPECT_TRUE(crab->greyscale && canTouch(crab->icon));
}

}  // namespace
}  // namespace quintara
