#pragma once

#include <cstdint>
#include <vector>

#include "game/consts/Prefs.h"
#include "harness/AutoPlayer.h"

namespace quintara {

/// So many plays of each of a range of levels.
struct Batch {
    int firstLevel = 1;
    int lastLevel = kLevelCount;
    int plays = 1;
    std::uint64_t seed = 1;
    Skill skill = Skill::Good;

    /// The trials of each level. A process holds one game, so the plays are shared out among child processes;
    /// each play has a seed of its own, and goes the same way in any batch and in any process.
    /// Throws std::runtime_error if a child fails.
    std::vector<std::vector<Trial>> run(unsigned processes) const;
};

}  // namespace quintara
