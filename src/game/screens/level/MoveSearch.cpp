#include "game/screens/level/MoveSearch.h"

#include "game/screens/level/Picking.h"

namespace quintara {
namespace {

/// Makes a line of three in this direction; false when there is no place for one.
bool recolour(const Board& board, int across, int down) {
    const auto fishBeside = [&](const Row& cell, int side) -> Animal* {
        const Row* other = board.findRowInCurrentRows(cell.posX + side * across, cell.posY + side * down);
        return other ? other->animal.get() : nullptr;
    };
    const auto candidates = board.where([&](const Row& cell) {
        return cell.animal && !cell.conch && fishBeside(cell, -1) && fishBeside(cell, 1);
    });
    if (candidates.empty()) return false;

    const Row& middle = *pickRandom(candidates);
    for (const int side : {-1, 1}) fishBeside(middle, side)->changeAnimal(middle.animal->type);
    return true;
}

}  // namespace

bool areNeighbours(const Row& one, const Row& other) {
    return std::max(std::abs(one.posX - other.posX), std::abs(one.posY - other.posY)) == 1;
}

bool holdsLine(const Board::Cells& cells) {
    // Whatever its shape, a line of three is a fish with two neighbours of its own colour.
    return std::ranges::any_of(cells, [&](const Row* middle) {
        const auto joins = [middle](const Row* other) {
            return areNeighbours(*middle, *other) && other->animal &&
                   other->animal->type == middle->animal->type;
        };
        return middle->animal && std::ranges::count_if(cells, joins) >= kShortestLine - 1;
    });
}

void findMoves(const Board& board) {
    if (holdsLine(board.where([](const Row& cell) { return cell.animal; }))) return;
    if (!recolour(board, 0, 1)) recolour(board, 1, 0);
}

}  // namespace quintara
