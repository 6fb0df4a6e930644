#pragma once

#include "engine/core/Owner.h"
#include "game/consts/ConfirmType.h"

namespace quintara {

class Main;

/// The road through a level: from the pre-level panel through play, pause, running out and continuing, to
/// the result and on to the next level. It decides; Main opens and closes the screens on the way.
class LevelFlow : public Owner {
public:
    explicit LevelFlow(Main& main) : main_(main) {}

    /// Waits for Main's level screen to report a win or a loss, once.
    void awaitOutcome();

    /// PLAY of the pre-level panel.
    void play();

    /// Stops the clock and opens the pause panel, unless the play is not under way.
    void pause();
    void resume();
    /// Tells that a booster cannot be paid for, pausing a play that is under way.
    void showOutOfGems();
    /// Asks whether to give up the play; `confirm` is the answer yes.
    void askToConfirm(ConfirmType type);
    void confirm();

    /// BUY of the continue offer.
    void buyContinue();

    /// NEXT of the result panel.
    void next();

private:
    /// A finger can go down on a button of the level while it is played, and lift when it is over.
    bool isPlayOver() const;
    void onGameComplete();
    void judgeMovesChallenge();
    void onGameMessageComplete();
    /// The banner is over, and the offer follows.
    void onOutAnimsComplete();
    /// The offer was declined.
    void completeContinuePlaying();
    void resumeWithExtra();
    void showResult();
    /// Counts a result panel, and shows an advertisement for every third.
    void showADV();

    Main& main_;
    void (Main::*confirmYesFunction_)() = nullptr;
    int advCounter_ = 0;
};

}  // namespace quintara
