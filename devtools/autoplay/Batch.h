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

    /// The trials of each level, played on all cores. Each play has a seed of its own, and goes the same way
    /// in any batch. Throws std::runtime_error if one fails.
    std::vector<std::vector<Trial>> run() const;
};

}  // namespace quintara
