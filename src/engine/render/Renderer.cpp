/*
 * Turns a stage into a frame in two halves: `batch` gathers quads and text pictures in the
 * processor's memory, then `draw` uploads what they need and submits them. Both work on one State
 * that is kept between frames.
 */
#include "engine/render/Renderer.h"

#include <set>

#include "engine/display/Stage.h"
#include "engine/render/Batcher.h"
#include "engine/render/Gpu.h"

namespace quintara {

struct Renderer::State {
    Batch batch;
    TextCache texts;
    // Weak, so a page waiting here can still die, and `draw` then skips it. Ordering by owner
    // stays stable even after that.
    std::set<std::weak_ptr<const TexturePage>, std::owner_less<>> toPrepare;
    std::optional<Gpu> gpu;
};

Renderer::Renderer() : state_(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

void Renderer::prepare(const Texture& texture) {
    state_->toPrepare.insert(texture.page);
}

void Renderer::draw(const Stage& stage) {
    batch(stage);

    Gpu& gpu = state_->gpu ? *state_->gpu : state_->gpu.emplace();
    gpu.sweep();
    for (const auto& wanted : state_->toPrepare) {
        if (const PagePointer page = wanted.lock()) gpu.bind(page);
    }
    state_->toPrepare.clear();
    // Batching queued these patches, and they must land before the quads that sample them are
    // drawn.
    for (const Patch& patch : state_->texts.patches()) gpu.apply(patch);
    state_->texts.patches().clear();

    gpu.draw(state_->batch, stage.localBounds());
    statistics_.pagesOnGpu = gpu.pageCount();
}

void Renderer::batch(const Stage& stage) {
    Batch& frame = state_->batch;
    Batcher::run(stage, frame, state_->texts);
    statistics_.drawCalls = frame.masks().size() + frame.calls().size();
    statistics_.quads = frame.quadCount();
    statistics_.textsPainted = state_->texts.painted();
}

void Renderer::contextLost() {
    if (state_->gpu) state_->gpu->abandon();
    state_->gpu.reset();
    // The shared sheets had their pixels nowhere else.
    state_->texts = {};
}

}  // namespace quintara
