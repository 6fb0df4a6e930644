/*
 * Turns long lines into marks on fish. A token that releaseToken lets rise waits in bonusedArray_
 * until addBonuses empties that list and sends the tokens off, either to the tutorial's cell or
 * through scatter to random plain fish. The mark itself is set only when the flight started by fly
 * ends. handOnMarks uses the same scatter for marks taken from fish above the window.
 */
#include "game/screens/level/SuperFish.h"

#include "game/screens/level/Picking.h"

namespace quintara {
namespace {

constexpr int kFirstLevelWithTokens = 3;
constexpr int kFishForFirstToken = 7;
constexpr int kFishForNextToken = 3;

constexpr double kRiseCells = 1.25;
constexpr double kRiseSeconds = 2;
constexpr double kFlightSeconds = 0.5;
// 0.2 seconds longer than the flight, so that the tokens have landed before the wait is over.
constexpr double kDeliverySeconds = 0.7;

}  // namespace

bool SuperFish::earnsToken(int lineLength) const {
    // Lengths 7, 10 and 13 earn a token, 8 and 9 do not. The lower bound is needed: a length of 4
    // gives -3 % 3, which is 0 as well.
    return level_ >= kFirstLevelWithTokens && lineLength >= kFishForFirstToken &&
           (lineLength - kFishForFirstToken) % kFishForNextToken == 0;
}

void SuperFish::releaseToken(const Row& cell) {
    Bonused& token = board_.addToken(cell);
    board_.tweens().to(token, kRiseSeconds, {.y = token.y - kRiseCells * board_.cellSize});
    bonusedArray_.push_back(&token);
}

double SuperFish::addBonuses() {
    // Emptied before anything flies, so that hasTokens() turns false at once and no token is sent
    // twice.
    const std::vector<Bonused*> tokens = std::exchange(bonusedArray_, {});
    const Row* lessonCell = tutorial_.tokenTarget();
    if (!lessonCell) return scatter(tokens) ? kDeliverySeconds : 0;

    // Needs at least one waiting token, as front() is undefined on an empty vector. The lesson
    // uses just the first token, and the others are disposed of below.
    fly(*tokens.front(), *lessonCell, [this](Animal& fish) {
        tutorial_.showTutorial();
        bonusAnimal(fish, BonusType::HORIZONTAL);
    });
    for (Bonused* spare : std::span(tokens).subspan(1)) spare->dispose();
    return kDeliverySeconds;
}

void SuperFish::handOnMarks() {
    std::vector<Bonused*> tokens;
    for (const Row* cell : board_.allRowsVector()) {
        if (cell->posY >= board_.currentBeginY() || !cell->animal || !cell->animal->bonus) continue;
        cell->animal->removeBonus();
        tokens.push_back(&board_.addToken(*cell));
    }
    scatter(tokens);
}

bool SuperFish::scatter(const std::vector<Bonused*>& tokens) {
    Board::Cells eligible = board_.where(&Row::holdsPlainFish);
    // Taken before the loop, which draws from the same pool.
    const bool anyEligible = !eligible.empty();
    for (Bonused* token : tokens) {
        if (eligible.empty()) {
            token->dispose();
            continue;
        }
        fly(*token, *takeRandom(eligible), [this](Animal& fish) {
            bonusAnimal(fish, pickRandom<BonusType>({BonusType::HORIZONTAL, BonusType::VERTICAL}));
        });
    }
    return anyEligible;
}

void SuperFish::fly(Bonused& token, const Row& cell, std::function<void(Animal&)> onArrival) {
    // A token may still be rising when it is sent off, and the old tween would pull its y against
    // the flight.
    board_.tweens().killTweensOf(token);
    board_.tweens()
        .to(token, kFlightSeconds, {.x = cell.center().x, .y = cell.center().y})
        .ease(Ease::Linear)
        .onComplete([&token, fish = cell.animal, onArrival = std::move(onArrival)] {
            token.dispose();
            // A blast of the end sequence may have taken the fish meanwhile.
            if (fish && !fish->isDisappearing()) onArrival(*fish);
        });
}

void SuperFish::bonusAnimal(Animal& fish, BonusType type) {
    challenge_.count(Feat::SuperFishMade);
    fish.addBonus(type, true);
}

}  // namespace quintara
