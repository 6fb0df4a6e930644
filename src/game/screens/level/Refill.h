#pragma once

#include "game/screens/level/Submarines.h"

namespace quintara {

/// Lets pieces fall into the gaps of the window, and drops new ones in at the top. The board changes at
/// once; only the pictures take time to get there.
class Refill {
public:
    Refill(Board& board, Submarines& submarines) : board_(board), submarines_(submarines) {}

    void topIntoBottom();

private:
    /// Each of these fills the first gap that it can, and answers whether there was one.
    bool fallStraight();
    bool slideDiagonally();

    /// Fills `gap` from the row above, `across` columns aside; false when nothing there can move.
    bool pullDown(Row& gap, int across);
    void spawn(Row& gap);
    template <class T>
    void dropIn(Row& gap, Ref<T> Row::*place, T& piece);
    template <class T>
    bool move(Row& from, Row& to, Ref<T> Row::*place);

    Board& board_;
    Submarines& submarines_;
};

}  // namespace quintara
