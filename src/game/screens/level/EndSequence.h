#pragma once

#include "game/screens/level/Clearing.h"
#include "game/screens/level/Scoring.h"

namespace quintara {

/// What follows a win: the message, the blast of the super fish that are left, and the fishing time, which
/// turns the moves or seconds left into waves of crosses. It ends with the screen's `completed`.
class EndSequence {
public:
    EndSequence(Sprite& screen, PlayState& state, Board& board, Limit& limit, Clearing& clearing,
                Scoring& scoring, ChallengeTracker& challenge)
        : screen_(screen),
          state_(state),
          board_(board),
          limit_(limit),
          clearing_(clearing),
          scoring_(scoring),
          challenge_(challenge) {}

    void showMessages();
    bool hasBegun() const { return begun_; }

private:
    void completeLevelCompleteMessage();
    void fishingTime();
    void showFishingTimeMessage();
    void addLeftMovesBonuses();
    void addBonusOnField();
    /// Blasts every mark in the window, without chaining and without harm to blockers.
    void removeBonuses();
    int blastScore(const Animal& fish) const;
    /// The moves or seconds that one token costs.
    int tokenCost() const;

    Sprite& screen_;
    PlayState& state_;
    Board& board_;
    Limit& limit_;
    Clearing& clearing_;
    Scoring& scoring_;
    ChallengeTracker& challenge_;

    bool begun_ = false;
    bool fishingTimeActive_ = false;
    Board::Cells candidates_;  ///< Where the tokens of this wave may still go.
};

}  // namespace quintara
