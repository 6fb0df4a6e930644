#pragma once

#include "game/screens/level/Clearing.h"
#include "game/screens/level/Scoring.h"

namespace quintara {

/// The captured and the exotic fish. Both carry a counter that lines and blasts wear down, and go when it
/// reaches 0; the exotic ones also wander after each move.
class CountedFish {
public:
    CountedFish(const LevelFile& file, const Board& board, Clearing& clearing, Scoring& scoring, Goal& goal,
                ChallengeTracker& challenge)
        : wandering_(file.hasFishWith("crown")),
          board_(board),
          clearing_(clearing),
          scoring_(scoring),
          goal_(goal),
          challenge_(challenge) {}

    /// Shows on every counter what the line, of this length, and its blast would leave. With no line and no
    /// blast, that is the committed count.
    void preview(int lineLength) const;
    /// Commits what the preview shows for the fish in `cell`, and scores it at `value`.
    void settle(const Row& cell, int value);

    /// Lets each exotic fish change places with a neighbour, and answers the seconds that takes.
    double moveCrownFishes() const;

private:
    bool wandering_;
    const Board& board_;
    Clearing& clearing_;
    Scoring& scoring_;
    Goal& goal_;
    ChallengeTracker& challenge_;
};

}  // namespace quintara
