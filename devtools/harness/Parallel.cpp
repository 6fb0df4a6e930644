/*
 * Forks up to one child per core; they draw job numbers from a counter in shared memory, so a
 * quick child simply takes more of them, and the parent combines their exit codes.
 */
#include "harness/Parallel.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

#include "harness/Shared.h"

namespace quintara {

bool runInParallel(std::size_t count, const std::function<bool(std::size_t)>& work) {
    const Shared<std::atomic<std::size_t>> shared(1);
    std::atomic<std::size_t>& next = shared.items[0];

    bool succeeded = true;
    for (unsigned cores = std::max(1U, std::thread::hardware_concurrency()); cores > 0 && succeeded;
         --cores) {
        const pid_t child = fork();
        if (child == 0) {
            for (std::size_t job = next++; job < count; job = next++) succeeded &= work(job);
            // _exit keeps the child from running the exit handlers and static destructors it
            // inherited.
            _exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        succeeded = child > 0;
    }
    for (int status = 0; ::wait(&status) > 0;) succeeded &= status == 0;
    return succeeded;
}

}  // namespace quintara
