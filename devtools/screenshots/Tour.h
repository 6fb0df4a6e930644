#pragma once

#include <functional>
#include <string>
#include <vector>

#include "harness/GameDriver.h"

namespace quintara {

/// Writes the current frame as "<tour>-<name>.png" into the folder of the size being toured.
using Shoot = std::function<void(const std::string& name)>;

/// One walk through part of the game, taking pictures on the way. A tour enrols by being defined at
/// namespace scope, and runs once for each screen size, on a game that is not yet started.
struct Tour {
    using Walk = void (*)(GameDriver& game, const Shoot& shoot);

    Tour(const char* tourName, Walk tourWalk) : name(tourName), walk(tourWalk) { all().push_back(this); }

    static std::vector<const Tour*>& all() {
        static std::vector<const Tour*> tours;
        return tours;
    }

    const char* name;
    Walk walk;
};

}  // namespace quintara
