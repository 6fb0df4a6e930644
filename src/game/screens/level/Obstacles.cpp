/*
 * Hits blockers and clears oil, and books each removal. A hit scores at once and hands the piece
 * to the clearing, whose callback then tells the goal, the challenge or the jellyfish. Oil is
 * cleared without a score.
 */
#include "game/screens/level/Obstacles.h"

namespace quintara {
namespace {

constexpr int kHitScore = 50;

}  // namespace

void Obstacles::clearOil(Dirt& oil) {
    clearing_.remove(oil, [this] { onDirtDisappear(); });
}

void Obstacles::hitBlockers(const Row& cell) {
    // Duplicates are not dropped: a cell that is both beside the fish and selected stands in the
    // list twice, and each loop below visits it twice.
    Board::Cells reached = board_.besides(cell);
    std::ranges::copy(board_.where([](const Row& other) { return other.select; }),
                      std::back_inserter(reached));

    for (const Row* other : reached) hitCrab(*other);
    for (const Row* other : reached) hit(*other, other->crab, &Obstacles::onCrabDisappear);
    for (const Row* other : reached) hit(*other, other->medusa, &Obstacles::onMedusaDisappear);
}

void Obstacles::hitCrab(const Row& cell) {
    hit(cell, cell.doubleDirt, &Obstacles::onDoubleDirtDisappear);
}

void Obstacles::hit(const Row& cell, Blocker* blocker, void (Obstacles::*onGone)()) {
    if (!blocker) return;
    scoring_.showRowScore(kHitScore, cell);
    clearing_.remove(*blocker, [this, onGone] { (this->*onGone)(); });
}

void Obstacles::onDirtDisappear() {
    challenge_.count(Feat::OilGone);
    goal_.advance(GoalKind::Oil);
}

void Obstacles::onDoubleDirtDisappear() {
    challenge_.count(Feat::CrabGone);
    board_.startCrabIdling(1);
}

void Obstacles::onCrabDisappear() {
    goal_.advance(GoalKind::SuperOil);
    board_.startDDirtIdling(1);
}

void Obstacles::onMedusaDisappear() {
    challenge_.count(Feat::JellyfishGone);
    jellyfish_.medusaActivate = false;
}

}  // namespace quintara
