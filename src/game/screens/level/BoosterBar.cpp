/*
 * Lays out the boosters and turns touches into their use. onTouch offers a finished tap to the
 * widgets first; moves, time and medusa work at once, while score, crab and shark are only armed.
 * An armed crab or shark booster then waits for a touch on a fitting piece, and an armed score
 * booster for a call of spendAddScore. Each use passes through spend, which also sets boosterUse
 * in the shared play state.
 */
#include "game/screens/level/BoosterBar.h"

#include "game/Main.h"
#include "game/items/Booster.h"
#include "game/items/MenuButtons.h"
#include "game/screens/flow/LevelBeginScreen.h"
#include "game/screens/level/MoveSearch.h"

namespace quintara {
namespace {

using enum BoosterType;

constexpr int kExtraMoves = 5;
constexpr int kExtraSeconds = 15;

/// Shows add-time in place of add-moves on a time level, and unlocks what the level has a use for.
void suitToLevel(const LevelFile& file, Booster& addMoves, Booster& addTime, Booster& crab, Booster& medusa,
                 Booster& shark) {
    addMoves.visible = file.isMovesLevel();
    addTime.visible = !file.isMovesLevel();
    if (file.has("crab")) crab.unlock();
    if (file.has("medusa")) medusa.unlock();
    if (file.has("shark") && file.goal != GoalKind::Oil && file.goal != GoalKind::SuperOil) shark.unlock();
}

}  // namespace

BoosterBar::BoosterBar(Sprite& screen, const Hud& hud, const LevelFile& file, PlayState& state,
                       const Board& board, Limit& limit, Obstacles& obstacles, Jellyfish& jellyfish)
    : file_(file), state_(state), board_(board), limit_(limit), obstacles_(obstacles), jellyfish_(jellyfish) {
    auto& bar = screen.add<Sprite>();
    addWidgets(bar);
    suitToLevel(file, widget(ADD_MOVES), widget(ADD_TIME), widget(CRAB), widget(MEDUSA), widget(SHARK));

    const Point foot = screen.stageRect().at(0.55, 1);
    // The bar is centred on 55% of the width. On a stage 1000 wide, a bar of 900 begins at 100; if
    // the pause button ends at 120, the bar shrinks to 810 and begins at 145.
    if (foot.x - bar.width() / 2 < hud.pauseBtn->bounds().right()) bar.setScale(0.9);
    bar.place(foot, 0.5, 1.05);
    top_ = bar.y;
}

void BoosterBar::addWidgets(Sprite& bar) {
    for (const BoosterType type : {ADD_MOVES, ADD_TIME, ADD_SCORE, CRAB, MEDUSA, SHARK}) {
        const double taken = bar.width();
        auto& booster = bar.add<Booster>(type);
        // Moves and time both stay at x 0, since suitToLevel shows just one of them. With widgets
        // 100 wide, the third stands at 105 and the fourth at 210.
        if (type != ADD_MOVES && type != ADD_TIME) booster.x = taken + 0.05 * booster.width();
        boosterArray_.push_back(&booster);
    }
}

void BoosterBar::setUpPanel(LevelBeginScreen& panel) const {
    suitToLevel(file_, *panel.addMovesBooster, *panel.addTimeBooster, *panel.crabBooster,
                *panel.medusaBooster, *panel.sharkBooster);
    panel.boosterContainer->visible = true;
}

void BoosterBar::refreshCounts() const {
    for (Booster* booster : boosterArray_) booster->refreshCount();
}

void BoosterBar::closeAllBoosterPopup() const {
    for (Booster* booster : boosterArray_) booster->closePopup();
}

bool BoosterBar::onTouch(const TouchEvent& event) {
    const bool tapped = event.phase == TouchPhase::Ended;
    if (tapped && onWidgetTouch(event)) return true;

    // Every phase of a touch on a fitting piece is claimed, so that it does not also serve the
    // level, but only its end does the work.
    if (const auto* crab = dynamic_cast<const Crab*>(event.target); crab && widget(CRAB).active) {
        if (tapped) removeCrab(*crab);
        return true;
    }
    auto* fish = dynamic_cast<Animal*>(event.target);
    // CAGE is the type that makeRod gives, so there is nothing to change in such a piece and its
    // touch is passed on.
    if (fish && fish->type != AnimalType::CAGE && widget(SHARK).active) {
        if (tapped) makeRod(*fish);
        return true;
    }
    return false;
}

bool BoosterBar::onWidgetTouch(const TouchEvent& event) {
    for (Booster* booster : boosterArray_) {
        if (!event.isOn(booster)) continue;
        if (booster->isLocked()) {
            booster->createPopup();
        } else if (event.isOn(booster->icon) && booster->count->number() > 0) {
            use(*booster);
        }
        // The widget keeps the tap even when nothing came of it, as with a count of 0.
        return true;
    }
    return false;
}

void BoosterBar::use(Booster& booster) {
    // Once the clock has reached 0, more time can no longer save the level.
    if (booster.type == ADD_TIME && limit_.left() == 0) return;

    playSFX("booster");
    switch (booster.type) {
    case ADD_MOVES: limit_.add(kExtraMoves); return spend(ADD_MOVES, "Add Moves");
    case ADD_TIME: limit_.add(kExtraSeconds); return spend(ADD_TIME, "Add Time");
    case MEDUSA: jellyfish_.stop(); return spend(MEDUSA, "Medusa booster");
    case ADD_SCORE:
    case CRAB:
    // A second tap disarms the booster at no cost; it is spent when a piece or a line uses it.
    case SHARK: return booster.active ? booster.deactivate() : booster.activate();
    }
}

bool BoosterBar::addScoreArmed() const {
    return widget(ADD_SCORE).active;
}

bool BoosterBar::spendAddScore() {
    if (!addScoreArmed()) return false;
    spend(ADD_SCORE, nullptr);
    return true;
}

void BoosterBar::removeCrab(const Crab& crab) {
    spend(CRAB, "Crab booster");
    jellyfish_.medusaActivate = false;
    obstacles_.hitCrab(board_.cellOf(crab));
}

void BoosterBar::makeRod(Animal& fish) {
    spend(SHARK, "Shark booster");
    fish.changeAnimal(AnimalType::CAGE);
    // The fish may have been part of the only line, and without a move the board would never change again.
    findMoves(board_);
}

void BoosterBar::spend(BoosterType type, const char* usedAs) {
    Booster& booster = widget(type);
    if (booster.active) booster.deactivate();
    booster.spend();
    state_.boosterUse = true;
    // Without a name the booster is still spent and noted in the play state; just the log entry is
    // left out.
    if (!usedAs) return;
    const Main& main = Main::root();
    main.logEvent("Booster Used", {{"LevelNumber", std::to_string(main.currentLevel)}, {"Type", usedAs}});
}

}  // namespace quintara
