#include "game/screens/Splash.h"

#include <algorithm>

#include "game/screens/Look.h"
#include "game/tools/Bitmaps.h"

namespace quintara {

void Splash::onAddedToStage() {
    auto& background = addPicture(Bitmaps::introBgBitmap());
    if (background.texture) Utils::placeBackgroundNative(background);

    auto& logo = addPicture(Bitmaps::logoBitmap());
    logo.scaleToWidth(0.9 * stageWidth());
    logo.place({stageWidth() / 2, 0.3 * background.height()}, 0.5, 0);

    loadingText = &add<TextField>(stageWidth(), 0, "loading...0%",
                                  TextStyle{FontsType::ULTRA_REGULAR, 0.05 * stageHeight(), 0xFFFFFF});
    loadingText->style.glow = {.color = 0x0C2C73};  // On a tablet it lies over the bright sand.
    loadingText->boxHeight = 1.05 * loadingText->textHeight();
    loadingText->y = stageHeight() - 1.5 * loadingText->boxHeight;
}

void Splash::showFailure(const std::string& reason) {
    addDimLayer(*this).alpha = 0.75;
    moveToTop(*loadingText);
    const Rect box = stageRect().part(0.05, 0.55, 0.9, 0.3);
    loadingText->text = "Quintara cannot start.\n" + reason;
    // Sized by the width too, so that a tall phone does not break the reason in the middle of a line.
    loadingText->style.size = std::min(0.028 * stageHeight(), 0.042 * stageWidth());
    loadingText->boxWidth = box.width;
    loadingText->boxHeight = box.height;
    loadingText->setPosition({box.x, box.y});
}

void Splash::fadeOut() {
    constexpr double kHoldSeconds = 1;
    constexpr double kFadeSeconds = 2;
    loadingText->text = "loading...100%";
    tweens().to(*this, kFadeSeconds, {.alpha = 0}).delay(kHoldSeconds).onComplete([this] {
        visible = false;
        completed.emit();
    });
}

Image& Splash::addPicture(const Result<Texture>& picture) {
    // The game plays as well without its splash, so this is no reason to stop.
    if (!picture) Utils::onError("Cannot show the splash", picture.failure());
    return add<Image>(picture ? *picture : Texture());
}

}  // namespace quintara
