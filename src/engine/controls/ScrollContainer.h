#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/tween/Ease.h"

namespace quintara {

/// A window onto content that scrolls vertically, in whole pixels, and stops hard at both ends.
/// The player drags it, throws it or turns the wheel; the code scrolls it with `scrollTo`.
class ScrollContainer : public Sprite {
public:
    ScrollContainer(double width, double height);

    /// False leaves the scrolling to the code.
    bool userScrolling = true;

    /// What scrolls: add to this. It reaches from y = 0 to the bottom of its bounds.
    Sprite& content() { return *content_; }

    /// How far the window's top edge lies below the content's, from 0 to `maxScrollPosition`.
    double scrollPosition() const { return -content_->y; }
    double maxScrollPosition() const;
    /// A time of 0 jumps.
    void scrollTo(double position, double seconds = 0, Ease ease = Ease::Linear);
    void wheel(double notches);

    /// True while it moves, and for the release that ends a drag or catches a throw: that is no tap.
    bool isScrolling() const { return dragging_ || movement_.isActive(); }

    Rect localBounds() const override { return *clipRect; }
    DisplayObject* hitTest(Point point) override;

protected:
    void onAddedToStage() override;

private:
    void onTouch(const TouchEvent& event);
    void grab(double fingerY);
    void drag(double fingerY);
    void release();
    void trackSpeed(double seconds);
    void glideTo(double position, double seconds, Ease ease);
    void showPosition(double position);
    void showBar();

    Sprite* content_;
    Quad* bar_;
    Handle movement_;
    Handle tracking_;
    double destination_ = 0;  ///< Of the movement under way.
    double limit_ = 0;        ///< `maxScrollPosition` when the drag or movement began.
    bool dragging_ = false;
    double grabY_ = 0;         ///< The finger, where the drag is measured from.
    double grabPosition_ = 0;  ///< The scroll position at that moment.
    double trackedPosition_ = 0;
    double speed_ = 0;  ///< Pixels a second, smoothed over the last few frames.
};

}  // namespace quintara
