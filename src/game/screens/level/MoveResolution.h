#pragma once

#include "game/screens/level/AfterMove.h"
#include "game/screens/level/BoosterBar.h"

namespace quintara {

/// Turns a finished line into a move, all in one go: counts it, and takes and scores the fish of the line and
/// of its blast, with all that lies under and beside them. It keeps nothing from one move to the next.
struct MoveResolution {
    /// `line` is long enough, and its blast and its counters are still being previewed.
    void touchEnded(const Board::Cells& line) const;

    Board& board;
    Limit& limit;
    Goal& goal;
    Scoring& scoring;
    ChallengeTracker& challenge;
    Clearing& clearing;
    Obstacles& obstacles;
    Jellyfish& jellyfish;
    CountedFish& countedFish;
    SharkPen& pen;
    SuperFish& superFish;
    Tutorial& tutorial;
    BoosterBar& boosters;
    AfterMove& afterMove;

private:
    /// One fish of the move.
    struct Catch {
        const Row* cell;
        int positionValue;
        int score;  ///< Before any extras.
    };

    void countMove(const Board::Cells& line) const;
    std::vector<Catch> listCatches(const Board::Cells& line, int baseValue) const;
    void countForChallenge(const Catch& caught) const;
    void take(const Catch& caught) const;
};

}  // namespace quintara
