/*
 * Runs the jellyfish's turn: picks one that has prey beside it, swaps that fish for a new
 * jellyfish and checks for a loss when the newcomer arrives. A booster's counters or an arrived
 * submarine can hold the spread back. Both ways of losing are passed over once the goal is met.
 */
#include "game/screens/level/Jellyfish.h"

#include "game/screens/level/MoveSearch.h"
#include "game/screens/level/Picking.h"

namespace quintara {
namespace {

constexpr double kWindUpSeconds = 0.5;
constexpr double kSwimSeconds = 0.4;
constexpr double kEatSeconds = 0.35;
constexpr double kCalmDownSeconds = 0.5;
constexpr int kStoppedMoves = 3;

bool holdsJellyfish(const Row& cell) {
    return cell.medusa;
}

}  // namespace

double Jellyfish::moveMedusa() {
    // Reading the submarine's flag also clears it, so it costs one attempt. While medusaActivate
    // is false the flag is not read and waits for a later attempt.
    if (!medusaActivate || std::exchange(bathyscapheRemoved, false)) return 0;
    const auto candidates =
        board_.where([this](const Row& cell) { return cell.medusa && checkCanClonedMeduse(cell); });
    if (candidates.empty()) return 0;

    const Row& from = *pickRandom(candidates);
    // Not null, because the candidates were filtered by the same check and nothing has changed
    // since.
    spread(from, *checkCanClonedMeduse(from));
    return kWindUpSeconds + kSwimSeconds;
}

Row* Jellyfish::checkCanClonedMeduse(const Row& row) const {
    for (Row* cell : board_.besides(row)) {
        if (cell->holdsPlainFish() && cell->animal->type != AnimalType::CAGE) return cell;
    }
    return nullptr;
}

void Jellyfish::spread(const Row& from, Row& to) {
    // The fish leaves the cell at once and only its picture lingers, so nothing else can get hold of it.
    Animal& prey = *std::exchange(to.animal, nullptr);
    // The fade starts with the swim and ends at 0.5 + 0.35 = 0.85 seconds, just before the clone
    // arrives at 0.9.
    board_.tweens().to(prey, kEatSeconds, {.alpha = 0}).delay(kWindUpSeconds).onComplete([&prey] {
        prey.dispose();
    });

    auto& clone = board_.create<Medusa>(board_.animalsContainer, to);
    to.medusa = clone;
    clone.idling();
    board_.tweens()
        .from(clone, kSwimSeconds, {.x = from.x, .y = from.y})
        .delay(kWindUpSeconds)
        .ease(Ease::Linear)
        .onComplete([this, &clone] {
            checkMedusaGameOver();
            board_.tweens().after(clone, kCalmDownSeconds, [&clone] { clone.removeIdling(); });
        });
}

void Jellyfish::checkMedusaGameOver() {
    const auto topRow = board_.currentRowsVector().first(kColumns);
    const bool filled = std::ranges::all_of(topRow, [](const Row* cell) { return holdsJellyfish(*cell); });
    if (filled && !goal_.isMet()) outcome_.showOhNo();
}

void Jellyfish::checkChoked() {
    // With no jellyfish on the board, a lack of lines is not counted as a loss here.
    if (goal_.isMet() || board_.where(holdsJellyfish).empty()) return;
    if (!holdsLine(board_.where([](const Row& cell) { return cell.animal; }))) outcome_.showOhNo();
}

void Jellyfish::stop() {
    for (const Row* cell : board_.where(holdsJellyfish)) cell->medusa->showBoosterCounter(kStoppedMoves);
}

void Jellyfish::countStoppedMove() {
    for (const Row* cell : board_.where(holdsJellyfish)) {
        TextField* counter = cell->medusa->boosterCounterText;
        if (!counter) return;
        // Cleared before the counter is checked, so the move that brings it to 0 still holds the
        // jellyfish back.
        medusaActivate = false;
        counter->setNumber(counter->number() + 1);
        if (counter->number() == 0) cell->medusa->removeBoosterCounter();
    }
}

}  // namespace quintara
