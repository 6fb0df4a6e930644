#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace quintara {

/// A horizontal slider from 0 to 100: a thumb that is dragged along a track, or jumps to a touch on it.
class Slider : public Sprite {
public:
    static constexpr double kMaximum = 100;

    /// Both pictures keep their proportions: the track `width` wide, the thumb `thumbHeight` high.
    Slider(const Texture& track, const Texture& thumb, double width, double thumbHeight);

    double value() const { return value_; }
    void setValue(double value);

    /// The whole band that the thumb runs in takes touches, however thin the track is.
    DisplayObject* hitTest(Point point) override { return DisplayObject::hitTest(point); }

private:
    void onTouch(const TouchEvent& event);
    double travel() const { return track_.width() - thumb_.width(); }

    Image& track_;
    Image& thumb_;
    double value_ = 0;
    double grip_ = 0;  ///< How far from its left edge the finger holds the thumb.
};

}  // namespace quintara
