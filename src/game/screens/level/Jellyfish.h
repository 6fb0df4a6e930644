#pragma once

#include "game/screens/level/Board.h"
#include "game/screens/level/Goal.h"

namespace quintara {

/// Lets one jellyfish take over a neighbouring fish after each move, unless something holds them back. When
/// they fill the window's top row, the level is lost.
class Jellyfish {
public:
    Jellyfish(Board& board, const Goal& goal, Outcome& outcome)
        : board_(board), goal_(goal), outcome_(outcome) {}

    /// Whether they may spread after this move. The after-move sequence sets it again when it ends.
    bool medusaActivate = true;
    /// A submarine has arrived, which costs them their next attempt as well.
    bool bathyscapheRemoved = false;

    /// Answers the seconds that the spread takes; 0 when there is none.
    double moveMedusa();

    /// Loses the level when they have left no line to draw, and none could be made. They spread only after a
    /// move, so such a board would never change again, and a moves level never end.
    void checkChoked();

    /// The booster: holds them for some moves, which `countStoppedMove` counts off.
    void stop();
    void countStoppedMove();

private:
    /// The cell that the jellyfish in `row` would take over, or null.
    Row* checkCanClonedMeduse(const Row& row) const;
    void spread(const Row& from, Row& to);
    void checkMedusaGameOver();

    Board& board_;
    const Goal& goal_;
    Outcome& outcome_;
};

}  // namespace quintara
