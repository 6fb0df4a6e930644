/*
 * Gathers error texts under a mutex, equal ones once, and shares numbered jobs among threads. A
 * job that throws is noted and the others go on, so throwIfAny belongs after the work.
 */
#include "support/Problems.h"

#include <atomic>
#include <thread>

#include "support/Files.h"

namespace quintara::packer {

void Problems::add(std::string text) {
    const std::scoped_lock lock(mutex_);
    texts_.insert(std::move(text));
}

void Problems::attempt(const std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception& error) {
        add(error.what());
    }
}

void Problems::attemptEach(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may give 0. The threads join when this vector is destroyed, which
    // happens before `next` goes.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            // The atomic increment gives each index to one worker.
            for (std::size_t index = next++; index < count; index = next++) attempt([&] { job(index); });
        });
    }
}

void Problems::throwIfAny() const {
    const std::scoped_lock lock(mutex_);
    if (!texts_.empty()) fail("{}", fmt::join(texts_, "\n"));
}

}  // namespace quintara::packer
