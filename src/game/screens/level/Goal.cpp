/*
 * Turns what happens on the board into progress toward the goal in the level's file. Reports of
 * another kind or of an unwanted colour are dropped; the rest update the counters and end in
 * moveTo, which stores the progress in PlayState, moves the bar and declares the win.
 */
#include "game/screens/level/Goal.h"

#include "engine/core/Numbers.h"

namespace quintara {
namespace {

/// In the order of GoalKind.
constexpr std::array kGoalFlags{
    &PlayState::dirtTarget,
    &PlayState::crabTarget,
    &PlayState::scoreTarget,
    &PlayState::bathyscapheTarget,
    &PlayState::fishCombinationTarget,
    &PlayState::conchTarget,
    &PlayState::crownTarget,
    &PlayState::sharkTarget,
};

}  // namespace

Goal::Goal(Sprite& screen, const Hud& hud, const LevelFile& file, PlayState& state, Outcome& outcome)
    : file_(file),
      state_(state),
      outcome_(outcome),
      panel_(screen, hud, file),
      collected_(file.collect.size()) {
    // The goal's number picks the flag, so a new GoalKind needs its flag at the same place in the
    // table.
    state.*kGoalFlags[static_cast<std::size_t>(file.goal)] = true;
    state.needTargetCount = file.need;
    state.fishesTarget = panel_.fishesTarget;
    if (file.goal != GoalKind::Collect) state.targetCountTextfield = panel_.entries[0].counter;
}

void Goal::advance(GoalKind kind) {
    if (kind != file_.goal) return;
    panel_.entries[0].showCount(state_.currentTargetCount + 1, file_.need);
    moveTo(state_.currentTargetCount + 1);
}

void Goal::wearDown(GoalKind kind, int units, bool freed) {
    if (kind != file_.goal) return;
    // The counter shows whole fish while the bar moves by units, so a fish that is only partly
    // freed moves the bar alone.
    if (freed) panel_.entries[0].showCount(++freedFish_, file_.countedFish);
    moveTo(saturatingAdd(state_.currentTargetCount, units));
}

void Goal::collect(AnimalType colour, int length) {
    const auto index = findWanted(colour);
    if (!index) return;
    const LevelFile::Collect& wanted = file_.collect[*index];
    int& collected = collected_[*index];
    // With groups of 3, a line of 7 gives 7 / 3 = 2 groups. If 4 of 5 are already collected, only
    // 1 is taken and the surplus is lost.
    const int groups = std::min(length / wanted.combination, wanted.count - collected);
    collected += groups;

    const GoalPanel::Entry& entry = panel_.entries[*index];
    entry.showCount(collected, wanted.count);
    entry.tick->visible = collected == wanted.count;
    moveTo(state_.currentTargetCount + groups);
}

void Goal::catchUpWithScore() {
    if (file_.goal == GoalKind::Score) moveTo(state_.scoreCount);
}

int Goal::wantedCombination(AnimalType colour) const {
    const auto index = findWanted(colour);
    return index ? file_.collect[*index].combination : 0;
}

bool Goal::isMet() const {
    return (file_.goal == GoalKind::Score ? state_.scoreCount : state_.currentTargetCount) >= file_.need;
}

std::optional<std::size_t> Goal::findWanted(AnimalType colour) const {
    for (std::size_t i = 0; i < collected_.size(); ++i) {
        // A finished entry is skipped, so a second entry of the same colour would be filled after
        // the first.
        if (file_.collect[i].colour == colour && collected_[i] < file_.collect[i].count) return i;
    }
    return std::nullopt;
}

void Goal::moveTo(int progress) {
    state_.currentTargetCount = progress;
    // Rounded down so that 100 is not shown early: 199 of 200 gives 99.
    panel_.refreshTargetPercent(std::floor(100.0 * progress / file_.need));
    if (progress < file_.need) return;

    if (file_.goal != GoalKind::Collect) panel_.entries[0].tick->visible = true;
    // The pen declares its own win, once the last bar is in place.
    if (file_.goal != GoalKind::Grating) outcome_.win();
}

}  // namespace quintara
