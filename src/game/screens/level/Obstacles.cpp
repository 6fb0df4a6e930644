#include "game/screens/level/Obstacles.h"

namespace quintara {
namespace {

constexpr int kHitScore = 50;

}  // namespace

void Obstacles::clearOil(Dirt& oil) {
    clearing_.remove(oil, [this] {
        challenge_.count(Feat::OilGone);
        goal_.advance(GoalKind::Oil);
    });
}

void Obstacles::hitBlockers(const Row& cell) {
    Board::Cells reached = board_.besides(cell);
    std::ranges::copy(board_.where([](const Row& other) { return other.select; }),
                      std::back_inserter(reached));

    for (const Row* other : reached) hitCrab(*other);
    for (const Row* other : reached) hitSuperOil(*other);
    for (const Row* other : reached) hitJellyfish(*other);
}

void Obstacles::hitCrab(const Row& cell) {
    hit(cell, cell.doubleDirt, [this] {
        challenge_.count(Feat::CrabGone);
        board_.startCrabIdling(1);
    });
}

void Obstacles::hitSuperOil(const Row& cell) {
    hit(cell, cell.crab, [this] {
        goal_.advance(GoalKind::SuperOil);
        board_.startDDirtIdling(1);
    });
}

void Obstacles::hitJellyfish(const Row& cell) {
    hit(cell, cell.medusa, [this] {
        challenge_.count(Feat::JellyfishGone);
        jellyfish_.medusaActivate = false;
    });
}

void Obstacles::hit(const Row& cell, Blocker* blocker, std::function<void()> onGone) {
    if (!blocker) return;
    scoring_.showRowScore(kHitScore, cell);
    clearing_.remove(*blocker, std::move(onGone));
}

}  // namespace quintara
