#pragma once

#include "game/screens/level/GoalPanel.h"
#include "game/screens/level/Outcome.h"

namespace quintara {

/// Keeps the progress toward the level's one goal, and declares the win. The others tell it of everything
/// that could count; what belongs to another kind of goal is ignored.
class Goal {
public:
    Goal(Sprite& screen, const Hud& hud, const LevelFile& file, PlayState& state, Outcome& outcome);

    /// One more oil slick, super oil slick, submarine or bar of the grating.
    void advance(GoalKind kind);
    /// The counter of a captured or exotic fish has fallen by `units`, perhaps to its end.
    void wearDown(GoalKind kind, int units, bool freed);
    /// A resolved line of `length` fish, not counting those of its blast.
    void collect(AnimalType colour, int length);
    /// The score, as it stands, has been shown.
    void catchUpWithScore();

    /// How many fish of a colour make a group, while groups of it are still wanted; else 0.
    int wantedCombination(AnimalType colour) const;
    /// The groups collected, for each of the file's `collect`.
    const std::vector<int>& collected() const { return collected_; }
    /// True from the moment the win is certain, which on some goals is before it is declared.
    bool isMet() const;

private:
    /// The index in the file's `collect` of a colour that is still wanted.
    std::optional<std::size_t> findWanted(AnimalType colour) const;
    void moveTo(int progress);

    const LevelFile& file_;
    PlayState& state_;
    Outcome& outcome_;
    GoalPanel panel_;
    std::vector<int> collected_;
    int freedFish_ = 0;
};

}  // namespace quintara
