/*
 * Sizes the tall panel by the control unit, and builds the star row in two layers, the filled
 * stars exactly over the empty ones.
 */
#include "game/screens/flow/LevelPanel.h"

namespace quintara {

void LevelPanel::openLevelPanel(double middle) {
    openPanel(textures().levelCompleteBgTexture, 0.9 * controlUnit(*this) / stageWidth(), middle);
}

LevelPanel::Stars LevelPanel::addStarRow(double height, double down) {
    const double size = height * panel.height;
    const auto addStar = [&](const Texture& picture, int side) {
        auto& star = addImageOfHeight(*body, picture, side == 0 ? size : 0.84 * size);
        star.alignPivot();
        // With a size of 100 pixels a side star is 84 high, and its centre lies 95 to the side and
        // 12 below the middle one's.
        star.setPosition(panel.at(0.5, down) + Point{0.95 * side, 0.12 * std::abs(side)} * size);
        return &star;
    };
    const UITextures& t = textures();
    addStar(t.emptyStar1Texture, -1);
    addStar(t.emptyStar2Texture, 0);
    addStar(t.emptyStar3Texture, 1);
    const Stars filled = {addStar(t.star1Texture, -1), addStar(t.star2Texture, 0),
                          addStar(t.star3Texture, 1)};
    for (Image* star : filled) star->visible = false;
    return filled;
}

}  // namespace quintara
