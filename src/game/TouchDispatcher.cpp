/*
 * Turns taps into actions: the constructor fills one ordered table of rows, most of them a button
 * paired with an action, and then listens to `touched` of Main. When a touch ends, `onTouch()`
 * goes down the table and stops at the first row that answers true. The rows look at the screen
 * fields of Main at the time of the tap, so screens can come and go without being registered
 * again. The actions themselves belong to Main, LevelFlow and MapActions; the table keeps no
 * record of which screen is open.
 */
#include "game/TouchDispatcher.h"

#include "game/LevelFlow.h"
#include "game/Main.h"
#include "game/MapActions.h"
#include "game/screens/aquarium/Achievments.h"
#include "game/screens/aquarium/CongratulationChallenge.h"
#include "game/screens/aquarium/FishesOrbanel.h"
#include "game/screens/aquarium/Help.h"
#include "game/screens/flow/ChallengeCompleted.h"
#include "game/screens/flow/ContinuePlaying.h"
#include "game/screens/flow/ExitLevelConfirm.h"
#include "game/screens/flow/GameResultScreen.h"
#include "game/screens/flow/LevelBeginScreen.h"
#include "game/screens/flow/PauseScreen.h"
#include "game/screens/level/Game.h"
#include "game/screens/map/AddEnergy.h"
#include "game/screens/map/ChallengesLast.h"
#include "game/screens/map/Levels.h"
#include "game/screens/map/Notices.h"
#include "game/screens/map/UnlockNextArea.h"
#include "game/screens/overlays/NoInternetScreen.h"
#include "game/screens/settings/FAQ.h"
#include "game/screens/settings/News.h"
#include "game/screens/settings/Settings.h"
#include "game/screens/settings/SignIntoFacebook.h"

namespace quintara {

// `main.levelFlow` must be set before this runs, while the screen fields may still be empty:
// `on()` keeps the address of the field and tests it at each tap. The rows refer to `main`
// throughout, so it has to outlive them.
TouchDispatcher::TouchDispatcher(Main& main) {
    // The rows hold on to this LevelFlow object, not to the pointer in Main, so the same object
    // has to stay for as long as taps can arrive.
    LevelFlow& flow = *main.levelFlow;

    // No connection
    on(main.noInetScreen, &NoInternetScreen::tryBtn, [&] { main.closeNoInternetScreen(); });

    // Cup popup
    on(main.congratulationChallenge, &CongratulationChallenge::shareBtn,
       [&] { main.shareOnFacebook(main.congratulationChallenge->type); });
    on(main.congratulationChallenge, &CongratulationChallenge::closeBtn,
       [&] { main.closeCongratulationChallenge(); });

    // News
    on(main.newsScreen, &News::backBtn, [&] { main.closeNewsScreen(); });

    // Energized notice
    on(main.energizedScreen, &Energized::playBtn, [&] { main.closeEnergizedScreen(); });

    // Cups overview
    on(main.achievementScreen, &Achievments::closeBtn, [&] { main.closeAchievementScreen(); });
    on(main.achievementScreen, &Achievments::backBtn, [&] { main.closeAchievementScreen(); });

    // Key award
    on(main.challengeCompleteScreen, &ChallengeCompleted::okBtn, [&] { main.closeChallengeCompleted(); });

    // Rewards
    on(main.rewardsScreen, &Rewards::okBtn, [&] { MapActions::acceptRewards(main); });

    // Continue offer
    on(main.continuePlayingScreen, &ContinuePlaying::buyBtn, [&] { flow.buyContinue(); });

    // Level
    on(main.gameScreen, &Game::pauseBtn, [&] { flow.pause(); });

    // Result panel
    on(main.gameResultScreen, &GameResultScreen::restartBtn, [&] { main.showGame(); });
    on(main.gameResultScreen, &GameResultScreen::homeBtn, [&] { main.showLevels(); });
    // Same action as `homeBtn`: closing the result leads to the map, not back to the level.
    on(main.gameResultScreen, &GameResultScreen::closeBtn, [&] { main.showLevels(); });
    on(main.gameResultScreen, &GameResultScreen::nextBtn, [&] { flow.next(); });

    // Pause panel
    on(main.pauseScreen, &PauseScreen::resumeGameBtn, [&] { flow.resume(); });
    // The cups overview has three ways in: this row and the two `selkFishes` rows, on the map and
    // in the aquarium. The same two rows above close it in each case, so
    // `closeAchievementScreen()` has to suit all three.
    on(main.pauseScreen, &PauseScreen::achivmentsBtn, [&] { main.showAchievemetScreen(); });
    // Restart and exit only ask here. The play is given up by the `exitBtn` row below, whose
    // `confirm()` takes no argument, so the ConfirmType passed here is what tells the two apart.
    on(main.pauseScreen, &PauseScreen::restartBtn, [&] { flow.askToConfirm(ConfirmType::RESTART); });
    on(main.pauseScreen, &PauseScreen::homeBtn, [&] { flow.askToConfirm(ConfirmType::EXIT); });
    on(main.pauseScreen, &PauseScreen::settingsBtn, [&] { main.showSettingsScreen(); });

    // Exit confirmation
    on(main.exitConfirmWin, &ExitLevelConfirm::backBtn, [&] { main.closeExitConfirmWindow(); });
    on(main.exitConfirmWin, &ExitLevelConfirm::exitBtn, [&] { flow.confirm(); });

    // Map
    on(main.levelsScreen, &Levels::starsCountContainer, [&] { main.levelsScreen->showStarsCountMessage(); });
    on(main.levelsScreen, &Levels::selkFishes, [&] { main.showAchievemetScreen(); });
    on(main.levelsScreen, &Levels::keyBtn, [&] { main.showChallengeUnlock(); });
    on(main.levelsScreen, &Levels::challenges, [&] { main.showChallengesScreen(); });
    on(main.levelsScreen, &Levels::addEnergyBtn, [&] { main.showAddEnergyScreen(); });
    on(main.levelsScreen, &Levels::settingsBtn, [&] { main.showSettingsScreen(); });
    on(main.levelsScreen, &Levels::facebookBtn, [&] { main.showSignIntoFacebookScreen(); });
    on(main.levelsScreen, &Levels::shopBtn, [&] { main.showFishesSelkScreen(); });
    // Made without `on()`, because it is not tied to one button and needs the tap itself. It
    // stands after the map's buttons so that they get the tap first. A true answer ends the
    // search, so `chooseOnMap()` must give it only for taps it has used; otherwise the rows below,
    // from the aquarium to the locked level, would not be reached.
    rows_.emplace_back([&](const TouchEvent& tap) { return MapActions::chooseOnMap(main, tap); });

    // Aquarium
    on(main.fishesSelk, &FishesOrbanel::playBtn, [&] { main.showLevels(); });
    on(main.fishesSelk, &FishesOrbanel::helpBtn, [&] { main.showSelkHelpScreen(); });
    on(main.fishesSelk, &FishesOrbanel::selkFishes, [&] { main.showAchievemetScreen(); });

    // Aquarium help
    on(main.helpScreen, &Help::closeBtn, [&] { main.closeSelkHelpScreen(); });

    // Pre-level panel
    on(main.gameBeginScreen, &LevelBeginScreen::addEnergyBtn, [&] { main.showAddEnergyScreen(); });
    // Closing this panel goes through `showLevels()`, where the dialogs below have closing methods
    // of their own.
    on(main.gameBeginScreen, &LevelBeginScreen::closeBtn, [&] { main.showLevels(); });
    on(main.gameBeginScreen, &LevelBeginScreen::playBtn, [&] { flow.play(); });

    // Featured challenge
    on(main.challengeLastScreen, &ChallengesLast::okBtn, [&] { MapActions::tryFeaturedChallenge(main); });
    on(main.challengeLastScreen, &ChallengesLast::closeBtn, [&] { main.closeChallengeUnlockScreen(); });

    // Settings
    on(main.settingsScreen, &Settings::closeBtn, [&] { main.closeSettingsScreen(); });
    // The sign-in offer's `getBtn` makes the same call, so connecting can begin with either screen
    // showing.
    on(main.settingsScreen, &Settings::connectBtn, [&] { main.connectToFacebook(); });
    on(main.settingsScreen, &Settings::faqBtn, [&] { main.showFAQScreen(); });

    // FAQ
    on(main.faqScreen, &FAQ::closeBtn, [&] { main.closeFAQScreen(); });

    // Energy dialog
    on(main.addEnergyScreen, &AddEnergy::closeBtn, [&] { main.closeAddEnergyScreen(); });
    on(main.addEnergyScreen, &AddEnergy::refillBtn, [&] { MapActions::refillEnergy(main); });

    // Sign-in offer
    on(main.signIntoFacebook, &SignIntoFacebook::closeBtn, [&] { main.closeSignIntoFacebookScreen(); });
    on(main.signIntoFacebook, &SignIntoFacebook::getBtn, [&] { main.connectToFacebook(); });

    // Area dialog
    on(main.unlockNextAreaScreen, &UnlockNextArea::closeBtn, [&] { main.closeUnlockNextAreaScreen(); });
    on(main.unlockNextAreaScreen, &UnlockNextArea::skipBtn, [&] { MapActions::skipArea(main); });

    // Area unlocked
    on(main.areaUnlockedScreen, &AreaUnlocked::okBtn, [&] { main.closeAreaUnlockedScreen(); });

    // Out of gems
    on(main.outOfGems, &OutOfGems::closeBtn, [&] { main.closeOutOfGemsScreen(); });

    // Locked level
    on(main.lockedLevel, &LockedLevel::okBtn, [&] { main.closeLockedLevelScreen(); });

    // Registered last, when the table is complete. The lambda keeps `this`, so the dispatcher must
    // stay at its address while the listener is in place.
    main.touched.listen(main, [this](const TouchEvent& event) { onTouch(event); });
}

// Ignores every phase but the end, so a press acts once, on release. A tap that no row accepts has
// no effect.
void TouchDispatcher::onTouch(const TouchEvent& event) const {
    if (event.phase != TouchPhase::Ended) return;
    for (const Row& row : rows_) {
        // Leaving at once keeps one tap to one action. If the pause panel's `homeBtn` brings up
        // the confirmation, going on would test that window's buttons, further down, against the
        // same tap.
        if (row(event)) return;
    }
}

}  // namespace quintara
