#pragma once

#include "harness/GameDriver.h"
#include "harness/LineChooser.h"

namespace quintara {

/// Plays a level by touches, seeing only what a player sees. It thinks before each move and takes time to
/// draw, uses no boosters, and declines to continue.
class AutoPlayer {
public:
    enum class Ending {
        Won,
        Lost,
        Stuck,  ///< The game offered neither a move nor a result.
    };

    static constexpr double kThinkSeconds = 2;
    static constexpr double kSecondsPerFish = 0.1;

    AutoPlayer(GameDriver& game, Skill skill, std::uint64_t seed) : game_(game), chooser_(skill, seed) {}

    /// Thinks, and draws one line if the board then takes one. Answers whether it did. A level must be shown.
    bool move();
    /// From any moment after PLAY, plays until the result panel has been built, which records a win.
    Ending playToResult();

private:
    bool isPlaying() const;

    GameDriver& game_;
    LineChooser chooser_;
};

/// Starts the game as a player who has just reached a level, and taps its icon and PLAY.
void beginFirstPlay(GameDriver& game, int level);

/// How one play of a level went.
struct Trial {
    AutoPlayer::Ending ending = AutoPlayer::Ending::Stuck;
    int score = 0;
    int stars = 0;
    int spare = 0;  ///< Moves or seconds left at a win.
    bool challengeDone = false;
};

/// Plays a level for the first time, in a game of its own, so that nothing but the arguments decides how it
/// goes. No other game may be running.
Trial tryLevel(int level, Skill skill, std::uint64_t seed);

}  // namespace quintara
