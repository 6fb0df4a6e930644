#pragma once

#include "game/screens/level/Clearing.h"
#include "game/screens/level/Jellyfish.h"
#include "game/screens/level/Scoring.h"

namespace quintara {

/// Clears oil slicks and blockers (crabs, super oil slicks and jellyfish), and tells the goal and the
/// challenge of each one gone.
class Obstacles {
public:
    Obstacles(const Board& board, Clearing& clearing, Scoring& scoring, Goal& goal,
              ChallengeTracker& challenge, Jellyfish& jellyfish)
        : board_(board),
          clearing_(clearing),
          scoring_(scoring),
          goal_(goal),
          challenge_(challenge),
          jellyfish_(jellyfish) {}

    void clearOil(Dirt& oil);
    /// The work of one clearing fish: hits the blockers beside its cell and those in the path of the blast.
    /// A blocker scores for every hit.
    void hitBlockers(const Row& cell);
    void hitCrab(const Row& cell);

private:
    void hit(const Row& cell, Blocker* blocker, void (Obstacles::*onGone)());

    // Named, like the fields of a cell, with crabs and super oil crossed over.
    void onDirtDisappear();
    void onDoubleDirtDisappear();  ///< A crab.
    void onCrabDisappear();        ///< A super oil slick.
    void onMedusaDisappear();

    const Board& board_;
    Clearing& clearing_;
    Scoring& scoring_;
    Goal& goal_;
    ChallengeTracker& challenge_;
    Jellyfish& jellyfish_;
};

}  // namespace quintara
