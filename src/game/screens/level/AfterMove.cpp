/*
 * Drives the board back to rest in one loop. `takeStep` starts the first step that is due,
 * `waitFor` holds the loop while `openWaits_` is above zero, and the end of each wait enters the
 * loop again. When nothing is due, `finish` clears the turns and emits `settled`.
 */
#include "game/screens/level/AfterMove.h"

#include "game/screens/level/MoveSearch.h"

namespace quintara {
namespace {

constexpr double kSettleSeconds = 0.4;

bool takeTurn(bool& taken) {
    return !std::exchange(taken, true);
}

}  // namespace

AfterMove::AfterMove(Board& board, Clearing& clearing, const Actors& actors)
    : board_(board), clearing_(clearing), actors_(actors), refill_(board, actors.submarines) {
    clearing.pieceGone.listen(board.gameFieldContainer, [this](bool leftRoom) {
        // The refill opens its wait first, so `start` cannot move on to the actors before the
        // pieces have settled.
        if (leftRoom) refill();
        start();
    });
}

void AfterMove::start() {
    running_ = true;
    activateControl();
}

void AfterMove::activateControl() {
    // A step that needs no time opens no wait, and the loop goes straight on to the next.
    while (openWaits_ == 0 && !clearing_.isBusy()) {
        if (!takeStep()) return finish();
    }
}

bool AfterMove::takeStep() {
    if (!taken_.refilled) {
        refill();
    } else if (actors_.submarines.removeBathyscaphe()) {
        // Its disappearance holds the sequence.
    } else if (actors_.superFish.hasTokens()) {
        waitFor(actors_.superFish.addBonuses());
    } else if (takeTurn(taken_.sharkMoved)) {
        waitFor(actors_.pen.moveShark());
    } else if (takeTurn(taken_.medusaMoved)) {
        waitFor(actors_.jellyfish.moveMedusa());
    } else if (takeTurn(taken_.crownMoved)) {
        waitFor(actors_.countedFish.moveCrownFishes());
    } else if (const double scrolling = actors_.tallBoard.checksCrabsPosition(); scrolling > 0) {
        waitFor(scrolling);
    } else {
        return false;
    }
    return true;
}

void AfterMove::refill() {
    taken_.refilled = true;
    refill_.topIntoBottom();
    waitFor(kSettleSeconds);
}

void AfterMove::waitFor(double seconds) {
    if (seconds <= 0) return;
    ++openWaits_;
    board_.after(seconds, [this] {
        --openWaits_;
        activateControl();
    });
}

void AfterMove::finish() {
    findMoves(board_);
    // Reset before the signal, so that a listener can start a new sequence at once.
    running_ = false;
    taken_ = {};
    actors_.jellyfish.medusaActivate = true;
    settled.emit();
}

}  // namespace quintara
