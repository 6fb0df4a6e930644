/*
 * Shows a picture with its sound, then fades and hides it.
 */
#include "game/screens/level/Message.h"

#include "game/screens/Look.h"

namespace quintara {

Image& Message::show(Sprite& screen, std::function<void()> then) const {
    if (sound) playSFX(sound);
    const Point center = screen.stageRect().at(0.5, middle);
    Image& image = addImageOfWidth(screen, picture, width * screen.stageWidth());
    image.centerOn(center);
    image.touchable = false;
    growIn(image, center);

    Tween& fade = screen.tweens().to(image, fadeSeconds, {.alpha = 0}).delay(secondsToFade);
    // Captures the image and `then` but not the message, which may be a temporary, as in
    // `Limit::warn`.
    fade.onComplete([&image, then = std::move(then)] {
        image.visible = false;
        if (then) then();
    });
    return image;
}

}  // namespace quintara
