/*
 * Turns touches into a value from 0 to 100 and puts the thumb where the value says, so picture and
 * value cannot drift apart.
 */
#include "engine/controls/Slider.h"

namespace quintara {

Slider::Slider(const Texture& track, const Texture& thumb, double width, double thumbHeight)
    : track_(add<Image>(track)), thumb_(add<Image>(thumb)) {
    track_.scaleToWidth(width);
    thumb_.scaleToHeight(thumbHeight);
    const double middle = std::max(track_.height(), thumbHeight) / 2;
    track_.place({0, middle}, 0, 0.5);
    thumb_.place({0, middle}, 0, 0.5);
    touched.listen(*this, [this](const TouchEvent& event) { onTouch(event); });
}

void Slider::setValue(double value) {
    value_ = std::clamp(value, 0.0, kMaximum);
    thumb_.x = travel() * value_ / kMaximum;
}

void Slider::onTouch(const TouchEvent& event) {
    const double fingerX = stageToLocal(event.position).x;
    if (event.phase == TouchPhase::Began) {
        const bool onThumb = fingerX >= thumb_.x && fingerX <= thumb_.x + thumb_.width();
        grip_ = onThumb ? fingerX - thumb_.x : thumb_.width() / 2;
    }
    // With a travel of 200, a grip of 10 and the finger at 130, the value is 60. A thumb as wide
    // as the track has no travel to divide by.
    if (travel() > 0) setValue(std::round((fingerX - grip_) / travel() * kMaximum));
}

}  // namespace quintara
