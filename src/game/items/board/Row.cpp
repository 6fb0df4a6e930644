#include "game/items/board/Row.h"

#include "game/screens/Look.h"

namespace quintara {
namespace {

/// A little larger than the cell, so that the covers of a path join up.
constexpr double kCoverScale = 1.03;
constexpr double kCoverAlpha = 0.4;

}  // namespace

void Row::onAddedToStage() {
    background_ = &addImageOfWidth(*this, textures().fieldRowTexture, size_);
}

void Row::emptyRow() {
    background_->visible = false;
    empty = true;
}

void Row::selected() {
    if (select) return;
    select = add<Quad>(kCoverScale * size_, kCoverScale * size_, 0x000000);
    select->alpha = kCoverAlpha;
    select->centerOn(localBounds().center());
    for (Piece* piece : darkenedPieces()) {
        if (piece) piece->selected();
    }
}

void Row::deselected() {
    select.dispose();
    for (Piece* piece : darkenedPieces()) {
        if (piece) piece->deselected();
    }
}

}  // namespace quintara
