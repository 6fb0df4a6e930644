#pragma once

#include <cstddef>
#include <functional>

namespace quintara {

/// Does the jobs 0 to `count` − 1 on all cores, and answers whether each of them answered true. A process
/// holds one game, so the jobs are shared out among child processes; results come back in a Shared array.
/// Call it before this process has started a game or drawn anything.
bool runInParallel(std::size_t count, const std::function<bool(std::size_t job)>& work);

}  // namespace quintara
