/*
 * Adds sized pictures, clips and styled texts to a parent, and animates objects in. The text
 * builders are layered: addHeadline starts from addLabel and replaces its fixed edge by one that
 * follows the letter size. The two entrances take the object's present state as their end, so it
 * must be placed and scaled before they are called.
 */
#include "game/screens/Look.h"

#include "engine/text/Fonts.h"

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

double controlUnit(const DisplayObject& object) {
    // A stage of 600 by 1200 gives 600, and one of 1000 by 900 gives 900 * 2 / 3 = 600.
    return std::min(object.stageWidth(), object.stageHeight() * 2 / 3);
}

Quad& addDimLayer(Sprite& parent) {
    auto& layer = parent.add<Quad>(parent.stageWidth(), parent.stageHeight(), 0x000000);
    layer.alpha = 0.5;
    return layer;
}

TextField& addTitleText(Sprite& parent, const std::string& text, double size, const Rect& box) {
    auto& field = Utils::generateTextField(parent, text, size, kTitleText, box, FontsType::BOLD);
    field.style.glow = {.color = kTitleOutline, .blur = 5};
    field.style.shadow = {.color = kTitleOutline, .distance = 3};
    field.touchable = false;
    return field;
}

TextField& addLabel(Sprite& parent, const std::string& text, double size, const Rect& box,
                    const char* fontName, Color edge) {
    auto& field = Utils::generateTextField(parent, text, size, kWhite, box, fontName);
    field.style.glow = {.color = edge, .blur = 4, .strength = 3};
    field.style.shadow = {.color = edge, .distance = 2};
    field.touchable = false;
    return field;
}

TextField& addHeadline(Sprite& parent, const std::string& text, double size, const Rect& box) {
    auto& field = addLabel(parent, text, size, box);
    // At size 50 the glow's blur is 5.5 and the shadow lies 3 away; the shadow can be adjusted in
    // place because addLabel has set it.
    field.style.glow = {.color = kDeepBlue, .blur = 0.11 * size, .strength = 6};
    field.style.shadow->distance = 0.06 * size;
    return field;
}

Image& addIconInGap(TextField& caption, const Texture& icon) {
    const auto widthOf = [&](const std::string& text) {
        return caption.stage().fonts().measure(text, caption.style, caption.boxWidth).width;
    };
    const std::string& text = caption.text;
    // The caption must hold two blanks in a row with text after them; otherwise the second substr
    // below throws.
    const std::size_t gapStart = text.find("  ");
    const double before = widthOf(text.substr(0, gapStart));
    const double after = widthOf(text.substr(text.find_first_not_of(' ', gapStart)));
    // With 120 before the gap, 60 after it and 220 in all, the gap runs from 10 to 50 right of the
    // middle, and its centre is (120 - 60) / 2 = 30.
    const double fromMiddle = (before - after) / 2;
    const double em = caption.style.size;
    // A fifth of the letter size stays free, so that the icon does not touch the words.
    const double room = caption.textWidth() - before - after - 0.2 * em;
    auto& image = addImageOfHeight(*caption.parent(), icon, 1.15 * em);
    if (image.width() > room) image.scaleToWidth(room);
    image.centerOn(caption.bounds().center() + Point{fromMiddle, 0});
    return image;
}

Tween& growIn(DisplayObject& object, Point origin) {
    constexpr double kSeconds = 0.5;
    // The scale at which the object is one unit wide; the lower bound avoids a division by zero
    // for an object without width.
    const double onePixel = 1 / std::max(1.0, object.localBounds().width);
    return object.tweens()
        .from(object, kSeconds, {.x = origin.x, .y = origin.y, .scaleX = onePixel, .scaleY = onePixel})
        .ease(Ease::BounceOut);
}

Tween& slideIn(DisplayObject& object, double seconds) {
    return object.tweens().from(object, seconds, {.y = object.y + object.stageHeight()});
}

}  // namespace quintara
