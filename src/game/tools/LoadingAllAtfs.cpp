/*
 * Loads the atlas pages in a chain that runs on answers. `continueAfter` shows the progress and
 * asks for the next file; `onLoaded` builds the atlas, registers it, hands its page to the
 * renderer and calls `continueAfter` again. A failure breaks the chain simply by returning before
 * that last call.
 */
#include "game/tools/LoadingAllAtfs.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "engine/render/Renderer.h"
#include "game/items/UITextures.h"
#include "game/tools/Bitmaps.h"
#include "game/tools/Services.h"

namespace quintara {
namespace {

/// The percentage shown once so many pages are built.
constexpr std::array<int, UITextures::kPages + 1> kProgress = {5, 15, 25, 35, 45, 55, 65, 75, 90, 95, 96, 98};

}  // namespace

LoadingAllAtfs::LoadingAllAtfs(TextField& loadingText, Renderer& renderer, std::function<void()> callback,
                               std::function<void(const Failure&)> onFailure)
    : loadingText_(loadingText),
      renderer_(renderer),
      callback_(std::move(callback)),
      onFailure_(std::move(onFailure)) {
    // The check stands before the mark is set, and a constructor that throws runs no destructor,
    // so a refused second loader leaves the mark of the first in place.
    if (exists_) throw std::logic_error("Singleton... use getInstance()");
    exists_ = true;
    continueAfter(0);
}

void LoadingAllAtfs::continueAfter(int pagesBuilt) {
    // The index is the number of pages done, not the page being loaded: 0 shows 5%, 8 shows 90%
    // and 11 shows 98%. The table therefore has one entry more than there are pages.
    loadingText_.text = fmt::format("loading... {}%", kProgress[pagesBuilt]);
    if (pagesBuilt == UITextures::kPages) {
        // Like a load, this ends in the next frame, so that the last percentage is seen too.
        loadingText_.stage().enterFrame.once(
            *this, [this](double) { loadingText_.tweens().after(*this, 0, callback_); });
        return;
    }
    const int page = pagesBuilt + 1;
    loadingText_.stage().loader().loadFile(*this, platform().package, Bitmaps::atlasFile(page),
                                           [this, page](const Result<Bytes>& file) { onLoaded(page, file); });
}

void LoadingAllAtfs::onLoaded(int page, const Result<Bytes>& file) {
    if (!file) return onFailure_({Bitmaps::atlasFile(page) + ": " + file.error()});
    const auto atlas = Bitmaps::atlas(page, *file);
    if (!atlas) return onFailure_(atlas.failure());

    UITextures::getInstance().initTex(page, *atlas);
    renderer_.prepare(atlas->page());
    continueAfter(page);
}

}  // namespace quintara
