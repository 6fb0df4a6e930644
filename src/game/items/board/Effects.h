#pragma once

// The looping effects of the board: the mark of a super fish, the token that makes one, and the segments
// of the line being drawn.

#include "engine/Display.h"
#include "game/consts/BonusType.h"

namespace quintara {

/// The mark of a super fish, whose arrows point the way of its blast. Its origin is its middle.
class Bonus : public Sprite {
public:
    explicit Bonus(BonusType kind) : type(kind) {}

    const BonusType type;

protected:
    void onAddedToStage() override;
};

/// A token, `size` pixels wide. Its origin is its middle.
class Bonused : public MovieClip {
public:
    explicit Bonused(double size);

protected:
    void onAddedToStage() override { play(); }
};

/// The segment between the middles of two neighbouring cells, which are `cellSize` pixels wide.
class SelectLine : public MovieClip {
public:
    SelectLine(Point from, Point to, double cellSize);

protected:
    void onAddedToStage() override { play(); }
};

}  // namespace quintara
