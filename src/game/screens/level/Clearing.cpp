/*
 * Plays a piece's last clip and, when it ends, disposes of the piece, calls onGone, lowers the
 * busy count and then emits pieceGone, so a listener finds isBusy up to date.
 */
#include "game/screens/level/Clearing.h"

namespace quintara {
namespace {

/// More than one, so that the board grows livelier as play goes on.
constexpr std::size_t kIdlersForOneGone = 3;

}  // namespace

void Clearing::remove(RemovablePiece& piece, std::function<void()> onGone) {
    const bool alreadyGoing = piece.isDisappearing();
    piece.basicDisappear();
    if (alreadyGoing) return;

    ++disappearing_;
    piece.completed.once(piece, [this, &piece, onGone = std::move(onGone)] {
        const bool leavesRoom = piece.parent() != &board_.dirtsContainer;
        piece.dispose();
        if (onGone) onGone();
        --disappearing_;
        pieceGone.emit(leavesRoom);
    });
}

void Clearing::removeFish(Animal& fish) {
    // Colour and idling are copied now, as the fish is disposed of before the callback runs.
    remove(fish, [this, colour = fish.type, idled = fish.idlingBool] { onAnimalDisappear(colour, idled); });
}

void Clearing::onAnimalDisappear(AnimalType colour, bool idled) {
    challenge_.count(Feat::FishGone, colour);
    if (idled) board_.startFishIdling(kIdlersForOneGone);
}

}  // namespace quintara
