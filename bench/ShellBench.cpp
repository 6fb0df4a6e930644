// Saving and starting up.

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "Frames.h"
#include "game/consts/Prefs.h"
#include "game/items/UITextures.h"
#include "game/tools/Bitmaps.h"
#include "harness/GameDriver.h"
#include "platform/testing/Offscreen.h"

namespace quintara {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

double secondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return Seconds(Clock::now() - start).count();
}

void makeContext() {
    const Screen screen;
    Offscreen::loseContext();
    (void)Offscreen::bind(screen.width, screen.height);
}

/// What no start-up can go below: the context, and the pages handed to the GPU from memory.
double bareSeconds() {
    Scene scene;
    std::vector<Texture> pages;
    for (int page = 1; page <= UITextures::kPages; ++page) {
        pages.push_back(*Texture::fromCompressed(*scene.test.package.read(Bitmaps::atlasFile(page))));
        scene.renderer.prepare(pages.back());
    }
    return secondsOf([&] {
        makeContext();
        scene.draw();
        Offscreen::finish();
    });
}

/// Runs frames as the desktop does, on the real clock, until the splash is gone.
void runUntilReady(Orbanel& game) {
    constexpr Seconds kFrame(1.0 / 60);
    for (auto last = Clock::now(); !game.isReady();) {
        const auto now = Clock::now();
        game.advance(std::min(Seconds(now - last).count(), 0.1));
        game.draw();
        Offscreen::finish();
        last = now;
        std::this_thread::sleep_until(now + kFrame);
    }
}

/// The whole document, printed and written. The test platform leaves the sync out.
void save(benchmark::State& state) {
    GameDriver game;
    game.start();
    for ([[maybe_unused]] auto iteration : state) Prefs::save();
}
BENCHMARK(save)->Unit(benchmark::kMillisecond)->UseRealTime();

/// `floors` is the time as a multiple of the fixed waits, the context and the bare upload together.
void startUp(benchmark::State& state) {
    const bool firstRun = state.range(0) != 0;
    const double fixedWaits = 0.25 + (firstRun ? 0.3 : 0) + 1 + 2;
    for ([[maybe_unused]] auto iteration : state) {
        const double floor = fixedWaits + bareSeconds();
        GameDriver game;
        if (!firstRun) game.editSave([](const Xml&) {});
        const double seconds = secondsOf([&] {
            makeContext();
            game.launch();
            runUntilReady(game.application());
        });
        state.SetIterationTime(seconds);
        state.counters["floors"] = seconds / floor;
    }
}
BENCHMARK(startUp)
    ->ArgName("first_run")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
}  // namespace quintara
