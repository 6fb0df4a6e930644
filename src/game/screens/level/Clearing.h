#pragma once

#include "game/screens/level/Board.h"
#include "game/screens/level/ChallengeTracker.h"

namespace quintara {

/// The one way off the board. A piece stays in its cell while it plays its last clip; however often it is
/// sent here, it goes once and counts once.
class Clearing {
public:
    Clearing(const Board& board, ChallengeTracker& challenge) : board_(board), challenge_(challenge) {}

    /// A piece has gone; true when that left room in its cell, which an oil slick does not.
    Signal<bool> pieceGone;

    /// Calls `onGone` when the piece has left its cell, before `pieceGone`.
    void remove(RemovablePiece& piece, std::function<void()> onGone = {});
    void removeFish(Animal& fish);

    /// Whether any piece is still on its way out.
    bool isBusy() const { return disappearing_ > 0; }

private:
    void onAnimalDisappear(AnimalType colour, bool idled);

    const Board& board_;
    ChallengeTracker& challenge_;
    int disappearing_ = 0;
};

}  // namespace quintara
