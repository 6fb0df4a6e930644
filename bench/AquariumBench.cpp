#include "Frames.h"
#include "harness/AquariumPlay.h"

namespace quintara {
namespace {

/// Every decoration and fifty fish, all of which have swum in.
void fillTank(GameDriver& game) {
    stockTank(game, 50, kItemsOfAKind, kItemsOfAKind);
    enterAquarium(game);
    game.wait(12);
}

void fullTankFrame(benchmark::State& state) {
    GameDriver game;
    fillTank(game);
    measureFrames(state, game.application());
}
BENCHMARK(fullTankFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void fullTankBatching(benchmark::State& state) {
    GameDriver game;
    fillTank(game);
    measureBatching(state, game.stage());
}
BENCHMARK(fullTankBatching)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quintara
