#include "autoplay/Batch.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <span>
#include <stdexcept>

#include "harness/Shared.h"

namespace quintara {
namespace {

/// Takes plays off the common counter until none is left, and answers an exit status.
int work(const Batch& batch, std::span<Trial> trials, std::atomic<std::size_t>& next) {
    constexpr std::uint64_t kSeedStride = 1'000'003;
    for (std::size_t job = next++; job < trials.size(); job = next++) {
        const int level = batch.firstLevel + static_cast<int>(job / batch.plays);
        const std::uint64_t play = job % batch.plays;
        try {
            trials[job] =
                tryLevel(level, batch.skill, (batch.seed * kSeedStride + level) * kSeedStride + play);
        } catch (const std::exception& error) {
            fmt::print(stderr, "level {}, play {}: {}\n", level, play + 1, error.what());
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

}  // namespace

std::vector<std::vector<Trial>> Batch::run(unsigned processes) const {
    const Shared<Trial> trials(static_cast<std::size_t>(lastLevel - firstLevel + 1) * plays);
    const Shared<std::atomic<std::size_t>> next(1);

    bool failed = false;
    for (unsigned started = 0; started < processes && !failed; ++started) {
        const pid_t child = fork();
        if (child == 0) _exit(work(*this, trials.items, next.items[0]));
        failed = child < 0;
    }
    for (int status = 0; ::wait(&status) > 0;) failed |= status != 0;
    if (failed) throw std::runtime_error("Not every play came to an end");

    std::vector<std::vector<Trial>> byLevel;
    for (auto from = trials.items.begin(); from != trials.items.end(); from += plays) {
        byLevel.emplace_back(from, from + plays);
    }
    return byLevel;
}

}  // namespace quintara
