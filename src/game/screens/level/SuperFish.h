#pragma once

#include "game/screens/level/ChallengeTracker.h"
#include "game/screens/level/Tutorial.h"

namespace quintara {

/// The making of super fish: a long line earns tokens, which rise from their cells while the board refills
/// and then fly to fish that get a mark.
class SuperFish {
public:
    SuperFish(int level, Board& board, Tutorial& tutorial, ChallengeTracker& challenge)
        : level_(level), board_(board), tutorial_(tutorial), challenge_(challenge) {}

    /// Whether the fish that makes a line this long earns a token.
    bool earnsToken(int lineLength) const;
    /// Lets a token that was earned in `cell` rise, to wait for `addBonuses`.
    void releaseToken(const Row& cell);
    bool hasTokens() const { return !bonusedArray_.empty(); }
    /// Sends the waiting tokens to their fish, and answers the seconds to wait for them.
    double addBonuses();

    /// Sends the marks of the fish that the window has left behind to fish within it.
    void handOnMarks();

private:
    /// Tokens that find no fish vanish. False when none found one.
    bool scatter(const std::vector<Bonused*>& tokens);
    void fly(Bonused& token, const Row& cell, std::function<void(Animal&)> onArrival);
    void bonusAnimal(Animal& fish, BonusType type);

    int level_;
    Board& board_;
    Tutorial& tutorial_;
    ChallengeTracker& challenge_;
    std::vector<Bonused*> bonusedArray_;
};

}  // namespace quintara
