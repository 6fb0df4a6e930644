#pragma once

// Ways along the road of a level, by touches, on levels that one move decides.

#include <array>
#include <string>

#include "harness/BoardPlay.h"

namespace quintara {

/// A board of red fish, on which `makeMove` is always possible and scores `kMoveScore`. As it stands, that
/// move is the only one and wins it with one star.
struct ShortLevel {
    static constexpr int kMoveScore = 600;
    static constexpr int kOutOfReach = 900'000;

    int moves = 1;  ///< 0 for a time level.
    int time = 0;
    int levelScore = kMoveScore;  ///< 0 for another goal.
    std::array<int, 3> starScores = {kMoveScore, kOutOfReach, kOutOfReach + 1};
    std::vector<std::string> bottomRows = {};  ///< As in a Sketch, like `elements`.
    std::string elements = {};

    Sketch sketch() const;
};

/// A level for every goal but the score, with its name, that the one move loses.
std::vector<std::pair<std::string, ShortLevel>> unreachedGoals();

/// From the map to the level's pre-level panel, with the board built beneath it.
void openPanel(GameDriver& game, int level);
/// Taps PLAY, and waits until lines can be drawn.
void pressPlay(GameDriver& game);
/// Draws a line through the first three cells of the bottom row, as soon as that is possible.
void makeMove(GameDriver& game);

/// These wait until that screen has opened and come to rest.
void awaitOffer(GameDriver& game);
void awaitResult(GameDriver& game);
/// Waits for the offer, closes it, and waits for the result.
void declineOffer(GameDriver& game);
/// Waits for the chest's rewards popup and taps its OKAY.
void acceptChest(GameDriver& game);
/// Waits for the end of the key award and taps its OKAY.
void acceptKeys(GameDriver& game);

}  // namespace quintara
