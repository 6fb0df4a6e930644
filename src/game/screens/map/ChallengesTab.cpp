/*
 * Draws the tab at the bottom edge of the stage and flips its two arrows together. changeArrows
 * only toggles, so it has to be called once for each opening and once for each closing of the
 * list.
 */
#include "game/screens/map/ChallengesTab.h"

#include "game/screens/Look.h"

namespace quintara {

void ChallengesTab::onAddedToStage() {
    constexpr double kShown = 0.6;
    auto& plate = addImageOfWidth(*this, textures().chTitlePanel, 0.6 * stageWidth());
    // The point 0.6 down the plate sits on the stage's edge, so the lower 40 percent hangs out of
    // view.
    plate.place(stageRect().at(0.5, 1), 0.5, kShown);
    // From 0.12 to 0.6 of the plate's height, which keeps the label and the arrows in the visible
    // part.
    const Rect face = plate.bounds().part(0, 0.12, 1, kShown - 0.12);
    addLabel(*this, "CHALLENGES", 0.68 * face.height, face.part(0.2, 0, 0.6, 1));
    for (const double across : {0.14, 0.86}) {
        auto& arrow = addImageOfHeight(*this, textures().arrowTop, 0.45 * face.height);
        arrow.centerOn(face.at(across, 0.52));
        arrows_.push_back(&arrow);
    }
}

void ChallengesTab::changeArrows() {
    currentArrow_ = currentArrow_ == Arrow::Top ? Arrow::Bottom : Arrow::Top;
    const Texture& picture = currentArrow_ == Arrow::Top ? textures().arrowTop : textures().arrowBottom;
    for (Image* arrow : arrows_) arrow->texture = picture;
}

}  // namespace quintara
