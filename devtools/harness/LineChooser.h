#pragma once

#include <cstdint>
#include <vector>

#include "game/screens/level/PlayView.h"
#include "platform/Random.h"

namespace quintara {

enum class Skill {
    Casual,  ///< Takes one of the longer lines at random.
    Good,    ///< Also works toward the goal.
};

/// The automatic player's head: picks the next line from what is on the screen. Like a person it traces
/// some lines by eye and does not think past the move. The levels are balanced against it, so a change here
/// changes what their figures mean.
class LineChooser {
public:
    /// Indices into `PlayView::cells`, in drawing order.
    using Line = std::vector<int>;

    /// It has chance of its own, and leaves the game's alone.
    LineChooser(Skill skill, std::uint64_t seed) : skill_(skill), random_(seed) {}

    /// Empty when the uncovered fish offer no line.
    Line choose(const PlayView& view);

private:
    std::vector<Line> traceLines(const PlayView& view);
    Line traceFrom(const PlayView& view, int start);
    Line oneOfTheLonger(std::vector<Line> lines, double shareOfLongest);

    Skill skill_;
    Random random_;
};

}  // namespace quintara
