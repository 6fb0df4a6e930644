/*
 * Plays a range of levels as one flat list of jobs, in which each job writes only its own slot,
 * then cuts the list into one vector per level.
 */
#include "autoplay/Batch.h"

#include <fmt/core.h>

#include <stdexcept>

#include "harness/Parallel.h"
#include "harness/Shared.h"

namespace quintara {

std::vector<std::vector<Trial>> Batch::run() const {
    const Shared<Trial> trials(static_cast<std::size_t>(lastLevel - firstLevel + 1) * plays);
    const bool allEnded = runInParallel(trials.items.size(), [&](std::size_t job) {
        constexpr std::uint64_t kSeedStride = 1'000'003;
        // With `firstLevel` 10 and 5 plays, job 7 is level 11, play 2.
        const int level = firstLevel + static_cast<int>(job / plays);
        const std::uint64_t play = job % plays;
        try {
            // Made from level and play, not from the job number, which shifts with the range.
            trials.items[job] = tryLevel(level, skill, (seed * kSeedStride + level) * kSeedStride + play);
            return true;
        } catch (const std::exception& error) {
            fmt::print(stderr, "level {}, play {}: {}\n", level, play + 1, error.what());
            return false;
        }
    });
    if (!allEnded) throw std::runtime_error("Not every play came to an end");

    std::vector<std::vector<Trial>> byLevel;
    for (auto from = trials.items.begin(); from != trials.items.end(); from += plays) {
        byLevel.emplace_back(from, from + plays);
    }
    return byLevel;
}

}  // namespace quintara
