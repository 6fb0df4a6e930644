#pragma once

#include <functional>

#include "engine/display/Stage.h"

namespace quintara {

/// Ticks at a steady rate on the frame clock, without drifting, so it stands still in the background.
/// It stops for good when it is destroyed or its owner is disposed.
class Timer {
public:
    Timer(const DisplayObject& owner, double periodSeconds, std::function<void()> onTick)
        : owner_(owner), period_(periodSeconds), onTick_(std::move(onTick)) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    /// The first tick comes a whole period later. Does nothing while it runs.
    void start() {
        if (isRunning()) return;
        untilTick_ = period_;
        running_ = owner_.stage().enterFrame.listen(owner_, [this](double seconds) { advance(seconds); });
    }
    void stop() { running_.cancel(); }
    bool isRunning() const { return running_.isActive(); }

private:
    void advance(double seconds) {
        constexpr double kRoundingSeconds = 1e-9;
        untilTick_ -= seconds;
        while (untilTick_ < kRoundingSeconds && isRunning()) {
            untilTick_ += period_;
            onTick_();
        }
    }

    const DisplayObject& owner_;
    double period_;
    std::function<void()> onTick_;
    double untilTick_ = 0;
    Handle running_;
};

}  // namespace quintara
