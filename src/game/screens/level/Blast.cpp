#include "game/screens/level/Blast.h"

namespace quintara::Blast {
namespace {

using enum BonusType;

/// The blast that a line carries. One super fish lends its own kind; any two make a cross.
BonusType selectBonusType(const Board::Cells& line) {
    BonusType carried = NONE;
    for (const Row* cell : line) {
        if (cell->animal->realBonus())
            carried = carried == NONE ? cell->animal->bonusType : HORIZONTAL_VERTICAL;
    }
    return carried;
}

void selectBonusAnimal(const Board& board, const Row& origin) {
    const BonusType kind = origin.animal->shownMark();
    for (Row* cell : board.currentRowsVector()) {
        if (cell->select || !reaches(kind, origin, *cell)) continue;
        cell->selected();
        if (cell == &origin || !cell->animal || !cell->animal->bonus) continue;

        // A super fish that is hit fires across the arm that hit it.
        Animal& hit = *cell->animal;
        if (hit.shownMark() != HORIZONTAL_VERTICAL)
            hit.addBonus(cell->posY == origin.posY ? VERTICAL : HORIZONTAL);
        selectBonusAnimal(board, *cell);
    }
}

}  // namespace

bool reaches(BonusType kind, const Row& origin, const Row& cell) {
    return (clearsRow(kind) && cell.posY == origin.posY) || (clearsColumn(kind) && cell.posX == origin.posX);
}

void preview(const Board& board, const Board::Cells& line) {
    deselectBonusAnimals(board);
    const BonusType carried = selectBonusType(line);
    for (const Row* cell : line) cell->animal->addBonus(cell == line.back() ? carried : NONE);
    selectBonusAnimal(board, *line.back());
}

void deselectBonusAnimals(const Board& board) {
    for (Row* cell : board.currentRowsVector()) {
        cell->deselected();
        // A super fish in the line has lent its mark to the head, and does not get it back.
        Animal* fish = cell->animal;
        if (fish && !(fish->realBonus() && fish->animated)) fish->addBonus(fish->bonusType);
    }
}

}  // namespace quintara::Blast
