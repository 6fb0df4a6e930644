#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "game/OverlayStack.h"
#include "game/consts/UnlockAreaType.h"
#include "platform/Analytics.h"

namespace quintara {

// The map and its dialogs.
class AddEnergy;
class AreaUnlocked;
class Challenges;
class ChallengesLast;
class CurrencyBars;
class Energized;
class Levels;
class LockedLevel;
class OutOfGems;
class Rewards;
class UnlockNextArea;

// The level and the road through it.
class ChallengeCompleted;
class ContinuePlaying;
class ExitLevelConfirm;
class Game;
class GameResultScreen;
class LevelBeginScreen;
class LevelFlow;
class OutMessage;
class PauseScreen;
enum class ConfirmType;
enum class OutType;

// The aquarium.
class Achievments;
class CongratulationChallenge;
class FishesOrbanel;
class Help;

// Settings and the social network.
class FacebookLogin;
class FacebookShare;
class FAQ;
class News;
class Settings;
class SignIntoFacebook;
class Updates;

// Shared overlays.
class CommingSoon;
class Loading;
class NoInternetScreen;

class TouchDispatcher;

/// The three base screens; `FISHES_SELK` is the aquarium.
enum class Screens { NONE, LEVELS, GAME, FISHES_SELK };

/// The screen manager and the root of all screens: one base screen, and overlays on top of it in the order
/// in which they were opened. Each has a field, which is null while it is not open.
///
/// Main only opens and closes. What a tap does is in TouchDispatcher, and the rules that it calls on are
/// in Main's collaborators and in game/rules.
class Main : public Sprite {
public:
    Main();
    ~Main() override;

    /// The one screen manager, from the splash on.
    static Main& root() { return *root_; }

    /// Starts advertising, analytics, the dispatcher and the first map. Called once, when all atlases are in.
    void onAdded();

    Screens currentScreen = Screens::NONE;
    int currentLevel = 1;  ///< Being played, or about to be.

    /// Logs an analytics event where analytics is supported. The player's id comes before `parameters`, under
    /// the name `idName`.
    void logEvent(const std::string& event, Analytics::Parameters parameters,
                  const char* idName = "UserID") const;

    /// These copy the saved energy or gems into the counters of the open screens. The second plays "buy".
    void refreshEnergy();
    void refreshMoney();

    // The map and its dialogs.

    Ref<Levels> levelsScreen;
    Ref<Challenges> challengesScreen;
    Ref<ChallengesLast> challengeLastScreen;
    Ref<UnlockNextArea> unlockNextAreaScreen;
    Ref<AreaUnlocked> areaUnlockedScreen;
    Ref<LockedLevel> lockedLevel;
    Ref<AddEnergy> addEnergyScreen;
    Ref<Energized> energizedScreen;
    Ref<OutOfGems> outOfGems;
    OverlayStack<Rewards> rewardsScreen;

    void showLevels();
    /// The list closes by itself; the arrows of the map's tab follow it.
    void showChallengesScreen();
    void closeChallengesScreen();
    /// The featured challenge.
    void showChallengeUnlock();
    void closeChallengeUnlockScreen();
    void showUnlockArea(UnlockAreaType type);
    void closeUnlockNextAreaScreen();
    void showAreaUnlockedScreen();
    void closeAreaUnlockedScreen();
    void showLockedLevelScreen();
    void closeLockedLevelScreen();
    /// While the energy dialog is open, its countdown is the only one that runs.
    void showAddEnergyScreen();
    void closeAddEnergyScreen();
    void showEnergizedScreen();
    void closeEnergizedScreen();
    void showOutOfGemsScreens();
    void closeOutOfGemsScreen();
    void showRewards();
    void closeRewards();

    // The level and the road through it.

    Ref<Game> gameScreen;
    Ref<LevelBeginScreen> gameBeginScreen;
    Ref<PauseScreen> pauseScreen;
    Ref<ExitLevelConfirm> exitConfirmWin;
    Ref<OutMessage> outMovesMessageScreen;
    Ref<ContinuePlaying> continuePlayingScreen;
    Ref<GameResultScreen> gameResultScreen;
    Ref<ChallengeCompleted> challengeCompleteScreen;
    const std::unique_ptr<LevelFlow> levelFlow;

    /// Shows the level `currentLevel` under its pre-level panel.
    void showGame();
    void closeGameBeginScreen();
    /// Leaves the level's clock alone: to pause a play, ask `levelFlow`.
    void showPause();
    /// Also closes whatever was opened from the panel.
    void closePause();
    void showExitConfirmWindow(ConfirmType type);
    void closeExitConfirmWindow();
    void showOutMovesMessageScreen(OutType type);
    void closeOutMovesMessageScreen();
    void showContinuePlaying(OutType type);
    void closeContinuePlaying();
    void showGameResultScreen();
    void showChallengeCompleted();
    /// Lets the result panel beneath it appear.
    void closeChallengeCompleted();

    // The aquarium.

    Ref<FishesOrbanel> fishesSelk;
    /// One purchase can win several cups, whose popups then lie on one another.
    OverlayStack<CongratulationChallenge> congratulationChallenge;
    OverlayStack<Achievments> achievementScreen;
    Ref<Help> helpScreen;

    void showFishesSelkScreen();
    /// `type` is one of CongChallengeType.
    void showCongratulationChallenge(const std::string& type);
    void closeCongratulationChallenge();
    void showAchievemetScreen();
    void closeAchievementScreen();
    void showSelkHelpScreen();
    void closeSelkHelpScreen();

    // Settings and the social network.

    Ref<Settings> settingsScreen;
    Ref<FAQ> faqScreen;
    Ref<News> newsScreen;
    Ref<SignIntoFacebook> signIntoFacebook;
    std::unique_ptr<FacebookLogin> facebookLogin;  ///< Null until the run's first attempt to connect.

    void showSettingsScreen();
    void closeSettingsScreen();
    void showFAQScreen();
    void closeFAQScreen();
    void showNewsScreen();
    void closeNewsScreen();
    void showSignIntoFacebookScreen();
    void closeSignIntoFacebookScreen();
    /// Starts connecting, out of sight; `closeLoadingScreen` hears how it went.
    void showFacebookLogin();
    /// These two work behind the loading overlay. `cup` is "Bronze", "Silver" or "Gold".
    void connectToFacebook();
    void shareOnFacebook(const std::string& cup);

    // Shared overlays.

    Ref<Loading> loadingScreen;
    Ref<NoInternetScreen> noInetScreen;
    Ref<CommingSoon> comingSoonScreen;

    void showLoadingScreen();
    /// `result` is true when the player has connected, which earns the bonus of a screen that offers it.
    void closeLoadingScreen(bool result = true);
    void showNoInternetScreen();
    void closeNoInternetScreen();
    /// A short message that closes by itself; "COMING SOON!" without a text.
    void showMessage();
    void showMessage(const std::string& message);
    void closeComingSoon();

private:
    /// Puts a new screen on top of all others. Its field is set before it builds itself. A screen that is
    /// open already refuses a second copy, and the answer is then null.
    template <class T, class... Args>
    T* open(Ref<T>& field, Args&&... args) {
        if (field) return nullptr;
        auto screen = std::make_unique<T>(std::forward<Args>(args)...);
        field = *screen;
        return &adopt(std::move(screen));
    }

    /// Disposes the base screen and the panels that belong to it; other overlays stay. The next base
    /// screen must be moved beneath those, or they could never be closed, nor their like be shown again.
    void clearScreen();
    /// The bars of the map or of the pre-level panel, which are never open together; else null.
    CurrencyBars* currencyBars() const;

    /// Starts a content update unless one is marked as running.
    void checkForUpdates();

    static inline Main* root_ = nullptr;

    Analytics* analytics_ = nullptr;  ///< Null where it is not supported.
    std::unique_ptr<TouchDispatcher> dispatcher_;
    /// The newest update last; before it, earlier ones that have ended but still await an answer.
    std::vector<std::unique_ptr<Updates>> updates_;
    std::vector<std::unique_ptr<FacebookShare>> shares_;  ///< One for each tap on SHARE.
};

}  // namespace quintara
