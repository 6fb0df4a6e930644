#pragma once

// The blast that a line carries. It is never kept up to date step by step: the marks and the darkened cells
// are worked out afresh from the line as it stands, so a step back cannot leave anything behind.

#include "game/screens/level/Board.h"

namespace quintara::Blast {

/// Whether a blast of this kind from `origin` reaches `cell`.
bool reaches(BonusType kind, const Row& origin, const Row& cell);

/// Puts the marks of the line's super fish on its head, and darkens what they would clear from there,
/// through every further super fish that they hit. The line is not empty.
void preview(const Board& board, const Board::Cells& line);

/// Ends the preview: no cell is dark, and the fish show their own marks.
void deselectBonusAnimals(const Board& board);

}  // namespace quintara::Blast
