/*
 * Carries out a finished line: the move is counted, the fish of line and blast are listed with
 * their values, then each is tallied for the challenge and taken. Counted fish are settled last,
 * and `afterMove` starts once all this is done.
 */
#include "game/screens/level/MoveResolution.h"

#include "game/tools/KestrinSounds.h"

namespace quintara {
namespace {

constexpr int kBaseValue = 200;
constexpr int kBoostedBaseValue = 250;
constexpr int kValueStep = 50;
constexpr int kFishPerStep = 3;
constexpr int kBlastScore = 50;
constexpr int kOilExtra = 500;
constexpr int kMarkExtra = 500;

constexpr double kCreateSoundSeconds = 0.3;

}  // namespace

void MoveResolution::touchEnded(const Board::Cells& line) const {
    const int baseValue = boosters.spendAddScore() ? kBoostedBaseValue : kBaseValue;
    countMove(line);
    playSFX("fish_dead");
    board.after(kCreateSoundSeconds, [] { playSFX("fish_create"); });

    // Listed in full before any fish is taken, because the list depends on `animated` and
    // `select`, which taking may change.
    const std::vector<Catch> catches = listCatches(line, baseValue);
    for (const Catch& caught : catches) {
        countForChallenge(caught);
        take(caught);
    }
    for (const Catch& caught : catches) {
        if (caught.cell->holdsCountedFish()) countedFish.settle(*caught.cell, caught.score);
    }
    afterMove.start();
}

void MoveResolution::countMove(const Board::Cells& line) const {
    tutorial.onLineResolved();
    limit.changeMoves();
    // Before the `count` calls for the single fish, which belong to this move.
    challenge.beginMove();
    jellyfish.countStoppedMove();
    pen.countMove();
    goal.collect(line.front()->animal->type, static_cast<int>(line.size()));
}

std::vector<MoveResolution::Catch> MoveResolution::listCatches(const Board::Cells& line,
                                                               int baseValue) const {
    std::vector<Catch> catches;
    const auto append = [&](const Row* cell) {
        // The value rises by 50 after every three fish: from a base of 200, the first three have
        // 200, the next three 250. Blast fish go on climbing in `positionValue` but score a flat
        // 50.
        const int value = baseValue + kValueStep * (static_cast<int>(catches.size()) / kFishPerStep);
        catches.push_back({cell, value, cell->animal->animated ? value : kBlastScore});
    };
    const auto isBlastOnly = [](const Row& cell) {
        // Fish of the line are animated, which keeps them from being listed twice.
        return cell.select && cell.animal && !cell.animal->animated;
    };
    std::ranges::for_each(line, append);
    std::ranges::for_each(board.where(isBlastOnly), append);
    return catches;
}

void MoveResolution::countForChallenge(const Catch& caught) const {
    const Animal& fish = *caught.cell->animal;
    challenge.count(Feat::FishInMove, fish.type);
    challenge.count(Feat::ValueInMove, fish.type, caught.positionValue);
    if (caught.cell->dirt) challenge.count(Feat::OilInMove);
    if (fish.bonus) challenge.count(Feat::SuperFishUsed);
}

void MoveResolution::take(const Catch& caught) const {
    const Row& cell = *caught.cell;
    Animal& fish = *cell.animal;
    if (fish.type == AnimalType::CAGE) pen.countRod(cell);
    if (fish.bonused) superFish.releaseToken(cell);
    fish.removeBonused();
    fish.line.dispose();

    // A counted fish stays in its cell here; `settle` gets its score afterwards.
    if (cell.holdsCountedFish()) {
        fish.stopAnimation();
    } else {
        clearing.removeFish(fish);
        // A fish worth 200 with a `bonus` on oil shows 200 + 500 + 500 = 1200. `fish` is still
        // read after `removeFish`, so the animal must outlive that call.
        scoring.showRowScore(caught.score + (cell.dirt ? kOilExtra : 0) + (fish.bonus ? kMarkExtra : 0),
                             cell);
    }
    if (cell.dirt) obstacles.clearOil(*cell.dirt);
    // Within a blast, only the fish that fire it clear what is beside them.
    if (!cell.select || fish.bonus) obstacles.hitBlockers(cell);
}

}  // namespace quintara
