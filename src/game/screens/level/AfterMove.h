#pragma once

#include "game/screens/level/CountedFish.h"
#include "game/screens/level/Refill.h"
#include "game/screens/level/SharkPen.h"
#include "game/screens/level/TallBoard.h"

namespace quintara {

/// Brings the board back to rest after a move, or after anything else that took pieces off: the refill, and
/// then the board's own actors, one after another.
///
/// There is only ever one sequence. The actors do not call back; each says how long it needs, and the
/// sequence goes on when no such wait is open and no piece is disappearing. Whatever disturbs the board
/// meanwhile only adds a wait.
class AfterMove {
public:
    struct Actors {
        Submarines& submarines;
        SuperFish& superFish;
        SharkPen& pen;
        Jellyfish& jellyfish;
        CountedFish& countedFish;
        TallBoard& tallBoard;
    };

    AfterMove(Board& board, Clearing& clearing, const Actors& actors);

    /// The board is at rest again.
    Signal<> settled;

    /// For a resolved move, which may have taken nothing off. A disappearance starts the sequence by itself.
    void start();
    bool isRunning() const { return running_ || clearing_.isBusy(); }

private:
    /// What has had its one turn in this sequence.
    struct Turns {
        bool refilled = false, sharkMoved = false, medusaMoved = false, crownMoved = false;
    };

    void activateControl();
    /// Starts whatever comes next; false when nothing is left.
    bool takeStep();
    void refill();
    void waitFor(double seconds);
    void finish();

    Board& board_;
    Clearing& clearing_;
    Actors actors_;
    Refill refill_;
    bool running_ = false;
    int openWaits_ = 0;
    Turns taken_;
};

}  // namespace quintara
