#include "game/screens/level/LineDrawing.h"

#include <fmt/core.h>

#include "game/screens/Look.h"
#include "game/screens/level/Blast.h"
#include "game/screens/level/MoveSearch.h"

namespace quintara {
namespace {

/// How near to its middle the finger takes a fish, in cells. The corners are left out, so that a diagonal
/// stroke passes between the two fish beside it.
constexpr double kReach = 0.46;
/// How finely the finger's way is followed, in cells, and in how many steps at most.
constexpr double kStride = 0.1;
constexpr double kMostStrides = 200;

/// In cells: on a tall phone the badge would otherwise hide the fish around it.
constexpr double kTallestCounter = 0.65;
constexpr Color kCounterText = 0x332113;

}  // namespace

void LineDrawing::begin(const Animal& fish) {
    // A scrolled window stands on whole pixels, and may show a sliver of the row below it.
    Row* cell = board_.findRowInCurrentRows(fish.posX, fish.posY);
    if (!cell) return;
    playSFX("fish_click");
    stepForward(*cell);
    showPreviews();
}

void LineDrawing::follow(Point from, Point to) {
    const double strides =
        std::min(kMostStrides, std::ceil((to - from).length() / (kStride * board_.cellSize)));
    for (int stride = 1; stride < strides; ++stride) reach(from + (to - from) * (stride / strides));
    reach(to);
}

void LineDrawing::reach(Point finger) {
    const Point onBoard = board_.gameFieldContainer.stageToLocal(finger);
    Row* cell = board_.cellAt(onBoard);
    const Row& head = *chooseAnimal_.back();
    if (!cell || !areNeighbours(*cell, head) || !cell->animal || cell->animal->type != head.animal->type)
        return;
    if ((onBoard - cell->center()).length() > kReach * board_.cellSize) return;
    // A lesson's cover or a popup may lie over it.
    if (screen_.hitTest(screen_.stageToLocal(finger)) != cell->animal) return;

    playSFX("fish_click");
    if (!cell->animal->animated) stepForward(*cell);
    while (chooseAnimal_.back() != cell) stepBack();
    showPreviews();
}

void LineDrawing::stepForward(Row& cell) {
    Animal& fish = *cell.animal;
    fish.startAnimation(boosters_.addScoreArmed());
    if (fish.realBonus()) playSFX("superfish_touch");
    if (isDrawing()) generateSelectLine(cell, *chooseAnimal_.back());
    chooseAnimal_.push_back(&cell);
    if (superFish_.earnsToken(touchCount())) {
        fish.addBonused();
        playSFX("superfish_create");
    }
}

void LineDrawing::generateSelectLine(const Row& cell, const Row& last) {
    cell.animal->line = board_.linesContainer.add<SelectLine>(last.center(), cell.center(), board_.cellSize);
}

void LineDrawing::stepBack() {
    Animal& fish = *chooseAnimal_.back()->animal;
    chooseAnimal_.pop_back();
    fish.stopAnimation();
    fish.removeBonused();
    fish.line.dispose();
}

void LineDrawing::showPreviews() {
    Blast::preview(board_, chooseAnimal_);
    countedFish_.preview(touchCount());
    const Row& head = *chooseAnimal_.back();
    if (const int combination = goal_.wantedCombination(head.animal->type); combination > 1) {
        changeCounter(fmt::format("{}/{}", touchCount(), combination), head);
    }
}

void LineDrawing::changeCounter(const std::string& text, const Row& cell) {
    counterContainer_.dispose();
    Sprite& badge = board_.animalsContainer.add<Sprite>();
    counterContainer_ = badge;
    badge.touchable = false;
    const double height = std::min(0.05 * screen_.stageHeight(), kTallestCounter * board_.cellSize);
    const Rect plate = addImageOfHeight(badge, textures().selectCounter, height).bounds();
    addHeavyText(badge, text, 0.4 * plate.height, kCounterText, plate);

    // Above the window's top row it would be cut off.
    const bool below = cell.posY == board_.currentBeginY();
    badge.place(cell.bounds().at(0.5, below ? 1 : 0), 0.5, below ? 0 : 1);
}

void LineDrawing::end() {
    if (touchCount() < kShortestLine) return selectedCancel();
    resolution_.touchEnded(chooseAnimal_);
    clear();
}

void LineDrawing::selectedCancel() {
    if (!isDrawing()) return;
    while (isDrawing()) stepBack();
    clear();
}

void LineDrawing::clear() {
    chooseAnimal_.clear();
    counterContainer_.dispose();
    Blast::deselectBonusAnimals(board_);
    countedFish_.preview(0);
}

}  // namespace quintara
