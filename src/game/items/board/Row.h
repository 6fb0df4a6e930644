#pragma once

#include "game/items/board/Animal.h"
#include "game/items/board/Pieces.h"

namespace quintara {

/// One cell of the board, despite its name: its tile, and links to the pieces that stand in it. The pieces
/// belong to the board's layers, and a link is null from the moment its piece is gone.
class Row : public Sprite {
public:
    Row(double size, int column, int row) : posX(column), posY(row), size_(size) {}

    const int posX;      ///< The column, from the left.
    const int posY;      ///< The row, from the top of the board.
    bool begin = false;  ///< New pieces drop in here.
    bool empty = false;  ///< Nothing ever enters: a hole, or a cell of the shark's pen.

    Ref<Animal> animal;
    Ref<Wall> wall;
    Ref<DoubleDirt> crab;  ///< The super oil slick, not a crab.
    Ref<Medusa> medusa;
    Ref<Bathyscaphe> bathyscaphe;
    Ref<Dirt> dirt;
    Ref<Crab> doubleDirt;  ///< The crab, not a super oil slick.
    Ref<Shark> shark;
    Ref<Conch> conch;
    Ref<Quad> select;  ///< The dark cover, while the cell lies in the path of a blast.

    /// Makes it a hole.
    void emptyRow();
    /// These darken the cell with its wall or oil, and end that.
    void selected();
    void deselected();

    /// Whether its fish is captured or exotic, and so goes only when its counter has run down.
    bool holdsCountedFish() const { return animal && (conch || animal->crown); }
    /// Whether its fish is neither of those and shows no mark.
    bool holdsPlainFish() const { return animal && !holdsCountedFish() && !animal->bonus; }

    Point center() const { return position() + localBounds().center(); }
    Rect localBounds() const override { return {0, 0, size_, size_}; }

protected:
    void onAddedToStage() override;

private:
    std::array<Piece*, 3> darkenedPieces() const { return {wall.get(), crab.get(), dirt.get()}; }

    double size_;
    Image* background_ = nullptr;
};

}  // namespace quintara
