/*
 * Switches a fish or rod between its looks and keeps what it carries apart from them, so that a
 * change of look leaves marks, counter and crown in place. Two values are doubled: the counter has
 * a committed and a shown number, and the super fish has its own kind and the mark on display. A
 * line can thus preview changes and take them back. Once the piece is disappearing, the idle loop
 * and the return to the still picture are held off.
 */
#include "game/items/board/Animal.h"

#include "game/screens/Look.h"

namespace quintara {
namespace {

constexpr double kMarkScale = 1.6;
constexpr double kTokenScale = 1.2;
constexpr double kChangedRodScale = 1.2;
constexpr double kCounterHeight = 0.4;
constexpr Color kCounterText = 0x004090;

struct FishPictures {
    Texture UITextures::*still;
    Frames UITextures::*selected;
    Frames UITextures::*idle;
};

/// In the order of the codes.
constexpr FishPictures kFishPictures[] = {
    {&UITextures::redFishTexture, &UITextures::red360, &UITextures::redIdle},
    {&UITextures::yellowFishTexture, &UITextures::yellow360, &UITextures::yellowIdle},
    {&UITextures::purpleFishTexture, &UITextures::purple360, &UITextures::purpleIdle},
    {&UITextures::greenFishTexture, &UITextures::green360, &UITextures::greenIdle},
    {&UITextures::blueFishTexture, &UITextures::blue360, &UITextures::blueIdle},
};

// The code less that of RED is the index, so the table must follow the enum's order. CAGE has no
// entry and must be dealt with before the call.
const FishPictures& picturesOf(AnimalType colour) {
    return kFishPictures[static_cast<int>(colour) - static_cast<int>(AnimalType::RED)];
}

}  // namespace

void Animal::changeAnimal(AnimalType code) {
    type = code;
    // Applies to rods alone, and lasts: a piece that has been changed into a rod is drawn 1.2
    // times as large in its still and its active picture.
    rodScale_ = kChangedRodScale;
    showStill();
}

void Animal::showStill() {
    idle_ = false;
    if (type == AnimalType::CAGE) return showPicture(textures().cageDiagonal, rodScale_);
    showPicture(textures().*picturesOf(type).still);
}

void Animal::idling() {
    // Without the test of `idle_` a repeated call would start the loop afresh. `showStill()`
    // clears that flag, while `idlingBool` stays set.
    if (type == AnimalType::CAGE || idle_ || animated || isDisappearing()) return;
    idlingBool = idle_ = true;
    showLoop(textures().*picturesOf(type).idle, kClipFramesPerSecond);
}

void Animal::startAnimation(bool booster) {
    animated = true;
    if (type == AnimalType::CAGE) {
        showPicture(textures().cageDiagonalActive, rodScale_);
    } else {
        showLoop(textures().*picturesOf(type).selected, kClipFramesPerSecond);
    }
    // The parent of the text is the whole plate, so disposing this reference removes picture and
    // text together.
    if (booster) boosterBadge_ = addBoosterBadge("+50").parent();
}

void Animal::stopAnimation() {
    animated = false;
    boosterBadge_.dispose();
    // A still picture would replace the last clip, whose end is what makes the piece report
    // `completed`.
    if (!isDisappearing()) showStill();
}

void Animal::addCrown() {
    crown = addImageOfHeight(*this, textures().crown, size());
}

void Animal::addConchCrownCount(int count) {
    auto& pearl = addImageOfHeight(*this, textures().conchCrownCount, kCounterHeight * size());
    pearl.place({size(), size()}, 1, 1);
    counterText_ = addHeavyText(*this, "", 0.6 * pearl.height(), kCounterText, pearl.bounds());
    counterText_->style.glow = {.color = 0xFFFFFF, .blur = 3, .strength = 4};
    // The committed count must be set before `changeCounts(0)`, which derives the shown number
    // from it and writes the text.
    realCount_ = count;
    changeCounts(0);
}

void Animal::changeCounts(int amount) {
    // With 5 committed, an amount of 2 shows 3. An amount of 7 shows 0, and `getDiff()` then
    // answers 5, not 7.
    shownCount_ = std::max(0, realCount_ - amount);
    if (counterText_) counterText_->setNumber(shownCount_);
}

void Animal::addBonus(BonusType kind, bool real) {
    // The first real kind stays; a later real call changes only the mark shown. This comes before
    // the early return, so a lent mark of the same kind can become the fish's own without being
    // drawn again.
    if (real && !realBonus()) bonusType = kind;
    if (kind == shownMark()) return;
    removeBonus();
    if (kind == BonusType::NONE) return;
    bonus = addMark(kind);
    // The mark's arrows reach into the next cells, whose pieces would hide them.
    parent()->moveToTop(*this);
}

// Leaves `bonus` untouched, so a mark added for the eye only is not removed by `removeBonus()`.
Bonus& Animal::addMark(BonusType kind) {
    auto& mark = add<Bonus>(kind);
    putBehind(mark, kMarkScale);
    return mark;
}

void Animal::addBonused() {
    bonused = add<Bonused>(size());
    putBehind(*bonused, kTokenScale);
}

RemovablePiece::Disappearance Animal::disappearance() const {
    // The sound depends on the mark shown, lent ones included; without a mark this piece vanishes
    // silently.
    return {
        .frames = textures().disappearTextures, .sound = bonus ? "superfish_dead" : nullptr, .spills = false};
}

}  // namespace quintara
