#pragma once

// Measuring frames. What a frame takes depends on the machine, so it is also given as a multiple of a
// baseline that is drawn in the same run: one batch of a full-stage picture, a board-sized picture and 112
// cell-sized quads at 640 × 1136.

#include <benchmark/benchmark.h>

#include <functional>

#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "platform/testing/TestPlatform.h"

namespace quintara {

/// Times `frame`, which draws into the bound framebuffer, up to its last pixel and after a second's worth of
/// frames to warm up. Reports `baselines` (the ratio of the median times) and `allocations` (per frame).
void measureFrames(benchmark::State& state, const std::function<void()>& frame, const Screen& screen = {});
/// The same for a frame that advances `application` by a sixtieth of a second and draws it.
void measureFrames(benchmark::State& state, Application& application, const Screen& screen = {});

/// Times the batching of `stage` alone. Reports `draw_calls`, `quads` and `allocations`.
void measureBatching(benchmark::State& state, const Stage& stage);

/// A stage and its renderer, with no game.
struct Scene {
    explicit Scene(const Screen& screen = {}) : test(screen) {}

    void draw() { renderer.draw(stage); }

    TestPlatform test;
    Stage stage{test.platform};
    Renderer renderer;
};

/// Fills a scene of 640 × 1136 with the baseline.
void buildBaseline(Scene& scene);

}  // namespace quintara
