// A full board with all its animations running, and whole plays without drawing.

#include <benchmark/benchmark.h>

#include "Frames.h"
#include "game/items/board/Row.h"
#include "harness/BoardPlay.h"

namespace quintara {
namespace {

/// Every cell taken, pieces of many kinds, three super fish, and a long line under the finger. Every other
/// fish idles: still and idle pictures lie on different pages, so that is the hardest case to batch.
void startBusyBoard(GameDriver& game) {
    playSketch(game,
               {{"rrrrrrr", "rrrrrrr", "ypgbypg", "cbRgbpc", "yOpCbUe", "#gyRpb#", "RbcOyCR", "gRypgRb"},
                {},
                "",
                99});
    drawLine(game, snake(0, 13));
    awaitInput(game);
    game.wait(2);
    for (const Row* cell : game.main().gameScreen->allRowsVector) {
        if (cell->animal && (cell->posX + cell->posY) % 2 == 0) cell->animal->idling();
    }
    traceLine(game, snake(0, 10));
}

void advanceAndBatchBoard(benchmark::State& state) {
    GameDriver game;
    startBusyBoard(game);
    Renderer renderer;
    std::size_t drawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        game.frame();
        renderer.batch(game.stage());
        drawCalls = std::max<std::size_t>(drawCalls, renderer.statistics().drawCalls);
    }
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
    state.counters["quads"] = static_cast<double>(renderer.statistics().quads);
}
BENCHMARK(advanceAndBatchBoard)->Unit(benchmark::kMillisecond);

void drawBoard(benchmark::State& state) {
    GameDriver game;
    startBusyBoard(game);
    measureFrames(state, game.application());
}
BENCHMARK(drawBoard)->Unit(benchmark::kMillisecond)->UseRealTime();

/// From PLAY through ten long moves and the fishing time. `x_real_time` is game time by time taken.
void playWithoutDrawing(benchmark::State& state) {
    GameDriver game;
    game.start();
    const double start = game.device.unixSeconds;
    for ([[maybe_unused]] auto iteration : state) {
        playSketch(
            game,
            {std::vector<std::string>(kWindowRows, "rrrrrrr"), {}, "<redFish count='10' combination='10'/>"});
        while (!game.main().gameScreen->successComplete) {
            awaitInput(game);
            drawLine(game, snake(5, 10));
        }
        game.waitUntil([&]() -> bool { return game.main().gameResultScreen; });
    }
    state.counters["x_real_time"] = {game.device.unixSeconds - start, benchmark::Counter::kIsRate};
}
BENCHMARK(playWithoutDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quintara
