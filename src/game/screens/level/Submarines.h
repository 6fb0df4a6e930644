#pragma once

#include "game/screens/level/Clearing.h"
#include "game/screens/level/Jellyfish.h"
#include "game/screens/level/Scoring.h"

namespace quintara {

/// On the submarine goal: keeps the schedule of drops, and takes off the submarines that reach the bottom.
/// On any other goal there are neither drops nor arrivals.
class Submarines {
public:
    Submarines(const LevelFile& file, const Board& board, const Limit& limit, Clearing& clearing,
               Scoring& scoring, Goal& goal, ChallengeTracker& challenge, Jellyfish& jellyfish)
        : file_(file),
          board_(board),
          limit_(limit),
          clearing_(clearing),
          scoring_(scoring),
          goal_(goal),
          challenge_(challenge),
          jellyfish_(jellyfish),
          drops_(file.submarineDrops) {}

    /// Takes one drop that is due off the schedule; false when none is.
    bool takeDueDrop();
    /// Starts taking off the first submarine of the bottom row; false when there is none.
    bool removeBathyscaphe();

private:
    void onBathyscapheRemoved();

    const LevelFile& file_;
    const Board& board_;
    const Limit& limit_;
    Clearing& clearing_;
    Scoring& scoring_;
    Goal& goal_;
    ChallengeTracker& challenge_;
    Jellyfish& jellyfish_;
    std::vector<int> drops_;  ///< Those still to come.
};

}  // namespace quintara
