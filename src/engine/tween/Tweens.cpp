/*
 * Keeps a list of tweens and moves them on with each call of `advance`. A new tween is set up by
 * chained calls and waits out its delay; then `begin` fills in the starting values still open and
 * takes its properties over from older tweens. Each step eases the progress and writes it to the
 * target or hands it to a function. Ending only marks a tween, and `advance` removes it after its
 * loop, so callbacks can add and kill tweens meanwhile.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/display/DisplayObject.h"

namespace quintara {
namespace {

/// Sums of frame times fall a hair short of the moments they should reach.
constexpr double kRoundingSeconds = 1e-9;

struct Property {
    std::optional<double> TweenValues::*value;
    double (*get)(const DisplayObject&);
    void (*set)(DisplayObject&, double);
};

// The field is a template argument because lambdas that become plain function pointers cannot
// capture it.
template <double DisplayObject::*field>
constexpr Property plain(std::optional<double> TweenValues::*value) {
    return {value, [](const DisplayObject& o) { return o.*field; },
            [](DisplayObject& o, double v) { o.*field = v; }};
}

// A property's place here is also its index in `tracks_`, so the two must keep the same length.
constexpr std::array kProperties{
    plain<&DisplayObject::x>(&TweenValues::x),
    plain<&DisplayObject::y>(&TweenValues::y),
    Property{&TweenValues::width,
             [](const DisplayObject& o) { return o.localBounds().width * std::abs(o.scaleX); },
             [](DisplayObject& o, double v) { o.setWidth(v); }},
    Property{&TweenValues::height,
             [](const DisplayObject& o) { return o.localBounds().height * std::abs(o.scaleY); },
             [](DisplayObject& o, double v) { o.setHeight(v); }},
    plain<&DisplayObject::scaleX>(&TweenValues::scaleX),
    plain<&DisplayObject::scaleY>(&TweenValues::scaleY),
    plain<&DisplayObject::rotation>(&TweenValues::rotation),
    plain<&DisplayObject::alpha>(&TweenValues::alpha),
};

}  // namespace

Tween& Tween::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::delay(double seconds) {
    // Time counts up from below zero, and the tween starts when it reaches 0. A second call
    // replaces the delay.
    time_ = -seconds;
    return *this;
}

Tween& Tween::repeat() {
    repeat_ = Repeat::Restart;
    return *this;
}

Tween& Tween::backAndForth() {
    repeat_ = Repeat::Reverse;
    return *this;
}

Tween& Tween::onStart(std::function<void()> callback) {
    onStart_ = std::move(callback);
    return *this;
}

// Not called for a tween that repeats, as that is never over, nor for one that is killed.
Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

double Tween::progress() const {
    const double runs = duration_ > 0 ? std::max(0.0, time_) / duration_ : 1;
    switch (repeat_) {
    case Repeat::Never: break;
    case Repeat::Restart: return std::fmod(runs, 1);
    // Folds time into a zigzag: 0.25 runs give 0.25, 1.25 give 0.75 and 1.75 give 0.25.
    case Repeat::Reverse: return 1 - std::abs(std::fmod(runs, 2) - 1);
    }
    return runs;
}

void Tween::show(double progress) {
    if (apply_) apply_(progress);
    if (!target_) return;
    for (std::size_t i = 0; i < kProperties.size(); ++i) {
        const Track& track = tracks_[i];
        if (track.moving) kProperties[i].set(*target_, std::lerp(*track.from, track.to, progress));
    }
}

Tween& Tweens::to(DisplayObject& target, double seconds, const TweenValues& values) {
    Tween& tween = add(target, seconds);
    tween.target_ = &target;
    static_assert(kProperties.size() == std::tuple_size_v<decltype(tween.tracks_)>);
    for (std::size_t i = 0; i < kProperties.size(); ++i) {
        // The start is left open until `begin`, so a delayed tween sets out from wherever the
        // target is by then.
        if (const auto& value = values.*kProperties[i].value) tween.tracks_[i] = {std::nullopt, *value, true};
    }
    return tween;
}

Tween& Tweens::from(DisplayObject& target, double seconds, const TweenValues& values) {
    Tween& tween = to(target, seconds, values);
    for (std::size_t i = 0; i < kProperties.size(); ++i) {
        Tween::Track& track = tween.tracks_[i];
        // The given value becomes the start and the current one the end: with x at 100, a tween
        // from 0 jumps to 0 at once, even before a delay, and ends at 100. All current values are
        // read before `show` changes any.
        if (track.moving) track = {track.to, kProperties[i].get(target), true};
    }
    tween.show(0);
    return tween;
}

Tween& Tweens::value(const Owner& owner, double seconds, double from, double to,
                     std::function<void(double)> apply) {
    Tween& tween = add(owner, seconds);
    tween.apply_ = [from, to, apply = std::move(apply)](double progress) {
        apply(std::lerp(from, to, progress));
    };
    return tween;
}

Handle Tweens::after(const Owner& owner, double seconds, std::function<void()> callback) {
    return add(owner, 0).delay(seconds).onComplete(std::move(callback));
}

bool Tweens::isTweening(const DisplayObject& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& tween) { return tween->target_ == &target && tween->isActive(); });
}

void Tweens::killTweensOf(const DisplayObject& target) {
    for (const auto& tween : tweens_) {
        // Only marked, since a callback may call this while `advance` walks the list.
        if (tween->target_ == &target) tween->ended = true;
    }
}

void Tweens::killAll() {
    for (const auto& tween : tweens_) tween->ended = true;
}

void Tweens::advance(double seconds) {
    if (paused_) return;
    // By index, since callbacks add tweens; those take their first step in the next frame.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // Each tween has its own allocation, so the reference survives when a callback makes the
        // list grow.
        if (Tween& tween = *tweens_[i]; tween.isActive()) step(tween, seconds);
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->isActive(); });
}

Tween& Tweens::add(const Owner& owner, double seconds) {
    Tween& tween = *tweens_.emplace_back(std::make_shared<Tween>());
    tween.owner = owner.lifetime();
    tween.duration_ = seconds;
    return tween;
}

void Tweens::begin(Tween& tween) {
    tween.started_ = true;
    if (!tween.target_) return;
    for (std::size_t i = 0; i < kProperties.size(); ++i) {
        Tween::Track& track = tween.tracks_[i];
        if (track.moving && !track.from) track.from = kProperties[i].get(*tween.target_);
    }
    for (const auto& other : tweens_) {
        // Tweens that have not started keep their tracks and take over in turn when they begin. If
        // a running tween moves x and alpha, a new one of x stops only its x.
        if (other->target_ != tween.target_ || other.get() == &tween || !other->started_) continue;
        for (std::size_t i = 0; i < kProperties.size(); ++i) {
            if (tween.tracks_[i].moving) other->tracks_[i].moving = false;
        }
    }
}

void Tweens::step(Tween& tween, double seconds) {
    tween.time_ += seconds;
    if (tween.time_ + kRoundingSeconds < 0) return;
    if (!tween.started_) {
        begin(tween);
        if (tween.onStart_) tween.onStart_();
        // `onStart_` may have ended this very tween.
        if (!tween.isActive()) return;
    }

    const bool over =
        tween.repeat_ == Tween::Repeat::Never && tween.time_ + kRoundingSeconds >= tween.duration_;
    // Exactly 1 at the end, so the target lands on its final value however far the last frame ran
    // past it.
    tween.show(over ? 1 : eased(tween.ease_, tween.progress()));
    if (over && tween.isActive()) {
        // Marked before the callback, so that `isTweening` no longer counts this tween there.
        tween.ended = true;
        if (tween.onComplete_) tween.onComplete_();
    }
}

}  // namespace quintara
