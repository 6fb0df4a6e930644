/*
 * Opens and closes the game's screens as children of one root sprite. Most go through `open`,
 * which refuses a second copy and sets the screen's field; closing disposes the screen and empties
 * the field, so other code tests a field to learn what is open. The map, the level and the
 * aquarium replace one another through `clearScreen` and are then moved to the bottom, beneath
 * overlays that stay. Popups that may pile up are kept in stacks instead. Disposing an empty field
 * has to be harmless, as `clearScreen` does it routinely.
 */
#include "game/Main.h"

#include "game/LevelFlow.h"
#include "game/TouchDispatcher.h"
#include "game/consts/Prefs.h"
#include "game/items/CurrencyBars.h"
#include "game/screens/aquarium/Achievments.h"
#include "game/screens/aquarium/CongratulationChallenge.h"
#include "game/screens/aquarium/FishesOrbanel.h"
#include "game/screens/aquarium/Help.h"
#include "game/screens/flow/ChallengeCompleted.h"
#include "game/screens/flow/ContinuePlaying.h"
#include "game/screens/flow/ExitLevelConfirm.h"
#include "game/screens/flow/GameResultScreen.h"
#include "game/screens/flow/LevelBeginScreen.h"
#include "game/screens/flow/OutMessage.h"
#include "game/screens/flow/PauseScreen.h"
#include "game/screens/level/Game.h"
#include "game/screens/map/AddEnergy.h"
#include "game/screens/map/Challenges.h"
#include "game/screens/map/ChallengesLast.h"
#include "game/screens/map/Levels.h"
#include "game/screens/map/Notices.h"
#include "game/screens/map/UnlockNextArea.h"
#include "game/screens/overlays/CommingSoon.h"
#include "game/screens/overlays/Loading.h"
#include "game/screens/overlays/NoInternetScreen.h"
#include "game/screens/settings/FAQ.h"
#include "game/screens/settings/News.h"
#include "game/screens/settings/Settings.h"
#include "game/screens/settings/SignIntoFacebook.h"
#include "game/social/ConnectBonus.h"
#include "game/social/FacebookLogin.h"
#include "game/social/FacebookShare.h"
#include "game/tools/Services.h"
#include "game/tools/Updates.h"

namespace quintara {
namespace {

constexpr const char* kAppVersion = "1.0.0";
/// How long effects may sound on after the aquarium was left.
constexpr double kAquariumEchoSeconds = 0.5;

}  // namespace

// LevelFlow receives a Main that is still being built, so its constructor may only store the
// reference. `root` works from here on, before `onAdded`.
Main::Main() : levelFlow(std::make_unique<LevelFlow>(*this)) {
    root_ = this;
}

// Runs before the members are destroyed, so their destructors must not call `root`, which would
// then dereference null.
Main::~Main() {
    root_ = nullptr;
}

// The ads, analytics and dispatcher are set up before the first map opens. The news opens after
// the map and so lies on top of it.
void Main::onAdded() {
    const BuildSettings& settings = platform().settings;
    platform().ads.start(settings.adsKey);
    if (platform().analytics.isSupported()) {
        analytics_ = &platform().analytics;
        analytics_->start(settings.analyticsAndroidKey, settings.analyticsIosKey, kAppVersion);
    }
    dispatcher_ = std::make_unique<TouchDispatcher>(*this);
    showLevels();
    if (!Prefs::text("news").empty()) showNewsScreen();
}

// `parameters` is taken by value because the id is put in front of it: {"LevelNumber", "7"} goes
// out after {"UserID", id}. Without analytics the call does nothing.
void Main::logEvent(const std::string& event, Analytics::Parameters parameters, const char* idName) const {
    if (!analytics_) return;
    parameters.insert(parameters.begin(), {idName, Prefs::player().get("fbID")});
    analytics_->logEvent(event, parameters);
}

CurrencyBars* Main::currencyBars() const {
    if (levelsScreen) return levelsScreen->bars;
    if (gameBeginScreen) return gameBeginScreen->currencyBars;
    return nullptr;
}

void Main::refreshEnergy() {
    if (auto* bars = currencyBars()) bars->refreshEnergy();
}

// The aquarium has a gems counter of its own, apart from the currency bars. The sound plays even
// if no counter is open.
void Main::refreshMoney() {
    if (auto* bars = currencyBars()) bars->refreshGems();
    if (fishesSelk) fishesSelk->refreshGems();
    playSFX("buy");
}

// The pause panel goes with the dialogs opened from it, and the result panel goes before the level
// it was built from. The banner and the continue offer are not closed here; LevelFlow closes them
// itself.
void Main::clearScreen() {
    levelsScreen.dispose();
    closePause();
    gameResultScreen.dispose();
    gameBeginScreen.dispose();
    gameScreen.dispose();
    if (fishesSelk) {
        fishesSelk.dispose();
        // Owned by Main, since a call owned by the aquarium would end with it and the sounds would
        // play on.
        tweens().after(*this, kAquariumEchoSeconds, [] { KestrinSounds::getInstance().stopAllSFX(); });
    }
}

// The map and its dialogs.

void Main::showLevels() {
    checkForUpdates();
    clearScreen();
    currentScreen = Screens::LEVELS;
    open(levelsScreen);
    // `open` puts the map on top of everything, so it is moved to the bottom, under the overlays
    // that outlived `clearScreen`.
    moveTo(*levelsScreen, 0);
    // A non-empty "fb" entry makes each visit to the map connect, or refresh the connection,
    // without a tap.
    if (!Prefs::player().get("fb").empty()) showFacebookLogin();
}

void Main::showChallengesScreen() {
    // A refused second copy stops here, or the arrows would change without a list having opened.
    if (!open(challengesScreen)) return;
    challengesScreen->completed.once(*this, [this] { closeChallengesScreen(); });
    if (levelsScreen) levelsScreen->changeArrows();
}

void Main::closeChallengesScreen() {
    if (levelsScreen) levelsScreen->changeArrows();
    challengesScreen.dispose();
}

void Main::showChallengeUnlock() {
    open(challengeLastScreen);
}

void Main::closeChallengeUnlockScreen() {
    challengeLastScreen.dispose();
}

void Main::showUnlockArea(UnlockAreaType type) {
    open(unlockNextAreaScreen, type);
}

void Main::closeUnlockNextAreaScreen() {
    unlockNextAreaScreen.dispose();
}

void Main::showAreaUnlockedScreen() {
    open(areaUnlockedScreen);
}

void Main::closeAreaUnlockedScreen() {
    areaUnlockedScreen.dispose();
}

void Main::showLockedLevelScreen() {
    open(lockedLevel);
}

void Main::closeLockedLevelScreen() {
    lockedLevel.dispose();
}

void Main::showAddEnergyScreen() {
    if (auto* bars = currencyBars()) bars->stopLifeTimer();
    open(addEnergyScreen);
}

void Main::closeAddEnergyScreen() {
    // The bars are looked up afresh, because the screen that held them at the opening may be gone.
    if (auto* bars = currencyBars()) bars->refreshLifeTimer();
    addEnergyScreen.dispose();
}

void Main::showEnergizedScreen() {
    open(energizedScreen);
}

void Main::closeEnergizedScreen() {
    energizedScreen.dispose();
}

void Main::showOutOfGemsScreens() {
    open(outOfGems);
}

// Counterpart of the pause in `LevelFlow::buyContinue`: if the gems dialog came from the continue
// offer, the offer goes on. `closePause` calls this too, but by the time of the offer the pause
// panel is already closed.
void Main::closeOutOfGemsScreen() {
    outOfGems.dispose();
    if (continuePlayingScreen) continuePlayingScreen->start();
}

// Pushes without asking whether one is open, unlike `open`, so a second popup can lie on the
// first.
void Main::showRewards() {
    rewardsScreen.push(add<Rewards>());
    playSFX("reword");
}

void Main::closeRewards() {
    rewardsScreen.dispose();
}

// The level and the road through it.

void Main::showGame() {
    clearScreen();
    currentScreen = Screens::GAME;
    open(gameScreen, currentLevel);
    levelFlow->awaitOutcome();
    open(gameBeginScreen);
    moveTo(*gameScreen, 0);
    moveTo(*gameBeginScreen, 1);
}

void Main::closeGameBeginScreen() {
    gameBeginScreen.dispose();
}

void Main::showPause() {
    open(pauseScreen);
}

// Does nothing unless the pause panel is open, so the same dialogs opened from the map stay when a
// base screen changes.
void Main::closePause() {
    if (!pauseScreen) return;
    closeNoInternetScreen();
    // Must pass false: the default, true, reports a successful connection and could pay the bonus.
    closeLoadingScreen(false);
    closeFAQScreen();
    closeSettingsScreen();
    closeAchievementScreen();
    closeOutOfGemsScreen();
    closeExitConfirmWindow();
    pauseScreen.dispose();
}

void Main::showExitConfirmWindow(ConfirmType type) {
    open(exitConfirmWin, type);
}

void Main::closeExitConfirmWindow() {
    exitConfirmWin.dispose();
}

void Main::showOutMovesMessageScreen(OutType type) {
    open(outMovesMessageScreen, type);
}

void Main::closeOutMovesMessageScreen() {
    outMovesMessageScreen.dispose();
}

void Main::showContinuePlaying(OutType type) {
    open(continuePlayingScreen, type);
}

void Main::closeContinuePlaying() {
    continuePlayingScreen.dispose();
}

// The panel is built from the level screen, which must still be open and stays beneath it.
void Main::showGameResultScreen() {
    open(gameResultScreen, *gameScreen);
}

void Main::showChallengeCompleted() {
    open(challengeCompleteScreen);
}

// Needs the result panel to be open, as its field is used unchecked.
void Main::closeChallengeCompleted() {
    gameResultScreen->showResultAnims();
    challengeCompleteScreen.dispose();
}

// The aquarium.

void Main::showFishesSelkScreen() {
    clearScreen();
    currentScreen = Screens::FISHES_SELK;
    open(fishesSelk);
    moveTo(*fishesSelk, 0);
}

void Main::showCongratulationChallenge(const std::string& type) {
    congratulationChallenge.push(add<CongratulationChallenge>(type));
}

void Main::closeCongratulationChallenge() {
    congratulationChallenge.dispose();
}

void Main::showAchievemetScreen() {
    achievementScreen.push(add<Achievments>());
}

void Main::closeAchievementScreen() {
    achievementScreen.dispose();
}

void Main::showSelkHelpScreen() {
    open(helpScreen);
}

void Main::closeSelkHelpScreen() {
    helpScreen.dispose();
}

// Settings and the social network.

void Main::showSettingsScreen() {
    open(settingsScreen);
}

void Main::closeSettingsScreen() {
    settingsScreen.dispose();
}

void Main::showFAQScreen() {
    open(faqScreen);
}

void Main::closeFAQScreen() {
    faqScreen.dispose();
}

void Main::showNewsScreen() {
    open(newsScreen);
}

void Main::closeNewsScreen() {
    newsScreen.dispose();
}

void Main::showSignIntoFacebookScreen() {
    open(signIntoFacebook);
}

void Main::closeSignIntoFacebookScreen() {
    signIntoFacebook.dispose();
}

void Main::showFacebookLogin() {
    // One login object serves the whole run; later calls refresh it.
    if (facebookLogin) return facebookLogin->refresh();
    facebookLogin = std::make_unique<FacebookLogin>(stage());
}

void Main::connectToFacebook() {
    showLoadingScreen();
    showFacebookLogin();
}

// Each share is kept until Main is destroyed, so it outlives the loading overlay it works behind.
void Main::shareOnFacebook(const std::string& cup) {
    showLoadingScreen();
    shares_.push_back(std::make_unique<FacebookShare>(stage(), cup));
}

// Called at each opening of the map. Ended updates are dropped only when none is marked as running
// and before the new one joins, so the new one is never put to that test. Being held by pointer,
// those that stay keep their address when the list changes.
void Main::checkForUpdates() {
    if (Updates::isAcive) return;
    std::erase_if(updates_, [](const auto& update) { return !update->isAwaitingAnswers(); });
    updates_.push_back(std::make_unique<Updates>(*this));
}

// Shared overlays.

void Main::showLoadingScreen() {
    open(loadingScreen);
}

void Main::closeLoadingScreen(bool result) {
    loadingScreen.dispose();
    if (result) ConnectBonus::payIfOffered(*this);
}

void Main::showNoInternetScreen() {
    open(noInetScreen);
}

void Main::closeNoInternetScreen() {
    noInetScreen.dispose();
}

void Main::showMessage() {
    showMessage(CommingSoon::kDefaultMessage);
}

// A message that arrives while another is showing is dropped, and the first keeps its single
// listener.
void Main::showMessage(const std::string& message) {
    if (auto* screen = open(comingSoonScreen, message)) {
        screen->completed.once(*this, [this] { closeComingSoon(); });
    }
}

void Main::closeComingSoon() {
    comingSoonScreen.dispose();
}

}  // namespace quintara
