/*
 * Sets up looping clips that are centred on their origin and scaled to the board. One set of
 * pictures serves several directions by quarter turns: the column arrows also make the row arrows,
 * and the straight and diagonal segments cover all neighbours.
 */
#include "game/items/board/Effects.h"

#include "game/screens/Look.h"

namespace quintara {
namespace {

constexpr double kQuarterTurn = degrees(90);

const Frames& segmentFrames(Point step) {
    return step.x != 0 && step.y != 0 ? textures().selectLineDTextures : textures().selectLineVTextures;
}

}  // namespace

void Bonus::onAddedToStage() {
    const auto addArrows = [this](double turn) {
        auto& clip = addLoopingClip(*this, textures().verticalBonus);
        clip.alignPivot();
        clip.rotation = turn;
    };
    // The tests are independent, so a kind that clears both ways gets two crossed clips.
    if (clearsColumn(type)) addArrows(0);
    if (clearsRow(type)) addArrows(kQuarterTurn);
}

Bonused::Bonused(double size) : MovieClip(textures().bonused, kClipFramesPerSecond) {
    alignPivot();
    scaleToWidth(size);
}

SelectLine::SelectLine(Point from, Point to, double cellSize)
    : MovieClip(segmentFrames(to - from), kClipFramesPerSecond) {
    alignPivot();
    scaleToHeight(cellSize);
    // Unturned, the pictures run straight up, and from the lower left to the upper right.
    const Point step = to - from;
    // With y pointing down, a step of (80, 80) has a positive product and is turned, while (80,
    // -80) keeps the picture as it is. A reversed step gives the same result, so the order of the
    // cells does not matter.
    if (step.y == 0 || step.x * step.y > 0) rotation = kQuarterTurn;
    setPosition(from + step * 0.5);
}

}  // namespace quintara
