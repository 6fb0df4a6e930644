#pragma once

// Choosing among candidates, each equally likely. The list must not be empty.

#include <vector>

#include "game/tools/Services.h"
#include "platform/Random.h"

namespace quintara {

template <class T>
T pickRandom(const std::vector<T>& candidates) {
    return candidates[chance().index(candidates.size())];
}

/// Also takes the one chosen out of the list.
template <class T>
T takeRandom(std::vector<T>& candidates) {
    const auto chosen = candidates.begin() + static_cast<std::ptrdiff_t>(chance().index(candidates.size()));
    T taken = *chosen;
    candidates.erase(chosen);
    return taken;
}

}  // namespace quintara
