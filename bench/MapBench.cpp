// Building and scrolling the map.

#include <benchmark/benchmark.h>

#include "Frames.h"
#include "game/screens/map/Levels.h"
#include "harness/MapPlay.h"

namespace quintara {
namespace {

/// Half-way up, with won levels below and locks above.
void startMidGame(GameDriver& game) {
    prepareProgress(game, 70, 2);
    game.start();
}

/// From one map to the next, with the frame at whose end the old one is freed.
void buildMap(benchmark::State& state) {
    GameDriver game;
    startMidGame(game);
    for ([[maybe_unused]] auto iteration : state) {
        game.main().showLevels();
        game.frame();
    }
}
BENCHMARK(buildMap)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A new map up to the last pixel of its first frame.
void buildAndDrawMap(benchmark::State& state) {
    GameDriver game;
    startMidGame(game);
    measureFrames(state, [&] {
        game.main().showLevels();
        game.frame();
        game.application().draw();
    });
}
BENCHMARK(buildAndDrawMap)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A frame of a finger that sweeps the whole map, up and down, at two screens a second.
void scrollMap(benchmark::State& state) {
    GameDriver game;
    startMidGame(game);
    const ScrollContainer& window = *game.main().levelsScreen->scrollContainer;
    double step = 2 * game.stage().stageHeight() * GameDriver::kFrameSeconds;
    Point finger = game.stage().localBounds().center();
    game.press(finger);
    measureFrames(state, [&] {
        const double before = window.scrollPosition();
        finger.y += step;
        game.moveTo(finger);
        if (window.scrollPosition() == before && (step > 0) == (before == 0)) step = -step;
        game.frame();
        game.application().draw();
    });
}
BENCHMARK(scrollMap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

}  // namespace
}  // namespace quintara
