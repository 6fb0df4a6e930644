#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/tween/Ease.h"

namespace quintara {

class DisplayObject;

/// The properties that a tween moves, such as `{.y = 0, .alpha = 1}`.
struct TweenValues {
    std::optional<double> x, y, width, height, scaleX, scaleY, rotation, alpha;
};

/// One running tween or delayed call. The setters are for the expression that made it:
///
///     tweens().to(panel, 0.3, {.alpha = 0}).delay(1).onComplete([this] { dispose(); });
///
/// Keep a Handle to it, never a reference.
class Tween : public Registration, public std::enable_shared_from_this<Tween> {
public:
    /// `QuadOut` unless set.
    Tween& ease(Ease ease);
    Tween& delay(double seconds);
    /// Starts over without end, or runs there and back without end. Neither ever completes.
    Tween& repeat();
    Tween& backAndForth();
    Tween& onStart(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);

    operator Handle() { return Handle(weak_from_this()); }

private:
    friend class Tweens;
    enum class Repeat { Never, Restart, Reverse };
    struct Track {
        std::optional<double> from;  ///< Taken from the target at the start, unless given.
        double to = 0;
        bool moving = false;
    };

    double progress() const;
    void show(double progress);

    DisplayObject* target_ = nullptr;
    std::array<Track, sizeof(TweenValues) / sizeof(std::optional<double>)> tracks_;
    std::function<void(double)> apply_;
    std::function<void()> onStart_, onComplete_;
    double duration_ = 0;
    double time_ = 0;  ///< Since the start; negative during the delay.
    Ease ease_ = Ease::QuadOut;
    Repeat repeat_ = Repeat::Never;
    bool started_ = false;
};

/// Runs the tweens and delayed calls, in the order in which they were made. Times are seconds.
///
/// A tween of an object belongs to that object: when the object is disposed, the tween ends without its
/// callbacks. A tween that starts takes its properties over from older tweens of the same object, which
/// still run out their time and complete.
class Tweens {
public:
    /// Moves properties from what they are at the start to `values`.
    Tween& to(DisplayObject& target, double seconds, const TweenValues& values);
    /// Sets `values` at once, also before a delay, and moves back to what the properties were.
    Tween& from(DisplayObject& target, double seconds, const TweenValues& values);
    /// Moves a plain number, handing it to `apply` every frame.
    Tween& value(const Owner& owner, double seconds, double from, double to,
                 std::function<void(double)> apply);
    /// A delayed call.
    Handle after(const Owner& owner, double seconds, std::function<void()> callback);

    /// Of the tweens made by `to` and `from`, those still in their delay included.
    bool isTweening(const DisplayObject& target) const;
    void killTweensOf(const DisplayObject& target);
    /// Cancels every tween and delayed call.
    void killAll();

    void pauseAll() { paused_ = true; }
    void resumeAll() { paused_ = false; }

    void advance(double seconds);

private:
    Tween& add(const Owner& owner, double seconds);
    void begin(Tween& tween);
    void step(Tween& tween, double seconds);

    std::vector<std::shared_ptr<Tween>> tweens_;
    bool paused_ = false;
};

}  // namespace quintara
