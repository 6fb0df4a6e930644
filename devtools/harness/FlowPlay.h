#pragma once

// Ways along the road of a level, by touches, on levels that one move decides.

#include <array>
#include <string>

#include "harness/GameDriver.h"

namespace quintara {

/// A board of red fish, on which `makeMove` is always possible and scores `kMoveScore`. As it stands, that
/// move is the only one and wins it with one star.
struct ShortLevel {
    static constexpr int kMoveScore = 600;
    static constexpr int kOutOfReach = 900'000;

    int moves = 1;  ///< 0 for a time level.
    int time = 0;
    int levelScore = kMoveScore;  ///< 0 when `elements` give the goal.
    std::array<int, 3> starScores = {kMoveScore, kOutOfReach, kOutOfReach + 1};
    std::string elements;  ///< As in a level's file.

    /// Makes it the stored file of a level of a game that is installed.
    void store(GameDriver& game, int level) const;
};

/// The name and the elements of every goal but the score, set so that one move does not reach it.
inline constexpr std::pair<const char*, const char*> kUnreachedGoals[] = {
    {"oil", R"(<dirt posX="0" posY="7"/><dirt posX="5" posY="5"/>)"},
    {"super-oil", R"(<doubleDirt posX="5" posY="5"/>)"},
    {"captured", R"(<fish posX="5" posY="5" conch="9"/>)"},
    {"grating", R"(<shark posX="4" posY="3"/><fish posX="0" posY="7"/><fish posX="1" posY="7"/><fish posX="2" posY="7"/>)"},
    {"submarines", R"(<bathyscaphe posX="5" posY="1" name="0"/>)"},
    {"exotic", R"(<fish posX="5" posY="5" crown="9"/>)"},
    {"collect", R"(<redFish count="20" combination="1"/><blueFish count="5" combination="4"/><yellowFish count="12" combination="1"/>)"},
};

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
