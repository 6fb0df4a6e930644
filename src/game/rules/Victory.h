#pragma once

#include "engine/io/Xml.h"

/// What a won level earns: stars by its score, their gems, an energy for three, the best score, the next
/// level, and the challenge.
namespace quintara::Victory {

constexpr int kMostStars = 3;

/// A won play, as it stood when its end-of-level bonus was over.
struct Play {
    int level = 0;
    int score = 0;
    Xml levelFile;              ///< For the scores that earn the stars.
    Xml challenge;              ///< The armed challenge, or null.
    bool challengeMet = false;  ///< During play; those that are judged at the win go by the rest.
    bool boosterUsed = false;
    bool crabsLeft = false;
    bool jellyfishLeft = false;
};

struct Prize {
    int stars = 0;  ///< Of this play.
    int gems = 0;
    bool beatEarlierBest = false;  ///< Never so for a level's first win.
    bool challengeDone = false;    ///< Its keys are then due.
};

/// Writes the win into the saved document, and saves once.
Prize record(const Play& play);

}  // namespace quintara::Victory
