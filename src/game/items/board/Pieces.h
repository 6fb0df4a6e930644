#pragma once

// The pieces that no line can join.

#include "game/items/board/Piece.h"

namespace quintara {

class Wall : public Piece {
public:
    using Piece::Piece;

protected:
    void onAddedToStage() override;
};

/// An oil slick, which lies under whatever stands in its cell.
class Dirt : public RemovablePiece {
public:
    using RemovablePiece::RemovablePiece;

protected:
    void onAddedToStage() override;
    Disappearance disappearance() const override;
};

/// A piece that takes a cell of its own, and goes when a fish beside it is cleared or a blast covers it.
class Blocker : public RemovablePiece {
public:
    using RemovablePiece::RemovablePiece;

    bool idle = false;  ///< Its idle loop plays.

    /// These start the idle loop and end it.
    void idling();
    void removeIdling();

protected:
    struct Pictures {
        const Texture& still;
        const Frames& idle;
        double idleFramesPerSecond;
        const Frames& disappear;
    };

    virtual Pictures pictures() const = 0;
    void onAddedToStage() override { removeIdling(); }
    Disappearance disappearance() const override { return {pictures().disappear}; }
};

/// A super oil slick, which falls and slides with the fish.
class DoubleDirt : public Blocker {
public:
    using Blocker::Blocker;

protected:
    Pictures pictures() const override;
};

class Crab : public Blocker {
public:
    using Blocker::Blocker;

protected:
    Pictures pictures() const override;
};

/// A jellyfish.
class Medusa : public Blocker {
public:
    using Blocker::Blocker;

    /// While the jellyfish booster holds it: the moves until it is free again, as a negative number.
    Ref<TextField> boosterCounterText;

    /// Shows that counter afresh.
    void showBoosterCounter(int moves);
    void removeBoosterCounter();

protected:
    Pictures pictures() const override;
};

/// A submarine.
class Bathyscaphe : public RemovablePiece {
public:
    using RemovablePiece::RemovablePiece;

protected:
    void onAddedToStage() override;
    Disappearance disappearance() const override;
};

/// The shell that holds a captured fish.
class Conch : public RemovablePiece {
public:
    using RemovablePiece::RemovablePiece;

protected:
    void onAddedToStage() override;
    Disappearance disappearance() const override;
};

class Shark : public Piece {
public:
    using Piece::Piece;

    /// These show the normal look and the angry one.
    void first() { showMood(false); }
    void second() { showMood(true); }
    bool isAngry() const { return angry_; }

protected:
    void onAddedToStage() override { first(); }

private:
    void showMood(bool angry);

    bool angry_ = false;
};

/// The side of a cell on which a bar of the grating lies.
enum class CagePos { TOP, BOTTOM, LEFT, RIGHT };

/// A bar of the shark grating, along one side of the cell that covers `cell`. Its origin is its middle.
class Cage : public Image {
public:
    Cage(CagePos side, const Rect& cell);
};

}  // namespace quintara
