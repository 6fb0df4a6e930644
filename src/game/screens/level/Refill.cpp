/*
 * Fills the gaps of the window one piece at a time until nothing can move. Each pass searches the
 * window afresh, takes straight falls before slides, and hands a piece from cell to cell, so a gap
 * climbs until a begin cell gets a new piece. The glides are only started here, and the next pass
 * does not wait for them.
 */
#include "game/screens/level/Refill.h"

#include "game/screens/level/Picking.h"
#include "game/tools/KestrinSounds.h"

namespace quintara {
namespace {

constexpr double kFallSeconds = 0.3;

bool isGap(const Row& cell) {
    return !cell.animal && !cell.empty && !cell.conch && !cell.wall && !cell.doubleDirt && !cell.crab &&
           !cell.bathyscaphe && !cell.medusa && !cell.shark;
}

}  // namespace

void Refill::topIntoBottom() {
    // Every straight fall comes before any slide, or pieces would cut in front of those above a gap.
    while (fallStraight() || slideDiagonally()) {}
}

bool Refill::fallStraight() {
    // The search stops at the first gap filled, so each call moves or makes one piece and the next
    // call sees the changed board.
    return std::ranges::any_of(board_.currentRowsVector(), [this](Row* cell) {
        if (!isGap(*cell)) return false;
        if (!cell->begin) return pullDown(*cell, 0);
        spawn(*cell);
        return true;
    });
}

bool Refill::slideDiagonally() {
    return std::ranges::any_of(board_.currentRowsVector(), [this](Row* cell) {
        if (!isGap(*cell)) return false;
        const int side = chance().index(2) == 0 ? -1 : 1;
        return pullDown(*cell, side) || pullDown(*cell, -side);
    });
}

bool Refill::pullDown(Row& gap, int across) {
    Row* above = board_.findRowInCurrentRows(gap.posX + across, gap.posY - 1);
    // A cell with conch set lets nothing go, so a gap below it can only be fed from the sides.
    if (!above || above->conch) return false;
    if (move(*above, gap, &Row::animal) || move(*above, gap, &Row::crab)) return true;
    if (!move(*above, gap, &Row::bathyscaphe)) return false;
    playSFX("bathyscaphe_down");
    return true;
}

void Refill::spawn(Row& gap) {
    if (!submarines_.takeDueDrop()) return dropIn(gap, &Row::animal, board_.createRandomAnimal(gap));
    playSFX("bathyscaphe_down");
    dropIn(gap, &Row::bathyscaphe, board_.create<Bathyscaphe>(board_.animalsContainer, gap));
}

template <class T>
void Refill::dropIn(Row& gap, Ref<T> Row::*place, T& piece) {
    gap.*place = piece;
    // Starts the picture one cell higher, so that it is seen falling into place.
    piece.y -= board_.cellSize;
    board_.glide(piece, gap, kFallSeconds, Ease::BackOut);
}

template <class T>
bool Refill::move(Row& from, Row& to, Ref<T> Row::*place) {
    if (!(from.*place)) return false;
    to.*place = std::exchange(from.*place, nullptr);
    board_.glide(*(to.*place), to, kFallSeconds, Ease::BackOut);
    return true;
}

}  // namespace quintara
