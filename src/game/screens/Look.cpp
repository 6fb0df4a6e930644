#include "game/screens/Look.h"

namespace quintara {

Image& addImageOfWidth(Sprite& parent, const Texture& texture, double width) {
    auto& image = parent.add<Image>(texture);
    image.scaleToWidth(width);
    return image;
}

Image& addImageOfHeight(Sprite& parent, const Texture& texture, double height) {
    auto& image = parent.add<Image>(texture);
    image.scaleToHeight(height);
    return image;
}

MovieClip& addLoopingClip(Sprite& parent, const Frames& frames, double framesPerSecond) {
    auto& clip = parent.add<MovieClip>(frames, framesPerSecond);
    clip.play();
    return clip;
}

Quad& addDimLayer(Sprite& parent) {
    auto& layer = parent.add<Quad>(parent.stageWidth(), parent.stageHeight(), 0x000000);
    layer.alpha = 0.5;
    return layer;
}

void applyTitleLook(TextField& field) {
    field.style.glow = {.color = kTitleOutline, .blur = 5};
    field.style.shadow = {.color = kTitleOutline, .distance = 3};
}

TextField& addTitleText(Sprite& parent, const std::string& text, double size, const Rect& box) {
    auto& field = Utils::generateTextField(parent, text, size, kTitleText, box, FontsType::BOLD);
    applyTitleLook(field);
    field.touchable = false;
    return field;
}

Tween& growIn(DisplayObject& object, Point origin) {
    constexpr double kSeconds = 0.5;
    const double onePixel = 1 / std::max(1.0, object.localBounds().width);
    return object.tweens()
        .from(object, kSeconds, {.x = origin.x, .y = origin.y, .scaleX = onePixel, .scaleY = onePixel})
        .ease(Ease::BounceOut);
}

}  // namespace quintara
