/*
 * Leads the player through the steps of a lesson. showTutorial displays the step at
 * tutorialPhase_, and advance clears it and goes on to the next, driven by the start of play, a
 * resolved line or the step's own timer. A step with the Token cue is the exception: advance
 * leaves it unshown, and SuperFish shows it when its token lands on the cell that tokenTarget
 * gave. The lesson counts as active while tutorialMessage_ is set.
 */
#include "game/screens/level/Tutorial.h"

#include "game/screens/Look.h"
#include "game/screens/level/Hud.h"
#include "game/screens/level/MoveSearch.h"

namespace quintara {
namespace {

using Cue = LessonStep::Cue;

constexpr double kCoverAlpha = 0.5;
constexpr double kHandFadeSeconds = 0.3;
constexpr Color kMessageText = 0x004091;

}  // namespace

void Tutorial::onPlayPressed() {
    // The empty check comes first because step() indexes steps_ without a check of its own.
    if (!steps_.empty() && step().cue == Cue::Play) showTutorial();
}

void Tutorial::onPlayBegun() {
    // An active lesson here means that a Play step has been showing since the button was pressed;
    // the start of play completes it. Otherwise the first step is shown now.
    if (tutorialActive()) return advance();
    showTutorial();
    endIfStuck();
}

void Tutorial::onLineResolved() {
    if (tutorialActive()) advance();
}

Row* Tutorial::tokenTarget() const {
    if (!tutorialActive() || step().cue != Cue::Token) return nullptr;
    // If the cell has lost its plain fish, null lets the token go to a random fish instead.
    return firstOpenCell().holdsPlainFish() ? &firstOpenCell() : nullptr;
}

void Tutorial::showTutorial() {
    playSFX("tutorial");
    if (tutorialPhase_ >= steps_.size()) return;

    closeAllRows();
    // The panel is built once and kept between steps; only its text changes.
    if (!panel_) showFishTutorial();
    tutorialMessage_->text = step().message;
    if (!step().hand.empty()) showHandAnimation();
    // A step with 0 seconds gets no timer and stays until something else calls advance.
    if (step().seconds > 0) board_.tweens().after(*closedContainer_, step().seconds, [this] { advance(); });
}

void Tutorial::endIfStuck() {
    if (!closedContainer_ || step().open.empty()) return;
    // Only the uncovered cells are searched, since the player is held to them. Without a line
    // there the step could not be completed, so the lesson ends.
    if (!holdsLine(board_.where([this](const Row& cell) { return !covers(cell); }))) tutorialEnd();
}

bool Tutorial::covers(const Row& cell) const {
    return closedContainer_ && std::ranges::count(step().open, LessonStep::Spot{cell.posX, cell.posY}) == 0;
}

Row& Tutorial::firstOpenCell() const {
    // Needs a step with at least one open cell, and that cell must exist on the board.
    const auto [column, row] = step().open.front();
    return *board_.findRowInAllRows(column, row);
}

void Tutorial::advance() {
    closedContainer_.dispose();
    tutorialHand_.dispose();
    // With three steps, the call that raises the index from 2 to 3 ends the lesson. step() must
    // not be used after that, as the index is then past the end.
    if (++tutorialPhase_ == steps_.size()) return tutorialEnd();
    if (step().cue != Cue::Token) showTutorial();
}

void Tutorial::closeAllRows() {
    closedContainer_.dispose();
    // Must be set before the loop: covers() answers false for every cell while closedContainer_ is
    // null, and no cover would be laid.
    closedContainer_ = board_.gameFieldContainer.add<Sprite>();
    // The covers meet in the gaps between the cells, which would otherwise show as a bright grid.
    const double side = kPitch * board_.cellSize;
    for (const Row* cell : board_.allRowsVector()) {
        if (!covers(*cell)) continue;
        auto& cover = closedContainer_->add<Quad>(side, side, 0x000000);
        cover.centerOn(cell->center());
        cover.alpha = kCoverAlpha;
    }
}

void Tutorial::showFishTutorial() {
    // On the screen, not on the board, so that it stands still while the board scrolls.
    panel_ = screen_.add<Sprite>();
    panel_->touchable = false;
    Image& bubble = addImageOfHeight(*panel_, textures().tutorialMessageBg, 1.5 * board_.cellSize);
    bubble.place(board_.scrollContainer.bounds().at(0.5, 0) + Point{0, board_.cellSize / 2}, 0.5, 0);
    const Rect place = bubble.bounds();

    Image& teacher = addImageOfHeight(*panel_, textures().tutorialFish, 0.9 * place.height);
    teacher.place(place.at(0, 1), 0.85, 0.65);
    // The longest messages shrink to fit.
    tutorialMessage_ =
        addHeavyText(*panel_, "", 0.21 * place.height, kMessageText, place.part(0.125, 0.11, 0.825, 0.76));
}

void Tutorial::showHandAnimation() {
    tutorialHand_.dispose();
    tutorialHand_ = addImageOfHeight(board_.gameFieldContainer, textures().tutorialHand, board_.cellSize);
    tutorialHand_->touchable = false;
    tutorialHand_->setPosition(firstOpenCell().position() + step().handStart * board_.cellSize);
    board_.tweens()
        .from(*tutorialHand_, kHandFadeSeconds, {.alpha = 0})
        .ease(Ease::Linear)
        .onComplete([this] { animHand(0); });
}

// Each stroke starts the next when it completes. For two strokes the calls run 0, 1, 2, and the
// last one fades the hand out and has showHandAnimation start over with a new hand, so the motion
// loops.
void Tutorial::animHand(std::size_t stroke) {
    Image& hand = *tutorialHand_;
    if (stroke == step().hand.size()) {
        board_.tweens().to(hand, kHandFadeSeconds, {.alpha = 0}).onComplete([this] { showHandAnimation(); });
        return;
    }
    const auto [by, seconds] = step().hand[stroke];
    // Measured from where the last stroke ended, in cells, so the strokes join into one path.
    const Point end = hand.position() + by * board_.cellSize;
    board_.tweens().to(hand, seconds, {.x = end.x, .y = end.y}).ease(Ease::Linear).onComplete([this, stroke] {
        animHand(stroke + 1);
    });
}

void Tutorial::tutorialEnd() {
    closedContainer_.dispose();
    tutorialHand_.dispose();
    panel_.dispose();
}

}  // namespace quintara
