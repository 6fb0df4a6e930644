#include "engine/controls/ScrollContainer.h"

#include "engine/display/Stage.h"

namespace quintara {
namespace {

// Distances are fractions of the stage's height, so that the feel is the same on every screen.
constexpr double kDragThreshold = 0.012;
constexpr double kMinThrowSpeed = 0.15;  // a second
constexpr double kMaxThrowSpeed = 6;     // a second
constexpr double kFriction = 3.5;        // a second, each second
constexpr double kWheelNotch = 0.14;
constexpr double kBarWidth = 0.005;
constexpr double kMinBarLength = 0.04;

constexpr double kSpeedMemorySeconds = 0.04;
constexpr double kWheelSeconds = 0.18;
constexpr double kBarAlpha = 0.45;
constexpr double kBarFadeSeconds = 0.3;
constexpr Color kBarColor = 0x0C2C73;

}  // namespace

ScrollContainer::ScrollContainer(double width, double height)
    : content_(&add<Sprite>()), bar_(&add<Quad>(1, 1, kBarColor)) {
    clipRect = Rect{0, 0, width, height};
    bar_->alpha = 0;
    bar_->touchable = false;
}

void ScrollContainer::onAddedToStage() {
    touched.listen(*this, [this](const TouchEvent& event) { onTouch(event); });
}

double ScrollContainer::maxScrollPosition() const {
    return std::max(0.0, std::floor(content_->localBounds().bottom() - clipRect->height));
}

void ScrollContainer::scrollTo(double position, double seconds, Ease ease) {
    movement_.cancel();
    // The code may ask for a little more than the content has, as when it scrolls by whole rows with gaps.
    limit_ = userScrolling ? maxScrollPosition() : std::max(position, scrollPosition());
    glideTo(position, seconds, ease);
}

void ScrollContainer::wheel(double notches) {
    if (!userScrolling) return;
    const double from = movement_.isActive() ? destination_ : scrollPosition();
    scrollTo(from + notches * kWheelNotch * stageHeight(), kWheelSeconds, Ease::QuadOut);
}

DisplayObject* ScrollContainer::hitTest(Point point) {
    if (DisplayObject* hit = Sprite::hitTest(point)) return hit;
    // A drag may begin in a gap of the content.
    return userScrolling ? DisplayObject::hitTest(point) : nullptr;
}

void ScrollContainer::onTouch(const TouchEvent& event) {
    if (!userScrolling) return;
    const double fingerY = stageToLocal(event.position).y;
    switch (event.phase) {
    case TouchPhase::Began: grab(fingerY); break;
    case TouchPhase::Moved: drag(fingerY); break;
    case TouchPhase::Ended: release(); break;
    }
}

void ScrollContainer::grab(double fingerY) {
    dragging_ =
        movement_.isActive() && std::abs(destination_ - scrollPosition()) > kDragThreshold * stageHeight();
    movement_.cancel();
    limit_ = maxScrollPosition();
    grabY_ = fingerY;
    grabPosition_ = trackedPosition_ = scrollPosition();
    speed_ = 0;
    tracking_.cancel();
    tracking_ = stage().enterFrame.listen(*this, [this](double seconds) { trackSpeed(seconds); });
}

void ScrollContainer::drag(double fingerY) {
    if (!dragging_) {
        const double threshold = kDragThreshold * stageHeight();
        if (std::abs(fingerY - grabY_) < threshold) return;
        dragging_ = true;
        grabY_ += std::copysign(threshold, fingerY - grabY_);  // so that the content does not jump
    }
    showPosition(grabPosition_ + grabY_ - fingerY);
    showBar();
}

void ScrollContainer::release() {
    tracking_.cancel();
    if (!dragging_) return;
    // The ancestors hear of this release after us, and must still find the list scrolling.
    tracking_ = stage().enterFrame.once(*this, [this](double) { dragging_ = false; });
    tweens().to(*bar_, kBarFadeSeconds, {.alpha = 0});

    const double speed = std::min(std::abs(speed_) / stageHeight(), kMaxThrowSpeed);
    if (speed < kMinThrowSpeed) return;
    // Steady friction is a quadratic ease-out. Where an end comes first, the throw is that much shorter.
    const double reach = std::copysign(speed * speed / (2 * kFriction) * stageHeight(), speed_);
    const double end = std::clamp(scrollPosition() + reach, 0.0, limit_);
    glideTo(end, speed / kFriction * (end - scrollPosition()) / reach, Ease::QuadOut);
}

void ScrollContainer::trackSpeed(double seconds) {
    if (seconds <= 0) return;
    const double current = (scrollPosition() - trackedPosition_) / seconds;
    speed_ = std::lerp(current, speed_, std::exp(-seconds / kSpeedMemorySeconds));
    trackedPosition_ = scrollPosition();
}

void ScrollContainer::glideTo(double position, double seconds, Ease ease) {
    destination_ = std::clamp(position, 0.0, limit_);
    if (seconds <= 0) return showPosition(destination_);
    const auto move = [this](double value) { showPosition(value); };
    movement_ = tweens().value(*this, seconds, scrollPosition(), destination_, move).ease(ease);
}

void ScrollContainer::showPosition(double position) {
    content_->y = -std::round(std::clamp(position, 0.0, limit_));
}

void ScrollContainer::showBar() {
    if (limit_ <= 0) return;
    const Rect& window = *clipRect;
    const double thickness = kBarWidth * stageHeight();
    const double length =
        std::max(window.height * window.height / (window.height + limit_), kMinBarLength * stageHeight());
    tweens().killTweensOf(*bar_);
    bar_->alpha = kBarAlpha;
    bar_->setSize(thickness, length);
    bar_->setPosition({window.width - 1.5 * thickness, (window.height - length) * scrollPosition() / limit_});
}

}  // namespace quintara
