/*
 * Leads a play from the PLAY tap to the result and the next level, choosing at each turn which
 * screen Main opens. Main arms `awaitOutcome` for a new level; the signal `completed` of the level
 * screen then reaches `onGameComplete`, which splits into a win, a give-up or running out. Each
 * wait is a `once` listener, so every stage arms the one after it. Which of Main's screen fields
 * are set tells how far the play has come. The routes that end a play meet in `showResult`.
 */
#include "game/LevelFlow.h"

#include "engine/core/Numbers.h"
#include "game/Main.h"
#include "game/consts/Prefs.h"
#include "game/rules/Areas.h"
#include "game/rules/ChallengeRecords.h"
#include "game/rules/Energy.h"
#include "game/rules/Progress.h"
#include "game/screens/flow/ContinuePlaying.h"
#include "game/screens/flow/OutMessage.h"
#include "game/screens/level/Game.h"
#include "game/tools/Services.h"

namespace quintara {
namespace {

constexpr double kWonWaitSeconds = 1;
constexpr double kAdvDelaySeconds = 5;
constexpr int kResultsPerAdv = 3;

}  // namespace

// Energy is checked before anything closes, so a player without any gets the energy dialog on top
// of the untouched pre-level panel. It is spent only once the level has begun to move.
void LevelFlow::play() {
    if (!main_.gameScreen->isReady()) return;
    if (Energy::current() < 1) {
        main_.showAddEnergyScreen();
        return;
    }
    main_.closeGameBeginScreen();
    main_.gameScreen->scrollingGame();
    Energy::spend();
}

// True from the banner through the offer to the result panel. During the win messages it is still
// false, so the player can pause then.
bool LevelFlow::isPlayOver() const {
    return main_.outMovesMessageScreen || main_.continuePlayingScreen || main_.gameResultScreen;
}

void LevelFlow::pause() {
    if (main_.gameBeginScreen || isPlayOver()) return;
    main_.gameScreen->pauseTimer();
    main_.showPause();
}

void LevelFlow::resume() {
    main_.gameScreen->startTimer();
    main_.closePause();
}

// The pause panel must open first: later overlays lie on top, and `closePause` takes the gems
// dialog away with it. Before the play begins `pause` does nothing, and the dialog opens alone.
void LevelFlow::showOutOfGems() {
    if (isPlayOver()) return;
    pause();
    main_.showOutOfGemsScreens();
}

// The answer is kept as a pointer to a method of Main, which is null until the first question, so
// `confirm` must follow a call of this. Any type but RESTART leads to the map. A restart comes
// back to the pre-level panel, where PLAY costs energy again.
void LevelFlow::askToConfirm(ConfirmType type) {
    confirmYesFunction_ = type == ConfirmType::RESTART ? &Main::showGame : &Main::showLevels;
    main_.showExitConfirmWindow(type);
}

void LevelFlow::confirm() {
    (main_.*confirmYesFunction_)();
    KestrinSounds::getInstance().changeMusic(MusicType::MENU_MUSIC);
}

// One call hears one outcome. It is made for each new level and again after a bought continue,
// when the first listener is used up.
void LevelFlow::awaitOutcome() {
    main_.gameScreen->completed.once(*this, [this] { onGameComplete(); });
}

void LevelFlow::onGameComplete() {
    Game& game = *main_.gameScreen;
    game.removeTimer();
    main_.closePause();
    if (game.successComplete) {
        judgeMovesChallenge();
        // The call belongs to the level screen, so if the player leaves within that second it is
        // dropped and never touches a disposed `game`. The same signal then fires a second time,
        // for the end of the messages.
        game.tweens().after(game, kWonWaitSeconds, [&game] { game.showMessages(); });
        game.completed.once(*this, [this] { onGameMessageComplete(); });
    } else if (game.ohNo) {
        showResult();
    } else {
        // A level without a moves counter is a timed one.
        main_.showOutMovesMessageScreen(game.movesLeftText ? OutType::MOVES : OutType::TIME);
        main_.outMovesMessageScreen->completed.once(*this, [this] { onOutAnimsComplete(); });
    }
}

// Applies only to levels with a moves counter and a moves challenge. With 30 moves allowed and 12
// left, 18 count as used, which passes when "param1" is 18 or more.
void LevelFlow::judgeMovesChallenge() {
    Game& game = *main_.gameScreen;
    if (!game.movesLeftText || ChallengeRecords::type(game.challengeXML) != ChallengeType::MOVES) return;
    const int movesUsed = saturatingSubtract(game.levelXML.getInt("moves"), game.movesLeftText->number());
    if (movesUsed > game.challengeXML.getInt("param1")) return;
    game.showChallengeComplete();
    game.challengeComplete = true;
}

void LevelFlow::onGameMessageComplete() {
    // The pause button still works for a moment after the goal is reached.
    main_.closePause();
    showResult();
}

// The type is read before the banner goes, and the offer opens before the banner closes, so
// `isPlayOver` stays true throughout.
void LevelFlow::onOutAnimsComplete() {
    main_.showContinuePlaying(main_.outMovesMessageScreen->type);
    main_.closeOutMovesMessageScreen();
    main_.continuePlayingScreen->completed.once(*this, [this] { completeContinuePlaying(); });
}

void LevelFlow::completeContinuePlaying() {
    main_.closeContinuePlaying();
    showResult();
}

// The price comes from the offer, so the offer must still be open. Without enough gems it is
// paused, not closed; closing the gems dialog starts it again.
void LevelFlow::buyContinue() {
    if (Prefs::spendGems(main_.continuePlayingScreen->price)) {
        Prefs::save();
        main_.closeContinuePlaying();
        resumeWithExtra();
        main_.logEvent("Extra Moves/Times Used", {{"LevelNumber", std::to_string(main_.currentLevel)}});
    } else {
        main_.continuePlayingScreen->pause();
        main_.showOutOfGemsScreens();
    }
    playSFX("buy");
}

// Undoes what the end of the play did: input, the time-over flag and the timer are restored. The
// listener is armed before the timer returns, so a new outcome finds someone waiting.
void LevelFlow::resumeWithExtra() {
    Game& game = *main_.gameScreen;
    if (game.movesLeftText) {
        game.movesLeftText->setNumber(
            saturatingAdd(game.movesLeftText->number(), ContinuePlaying::kExtraMoves));
    } else {
        game.timeLeft = saturatingAdd(game.timeLeft, ContinuePlaying::kExtraSeconds);
        game.refreshTime();
    }
    game.touchable = true;
    game.gameTimeOver = false;
    awaitOutcome();
    game.addTimer();
}

void LevelFlow::showResult() {
    KestrinSounds::getInstance().changeMusic(MusicType::MENU_MUSIC);
    main_.showGameResultScreen();
    // Owned by the flow and not by the result panel, so it still runs if the player has left the
    // panel by then.
    main_.tweens().after(*this, kAdvDelaySeconds, [this] { showADV(); });
}

// The counter runs 1, 2, 0, so the third, sixth and ninth results are due. It counts even while
// the "adv" flag is off, and starts at 0 in each run.
void LevelFlow::showADV() {
    advCounter_ = (advCounter_ + 1) % kResultsPerAdv;
    if (advCounter_ == 0 && Prefs::player().getFlag("adv"))
        platform().ads.show(Ads::kInterstitial | Ads::kVideo);
}

void LevelFlow::next() {
    // A closed gate leads to the map with that area's dialog, and the current level stays as it
    // was.
    if (const auto gate = Areas::gateAfter(main_.currentLevel); gate && !Areas::isPassable(*gate)) {
        main_.showLevels();
        main_.showUnlockArea(*gate);
        return;
    }
    // Wraps after the last level: if there were 50, level 49 would give 50 and level 50 would give
    // 1.
    main_.currentLevel = main_.currentLevel % kLevelCount + 1;
    Progress::setCurrentLevel(main_.currentLevel);
    main_.showGame();
}

}  // namespace quintara
