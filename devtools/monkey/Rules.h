#pragma once

#include <vector>

#include "harness/GameDriver.h"
#include "monkey/Tally.h"

namespace quintara {

/// What holds at every moment, whatever the player, the clock, the disk and the network do.
class Rules {
public:
    Rules(const GameDriver& game, Tally& tally) : game_(game), tally_(tally) {}

    /// Looks at the running game, and at the saved file if that was written since the last time. A broken
    /// rule throws std::runtime_error.
    void check();
    /// Also when it was not written, as after a failed attempt.
    void checkSavedFile();

private:
    struct Best {
        int stars = 0;
        int score = 0;
    };

    void checkLevels(const Xml& player);

    const GameDriver& game_;
    Tally& tally_;
    int renamesSeen_ = -1;
    std::vector<Best> bests_;  ///< As last saved.
};

}  // namespace quintara
