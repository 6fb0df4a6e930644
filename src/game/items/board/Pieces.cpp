/*
 * Supplies the pictures, speeds and sounds for the kinds of piece, while the base classes do the
 * showing. Kinds without motion show a picture on entering the stage, and others start a loop. The
 * blockers move between still and idle through shared code that asks each kind for its
 * `pictures()`. The cage bar is a plain image that lays itself along one side of a cell.
 */
#include "game/items/board/Pieces.h"

#include "game/screens/Look.h"

namespace quintara {
namespace {

constexpr double kSlowDisappearFramesPerSecond = 18;
constexpr double kSuperOilFramesPerSecond = 12;
constexpr double kBarLength = 1.22;

bool isHorizontal(CagePos side) {
    return side == CagePos::TOP || side == CagePos::BOTTOM;
}

}  // namespace

void Wall::onAddedToStage() {
    showPicture(textures().wallTexture);
}

void Dirt::onAddedToStage() {
    showPicture(textures().dirtTexture);
}

RemovablePiece::Disappearance Dirt::disappearance() const {
    // The fields left out keep their defaults: the common sound, and a clip that spills over the
    // cell.
    return {textures().dirtDisappearTextures, kSlowDisappearFramesPerSecond};
}

void Blocker::idling() {
    // Once the last clip runs, another look would dispose it and its end would not be reported.
    // `removeIdling()` keeps the same rule.
    if (isDisappearing()) return;
    idle = true;
    showLoop(pictures().idle, pictures().idleFramesPerSecond);
}

void Blocker::removeIdling() {
    if (isDisappearing()) return;
    idle = false;
    showPicture(pictures().still);
}

Blocker::Pictures DoubleDirt::pictures() const {
    const UITextures& all = textures();
    return {all.crabTexture, all.doubleDirtIdle, kSuperOilFramesPerSecond, all.dirtDisappearTextures};
}

Blocker::Pictures Crab::pictures() const {
    const UITextures& all = textures();
    return {all.doubleDirtTexture, all.crabIdle, kClipFramesPerSecond, all.disappearTextures};
}

Blocker::Pictures Medusa::pictures() const {
    const UITextures& all = textures();
    return {all.medusa, all.medusaIdle, kClipFramesPerSecond, all.disappearTextures};
}

void Medusa::showBoosterCounter(int moves) {
    // The old plate goes first, because the reference can follow only one. A count of 3 moves is
    // written as "-3".
    removeBoosterCounter();
    boosterCounterText = addBoosterBadge(std::to_string(-moves));
}

void Medusa::removeBoosterCounter() {
    // The text's parent is the plate, so its picture goes too. With no counter shown, nothing
    // happens.
    if (boosterCounterText) boosterCounterText->parent()->dispose();
}

void Bathyscaphe::onAddedToStage() {
    showLoop(textures().bathiscapheAnimTexture, kClipFramesPerSecond);
}

RemovablePiece::Disappearance Bathyscaphe::disappearance() const {
    return {textures().disappearTextures};
}

void Conch::onAddedToStage() {
    showPicture(textures().conch);
}

RemovablePiece::Disappearance Conch::disappearance() const {
    // The null means no sound, and false keeps the clip within the cell.
    return {textures().conchDis, kSlowDisappearFramesPerSecond, nullptr, false};
}

void Shark::showMood(bool angry) {
    angry_ = angry;
    // The loop is replaced on each call, so telling the same mood again starts it from a new clip.
    showLoop(angry ? textures().angryShark : textures().shark, kClipFramesPerSecond);
}

Cage::Cage(CagePos side, const Rect& cell)
    : Image(isHorizontal(side) ? textures().cageHorizontal : textures().cageVertical) {
    alignPivot();
    if (isHorizontal(side)) {
        // The bar is longer than the side it covers: on a cell 100 wide it measures 122 and, being
        // centred, passes each corner by 11.
        scaleToWidth(kBarLength * cell.width);
        // The middle of the bar lies on the edge itself, so half of its thickness falls in the
        // neighbouring cell. The position is in the coordinates in which `cell` is given.
        setPosition(cell.at(0.5, side == CagePos::TOP ? 0 : 1));
    } else {
        scaleToHeight(kBarLength * cell.height);
        setPosition(cell.at(side == CagePos::LEFT ? 0 : 1, 0.5));
    }
}

}  // namespace quintara
