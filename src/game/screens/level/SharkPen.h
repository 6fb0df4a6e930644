#pragma once

#include <deque>

#include "game/screens/level/ChallengeTracker.h"
#include "game/screens/level/Scoring.h"

namespace quintara {

/// On the grating goal: the nine cells in which the shark roams, and the 24 bars that close in on it, one
/// for every third rod taken. On any other goal there is no pen, and these functions do nothing.
class SharkPen {
public:
    SharkPen(const LevelFile& file, Board& board, Scoring& scoring, Goal& goal, ChallengeTracker& challenge,
             Outcome& outcome);

    /// Counts a resolved line toward the shark's next change of mood.
    void countMove();
    /// Counts the rod that a move takes from `cell`.
    void countRod(const Row& cell);
    /// Lets the shark swim to another cell that is still open, and answers the seconds that takes.
    double moveShark();

private:
    void changeGameFieldForShark(const Row& middle);
    void addCage(CagePos pos, const Row& row);
    void bonusedCageComplete(Bonused& token, Cage& bar);
    void sharkRemove();

    Board& board_;
    Scoring& scoring_;
    Goal& goal_;
    ChallengeTracker& challenge_;
    Outcome& outcome_;

    Shark* shark_ = nullptr;
    std::array<Row*, 9> pen_{};      ///< Row by row.
    Board::Cells sharkRows_;         ///< Those of them that are not yet barred.
    std::deque<Cage*> cagesVector_;  ///< The bars still to be earned, in building order.
    int animalCage_ = 0;             ///< Rods taken since the last bar.
    int movingCount_ = 0;
};

}  // namespace quintara
