/*
 * Feeds submarines in by schedule and takes arrived ones out. An arrival scores at once, but
 * counts for the goal and the challenge only when its clearing calls back.
 */
#include "game/screens/level/Submarines.h"

namespace quintara {
namespace {

constexpr int kArrivalScore = 5000;

}  // namespace

bool Submarines::takeDueDrop() {
    if (file_.goal != GoalKind::Submarines) return false;
    const int used = limit_.movesUsed().value_or(limit_.secondsUsed());
    // With drops at 5 and 10 and 7 used, the first is due and the second stays on the schedule.
    const auto due = std::ranges::find_if(drops_, [used](int create) { return create <= used; });
    if (due == drops_.end()) return false;
    drops_.erase(due);
    return true;
}

bool Submarines::removeBathyscaphe() {
    if (file_.goal != GoalKind::Submarines) return false;
    const auto arrived = board_.where(
        [this](const Row& cell) { return cell.bathyscaphe && cell.posY == board_.currentEndY(); });
    if (arrived.empty()) return false;

    jellyfish_.medusaActivate = false;
    // Others in the bottom row wait for another call.
    scoring_.showRowScore(kArrivalScore, *arrived.front());
    clearing_.remove(*arrived.front()->bathyscaphe, [this] { onBathyscapheRemoved(); });
    return true;
}

void Submarines::onBathyscapheRemoved() {
    challenge_.count(Feat::SubmarineGone);
    jellyfish_.bathyscapheRemoved = true;
    goal_.advance(GoalKind::Submarines);
}

}  // namespace quintara
