/*
 * Opens the pause screen at different moments of a level and checks what stands still, what gets
 * closed and what is saved. A level that has run out or been won goes on to its offer or result
 * even while the pause screen lies over it, and several tests are about that overlap. The
 * fixture's accessors dereference screen pointers of main(), so a test must have opened a screen
 * before it uses its accessor.
 */
#include "FlowTest.h"
#include "game/items/Booster.h"
#include "game/screens/aquarium/Achievments.h"
#include "game/screens/aquarium/FishesOrbanel.h"
#include "game/screens/flow/BoosterPopups.h"
#include "game/screens/flow/ContinuePlaying.h"
#include "game/screens/flow/ExitLevelConfirm.h"
#include "game/screens/flow/PauseScreen.h"
#include "game/screens/map/Levels.h"
#include "game/screens/map/Notices.h"
#include "game/screens/settings/Settings.h"
#include "harness/AquariumPlay.h"

namespace quintara {
namespace {

class Pause : public FlowTest {
protected:
    PauseScreen& pause() const { return *main().pauseScreen; }
    ExitLevelConfirm& confirmation() const { return *main().exitConfirmWin; }
    std::string music() const {
        // Kept in a local copy, as track points into it. Both "music" and "game_music" have the
        // ending that is searched for; the first such sound wins, and an empty string means that
        // none plays.
        const auto sounding = audio.sounding();
        const auto track =
            std::ranges::find_if(sounding, [](const auto& sound) { return sound.name.ends_with("music"); });
        return track == sounding.end() ? "" : track->name;
    }
};

TEST_F(Pause, StopsTheClockAndKeepsEveryTouchFromTheLevel) {
    play(lostByTime(30));
    // Two whole seconds go off the clock, 30 to 28, and half of a third has passed. That half is
    // not kept: after resuming, 0.9 seconds change nothing and 1.1 take off one.
    wait(2.5);
    tap(game().pauseBtn);
    wait(10);
    EXPECT_EQ(game().timeLeft, 28);
    // A grid of 13 by 13 points, from 2% to 98% of the stage each way. Whatever a touch hits there
    // must belong to the pause screen.
    for (double across = 0.02; across < 1; across += 0.08) {
        for (double down = 0.02; down < 1; down += 0.08) {
            ASSERT_TRUE(stage().hitTest(stage().localBounds().at(across, down))->isWithin(pause()));
        }
    }

    tap(pause().resumeGameBtn);
    EXPECT_FALSE(main().pauseScreen);
    wait(0.9);
    EXPECT_EQ(game().timeLeft, 28);
    wait(0.2);
    EXPECT_EQ(game().timeLeft, 27);
}

TEST_F(Pause, RestartAndExitAskFirstAndGiveNothingBack) {
    play();
    EXPECT_EQ(music(), "game_music");
    tap(game().pauseBtn);
    tap(pause().homeBtn);
    EXPECT_TRUE(shows("EXIT LEVEL"));
    tap(confirmation().backBtn);
    EXPECT_TRUE(canTouch(pause().resumeGameBtn));

    tap(pause().restartBtn);
    EXPECT_TRUE(shows("RESTART LEVEL"));
    tap(confirmation().exitBtn);
    EXPECT_TRUE(shows("LEVEL 8", &panel()));
    EXPECT_EQ(music(), "music");
    // Still what starting the level left. The next play takes it to 3, and leaving that one
    // returns nothing either.
    EXPECT_EQ(savedNumber("life"), 4);

    pressPlay(*this);
    tap(game().pauseBtn);
    tap(pause().homeBtn);
    tap(confirmation().exitBtn);
    EXPECT_TRUE(showsOnlyMap());
    EXPECT_EQ(music(), "music");
    EXPECT_EQ(savedNumber("life"), 3);
}

TEST_F(Pause, TheCupsOverviewOpensAlikeFromTheMapThePanelAndTheAquariumAndEitherButtonClosesIt) {
    const std::function<void()> ways[] = {
        [&] { start(), tap(main().levelsScreen->selkFishes); },
        [&] { play(), tap(game().pauseBtn), tap(pause().achivmentsBtn); },
        [&] {
            enterAquarium(*this);
            togglePopOut(*this, main().fishesSelk->menu);
            tap(main().fishesSelk->selkFishes);
        },
    };
    for (const auto& openOverview : ways) {
        // A pointer to member names the button before the screen exists and is applied to the
        // opened screen below. Three ways and two buttons make six rounds.
        for (MenuButtons* Achievments::*button : {&Achievments::closeBtn, &Achievments::backBtn}) {
            // The ways start the game themselves, so the one left from the round before is ended
            // first.
            if (isRunning()) quit();
            openOverview();
            ASSERT_TRUE(main().achievementScreen);
            // Counted with the overview open: one less afterwards shows that the button closed it
            // and left the screen beneath alone.
            const std::size_t screens = main().children().size();
            EXPECT_TRUE(shows(Achievments::backBtnTitleTxt, main().achievementScreen.get()));
            tap(main().achievementScreen.get()->*button);
            EXPECT_FALSE(main().achievementScreen);
            EXPECT_EQ(main().children().size(), screens - 1);
        }
    }
}

TEST_F(Pause, ALevelThatEndsBeneathItClosesItWithAllThatWasOpenedFromIt) {
    const std::function<void()> detours[] = {
        [&] { tap(pause().homeBtn); },
        [&] { tap(pause().achivmentsBtn); },
        [&] { tap(pause().settingsBtn), tap(main().settingsScreen->faqBtn); },
        [&] { tap(pause().settingsBtn), tap(main().settingsScreen->connectBtn); },
    };
    for (const auto& detour : detours) {
        play(lostByTime(1));
        // The pause button has to be hit in the gap between the clock reaching 0 and the offer.
        // From then on the end of the level runs its course beneath the pause screen.
        waitUntil([&] { return game().timeLeft == 0; });
        tap(game().pauseBtn);
        detour();
        // The level and the pause screen alone make two, so this makes sure that the detour has
        // opened something more to be closed.
        ASSERT_GT(main().children().size(), 2U);
        declineOffer(*this);
        EXPECT_EQ(main().children().size(), 2U) << "the level and its result";
        tap(result().closeBtn);
        EXPECT_TRUE(showsOnlyMap());
    }
}

TEST_F(Pause, TheClockRunsAfterAContinueOfALevelThatEndedBeneathIt) {
    play(lostByTime(1));
    waitUntil([&] { return game().timeLeft == 0; });
    tap(game().pauseBtn);
    awaitOffer(*this);
    tap(main().continuePlayingScreen->buyBtn);
    // 15 bought seconds less one. The pause screen was never left by its resume button, and the
    // clock must run all the same.
    wait(1.1);
    EXPECT_EQ(game().timeLeft, 14);
}

TEST_F(Pause, AWinCountsOnlyOnceItsResultOpens) {
    // Nothing is reset between the rounds, so leaving comes first: a star saved by the other round
    // would still be there and spoil the check for 0.
    for (const bool leaves : {true, false}) {
        play({.moves = 2});
        makeMove(*this);
        waitUntil([&] { return game().successComplete; });
        tap(game().pauseBtn);
        if (leaves) {
            tap(pause().homeBtn);
            tap(confirmation().exitBtn);
        }
        // Long enough for the result to open where the pause screen was left up, and the pause
        // screen must be gone by then.
        wait(15);
        EXPECT_FALSE(main().pauseScreen);
        EXPECT_EQ(showsOnlyMap(), leaves);
        EXPECT_EQ(savedLevel(kLevel).getInt("star"), leaves ? 0 : 1);
    }
}

TEST_F(Pause, AFingerThatLiftsFromTheButtonAfterTheLevelHasEndedOpensNothing) {
    play(lostByTime(1));
    // The finger goes down while the level still runs and comes up once the offer is there, so the
    // state at the release has to decide.
    press(centerOf(*game().pauseBtn));
    awaitOffer(*this);
    release();
    EXPECT_FALSE(main().pauseScreen);
}

TEST_F(Pause, ABoosterThatCannotBePaidForInPlayStopsTheClock) {
    // One gem short of the price of 75.
    setSaved("gems", "74");
    play(lostByTime(30));
    Booster& booster = barBooster(*this, BoosterType::ADD_TIME);
    tap(booster.addBtn);
    EXPECT_TRUE(shows("BUY FOR      75"));
    // The purchase popup is the booster's newest child. The cast to a reference throws if anything
    // else is there.
    tap(dynamic_cast<const BuyBooster&>(*booster.children().back()).buyBtn);
    wait(5);
    tap(main().outOfGems->closeBtn);
    EXPECT_EQ(game().timeLeft, 30);
    EXPECT_EQ(savedNumber("addTime"), 3);

    // Closing the notice has led to the pause screen and not straight back to play, which is why
    // the clock still stood at 30.
    tap(pause().resumeGameBtn);
    wait(1.1);
    EXPECT_EQ(game().timeLeft, 29);
}

}  // namespace
}  // namespace quintara
