/*
 * Wears down the counters of captured and exotic fish in two steps: preview sets the wear on each
 * such fish in the window, and settle reads it back and commits it, so the preview must match the
 * line being settled. moveCrownFishes swaps the links of neighbouring fish and lets the pictures
 * follow.
 */
#include "game/screens/level/CountedFish.h"

#include "game/screens/level/Picking.h"

namespace quintara {
namespace {

constexpr int kBlastWear = 5;
constexpr int kFreedScore = 10000;
constexpr double kWanderSeconds = 0.4;

}  // namespace

void CountedFish::preview(int lineLength) const {
    for (const Row* cell : board_.where(&Row::holdsCountedFish)) {
        // Both can apply: a line of 6 that also catches the fish in its blast wears it by 6 + 5 =
        // 11.
        cell->animal->changeCounts((cell->animal->animated ? lineLength : 0) +
                                   (cell->select ? kBlastWear : 0));
    }
}

void CountedFish::settle(const Row& cell, int value) {
    Animal& fish = *cell.animal;
    // Taken before saveRealCount, since committing may clear the difference.
    const int wear = fish.getDiff();
    const bool freed = fish.saveRealCount() == 0;
    scoring_.showRowScore(value + (freed ? kFreedScore : 0), cell);
    if (freed) clearing_.removeFish(fish);

    // An exotic fish that has wandered into a shell is of both kinds.
    if (cell.conch) {
        if (freed) {
            clearing_.remove(*cell.conch);
            challenge_.count(Feat::CapturedFreed);
        }
        goal_.wearDown(GoalKind::Captured, wear, freed);
    }
    if (fish.crown) {
        if (freed) challenge_.count(Feat::ExoticCaught);
        goal_.wearDown(GoalKind::Exotic, wear, freed);
    }
}

double CountedFish::moveCrownFishes() const {
    if (!wandering_) return 0;
    for (Row* cell : board_.where([](const Row& other) { return other.animal && other.animal->crown; })) {
        Board::Cells partners = board_.besides(*cell);
        std::erase_if(partners, [](const Row* other) { return !other->animal; });
        if (partners.empty()) continue;

        Row* partner = pickRandom(partners);
        std::swap(cell->animal, partner->animal);
        for (Row* moved : {cell, partner}) board_.glide(*moved->animal, *moved, kWanderSeconds, Ease::Linear);
    }
    // The full time is answered even if no fish found a partner.
    return kWanderSeconds;
}

}  // namespace quintara
