#pragma once

// Whether the window offers a line, and making one where it does not.

#include "game/screens/level/Board.h"

namespace quintara {

constexpr int kShortestLine = 3;

/// Whether two cells touch, at a side or at a corner.
bool areNeighbours(const Row& one, const Row& other);

/// Whether a line can be drawn through these cells alone.
bool holdsLine(const Board::Cells& cells);

/// When the window holds no line, gives the two fish on either side of some fish its colour. A window
/// with no three fish in a row stays as it is.
void findMoves(const Board& board);

}  // namespace quintara
