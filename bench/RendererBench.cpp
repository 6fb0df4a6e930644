// The renderer alone: the baseline, and a scene with as much going on as a level has.

#include "Frames.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/text/Fonts.h"

namespace quintara {
namespace {

/// Pictures are drawn for a stage of this width.
constexpr double kArtWidth = 1080;

Texture pageOf(int width, int height) {
    return Texture::fromBitmap({width, height, std::string(std::size_t{4} * width * height, '\x80')});
}

TextStyle titleStyle() {
    return {.fontName = "Black", .size = 30, .color = 0xFFFFFF, .glow = Glow(), .shadow = DropShadow()};
}

void addFace(Scene& scene) {
    (void)scene.stage.fonts().addFace("Black", *scene.test.package.read("fonts/default.otf"));
}

/// Five pages and twenty texts, interleaved cell by cell. Returns the last text.
TextField& buildBusyScene(Scene& scene) {
    constexpr int kTexts = 20;
    constexpr double kCell = 135;
    addFace(scene);
    auto& layer = scene.stage.engineLayer().add<Sprite>();
    layer.setScale(scene.stage.stageWidth() / kArtWidth);
    layer.add<Image>(pageOf(1080, 1920));
    layer.add<Image>(pageOf(1066, 1250)).y = 540;

    const Texture cell = pageOf(135, 135);
    const std::array<Texture, 2> pieces{pageOf(160, 160), pageOf(160, 160)};
    TextField* text = nullptr;
    for (int i = 0; i < 7 * 8; ++i) {
        const std::div_t place = std::div(i, 7);
        auto& holder = layer.add<Sprite>();
        holder.setPosition({67 + place.rem * kCell, 620 + place.quot * kCell});
        holder.add<Image>(cell);
        holder.add<Image>(pieces[i % 2]).setSize(kCell, kCell);
        if (i < kTexts) text = &holder.add<TextField>(kCell, kCell, std::to_string(i * 50), titleStyle());
    }
    return *text;
}

void baselineFrame(benchmark::State& state) {
    Scene scene;
    buildBaseline(scene);
    measureFrames(state, [&] { scene.draw(); });
    state.counters["draw_calls"] = static_cast<double>(scene.renderer.statistics().drawCalls);
}
BENCHMARK(baselineFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A steady frame, though one text moves and pulses.
void busyFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const Screen screen{width, width * 16 / 9};
    Scene scene(screen);
    TextField& text = buildBusyScene(scene);
    double time = 0;
    const auto frame = [&] {
        time += 0.2;
        text.setScale(1 + 0.1 * std::sin(time));
        scene.stage.advance(1.0 / 60);
        scene.draw();
    };
    measureFrames(state, frame, screen);
}
BENCHMARK(busyFrame)->Arg(540)->Arg(640)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime();

void busyBatching(benchmark::State& state) {
    Scene scene;
    buildBusyScene(scene);
    measureBatching(state, scene.stage);
}
BENCHMARK(busyBatching)->Unit(benchmark::kMicrosecond);

/// What a running score costs in each frame.
void paintingACounter(benchmark::State& state) {
    Scene scene;
    addFace(scene);
    auto& counter = scene.stage.engineLayer().add<TextField>(200, 50, "10000", titleStyle());
    for ([[maybe_unused]] auto iteration : state) {
        counter.setNumber(counter.number() + 1);
        scene.renderer.batch(scene.stage);
    }
}
BENCHMARK(paintingACounter)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quintara
