// Collects what is wrong with the assets, so that one run names every culprit, and runs jobs on all cores.
#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace quintara::packer {

/// May be added to from several threads.
class Problems {
public:
    void add(std::string text);

    /// Runs a job, and notes what it throws.
    void attempt(const std::function<void()>& job);

    /// Attempts `job(0)` to `job(count - 1)` on all cores, and returns when all have ended.
    void attemptEach(std::size_t count, const std::function<void(std::size_t)>& job);

    /// Throws all that was noted, a line each and sorted, if there is anything.
    void throwIfAny() const;

private:
    mutable std::mutex mutex_;
    std::set<std::string> texts_;
};

}  // namespace quintara::packer
