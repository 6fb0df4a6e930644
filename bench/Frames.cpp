/*
 * Times frames until their drawing has finished, and relates the median to that of a fixed
 * baseline scene timed before and after in the same run. Baseline and measured frames share one
 * framebuffer binding, so each binds its own size before it draws. Batching is timed separately,
 * without drawing. Both kinds of measurement warm up first and read the thread's allocation count
 * only around the measured loop.
 */
#include "Frames.h"

#include <chrono>

#include "Allocations.h"
#include "engine/display/Image.h"
#include "platform/testing/Offscreen.h"

namespace quintara {
namespace {

constexpr int kFramesPerSecond = 60;

double secondsFor(const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    // Drawing calls can return before the pixels are done, so the clock is read only after this
    // wait.
    Offscreen::finish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    // For an even count this is the upper of the two middle values: of 120 times, the 61st
    // smallest. There must be at least one value.
    return values[values.size() / 2];
}

/// The times of a second's worth of baseline frames, added to `times`.
void timeBaseline(std::vector<double>& times) {
    if (!Offscreen::bind(Screen().width, Screen().height)) return;
    Scene scene;
    buildBaseline(scene);
    for (int i = 0; i < kFramesPerSecond; ++i) times.push_back(secondsFor([&] { scene.draw(); }));
}

benchmark::Counter perIteration(std::size_t total) {
    return {static_cast<double>(total), benchmark::Counter::kAvgIterations};
}

}  // namespace

void measureFrames(benchmark::State& state, const std::function<void()>& frame, const Screen& screen) {
    // Before and after, in case the machine's load changes meanwhile.
    std::vector<double> baselineTimes;
    timeBaseline(baselineTimes);
    if (const auto bound = Offscreen::bind(screen.width, screen.height); !bound) {
        return state.SkipWithError(bound.error().c_str());
    }
    // These times are thrown away; what the first frames allocate stays out of the count below.
    for (int i = 0; i < kFramesPerSecond; ++i) secondsFor(frame);

    std::vector<double> times;
    // Growing the vector inside the loop would call `operator new` on this thread and be counted
    // as the frame's own.
    times.reserve(state.max_iterations);
    const std::size_t before = allocationCount();
    for ([[maybe_unused]] auto iteration : state) times.push_back(secondsFor(frame));
    const std::size_t allocations = allocationCount() - before;

    timeBaseline(baselineTimes);
    state.counters["allocations"] = perIteration(allocations);
    // A median frame of 6 ms against a baseline of 2 ms gives 3.
    state.counters["baselines"] = median(times) / median(baselineTimes);
}

void measureFrames(benchmark::State& state, Application& application, const Screen& screen) {
    const auto frame = [&] {
        application.advance(1.0 / kFramesPerSecond);
        application.draw();
    };
    measureFrames(state, frame, screen);
}

void measureBatching(benchmark::State& state, const Stage& stage) {
    Renderer renderer;
    for (int i = 0; i < kFramesPerSecond; ++i) renderer.batch(stage);

    const std::size_t before = allocationCount();
    for ([[maybe_unused]] auto iteration : state) renderer.batch(stage);
    const std::size_t allocations = allocationCount() - before;

    state.counters["allocations"] = perIteration(allocations);
    state.counters["draw_calls"] = static_cast<double>(renderer.statistics().drawCalls);
    state.counters["quads"] = static_cast<double>(renderer.statistics().quads);
}

void buildBaseline(Scene& scene) {
    constexpr int kPageSide = 2048;
    constexpr int kColumns = 7;
    constexpr int kRows = 8;
    constexpr double kCell = 80;
    constexpr Rect kBoard{4, 320, 632, 740};

    // Translucent throughout, so that no pixel is spared the blending.
    const Texture page = Texture::fromBitmap(
        {kPageSide, kPageSide, std::string(std::size_t{4} * kPageSide * kPageSide, '\x80')});
    const auto cover = [&](const Rect& place) {
        // Each picture shows the part of the page at its own coordinates. Sharing one page is what
        // lets them all go into a single batch.
        const Texture region{page.page, place, {}, place.width, place.height};
        scene.stage.engineLayer().add<Image>(region).setPosition(place.at(0, 0));
    };
    cover(scene.stage.localBounds());
    cover(kBoard);
    // The grid is 560 × 640 and centred on (320, 690), so it starts at (40, 370).
    const Point corner = kBoard.center() - Point{kColumns, kRows} * (kCell / 2);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Rect cell{corner.x + column * kCell, corner.y + row * kCell, kCell, kCell};
            // With the stage and board pictures beneath, each pixel of a cell is blended four
            // times.
            cover(cell);
            cover(cell);
        }
    }
}

}  // namespace quintara
