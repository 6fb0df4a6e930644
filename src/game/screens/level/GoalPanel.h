#pragma once

#include "game/screens/level/Hud.h"
#include "game/screens/level/LevelFile.h"

namespace quintara {

/// Shows the goal: its picture with a counter and a tick, or one such entry for each colour to collect,
/// and the bar with the percentage on the board's frame.
class GoalPanel {
public:
    struct Entry {
        TextField* counter;
        Image* tick;

        void showCount(int count, int of) const;
    };

    GoalPanel(Sprite& screen, const Hud& hud, const LevelFile& file);

    std::vector<Entry> entries;      ///< One, or those of the file's `collect` in its order.
    Sprite* fishesTarget = nullptr;  ///< Holds the entries of the collect goal.

    /// Moves the bar and its text there. Only the text goes beyond 100.
    void refreshTargetPercent(double percent);

private:
    void addSingleEntry(const LevelFile& file);
    void addCollectEntries(const LevelFile& file);
    void showPercent(double percent);

    Sprite& screen_;
    Rect targetBg_;
    Sprite& targetPercBar_;
    double targetPercBarWidth_;
    TextField& percentText_;
    double shownPercent_ = 0;
    Handle filling_;
};

}  // namespace quintara
