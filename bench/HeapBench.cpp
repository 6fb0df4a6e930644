// The heap of a game that is played and drawn for a long time.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "Frames.h"
#include "game/consts/Prefs.h"
#include "game/items/UITextures.h"
#include "game/tools/Bitmaps.h"
#include "harness/AquariumPlay.h"
#include "harness/AutoPlayer.h"
#include "harness/FlowPlay.h"
#include "harness/MapPlay.h"
#include "platform/testing/Offscreen.h"

namespace quintara {
namespace {

constexpr int kChangesOfScreen = 200;
constexpr int kChangesInALap = 4;
constexpr int kLaps = kChangesOfScreen / kChangesInALap;

/// All that the process has taken with malloc and not given back, the graphics driver's share included.
double heapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// The heap while there is nothing but the context and the atlas pages, as files and as a software driver
/// holds them.
double heapWithTexturesAlone() {
    Scene scene;
    std::vector<Texture> pages;
    for (int page = 1; page <= UITextures::kPages; ++page) {
        pages.push_back(*Texture::fromCompressed(*scene.test.package.read(Bitmaps::atlasFile(page))));
        scene.renderer.prepare(pages.back());
    }
    scene.draw();
    Offscreen::finish();
    return heapMegabytes();
}

class Laps {
public:
    Laps() {
        prepareProgress(game_, kLevelCount);
        stockTank(game_, 21, 7, 7);
        game_.start();
    }

    double peak = 0;

    /// Goes round the screens, each lap with another level, and answers the heap once the map is at rest.
    double run() {
        for (int lap = 1; lap <= kLaps; ++lap) {
            visitLevel(lap * kLevelCount / kLaps);
            FishesOrbanel& aquarium = enterAquarium(game_);
            watch();
            game_.tap(aquarium.playBtn);
            watch();
        }
        // Long enough for the renderer to forget the texts that are gone.
        for (int i = 0; i < 120; ++i) watch();
        game_.analytics.events = {};
        return heapMegabytes();
    }

private:
    void visitLevel(int level) {
        constexpr double kRefillSeconds = 3600;
        game_.background(kRefillSeconds);
        openPanel(game_, level);
        watch();
        pressPlay(game_);
        AutoPlayer(game_, Skill::Casual, level).move();
        watch();
        game_.main().showLevels();
        watch();
    }

    /// Draws half a second, at ten frames a second.
    void watch() {
        for (int frame = 0; frame < 5; ++frame) {
            game_.frame(0.1);
            game_.application().draw();
            Offscreen::finish();
            peak = std::max(peak, heapMegabytes());
        }
    }

    GameDriver game_;
};

/// `peak_MB` is the most that the heap ever held beyond the texture data, and should stay under 64.
/// `growth_MB` is what 200 changes of screen add, after as many have filled the caches; it includes the test
/// platform's record of the sounds played.
void heap(benchmark::State& state) {
    if (const auto bound = Offscreen::bind(Screen().width, Screen().height); !bound) {
        return state.SkipWithError(bound.error().c_str());
    }
    for ([[maybe_unused]] auto iteration : state) {
        const double textures = heapWithTexturesAlone();
        Laps laps;
        const double before = laps.run();
        state.counters["growth_MB"] = laps.run() - before;
        state.counters["peak_MB"] = laps.peak - textures;
        state.counters["textures_MB"] = textures;
    }
}
BENCHMARK(heap)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace quintara
