#pragma once

#include <functional>
#include <string>

#include "engine/core/Owner.h"

namespace quintara {

class DisplayObject;

/// The one-second tick of a screen that counts down to the next energy. It applies the energy rule, keeps
/// the open counters true and has the screen redraw itself, until the energy is full or the screen is gone.
class EnergyCountdown {
public:
    EnergyCountdown(DisplayObject& screen, std::function<void()> redraw)
        : screen_(screen), redraw_(std::move(redraw)) {}

    /// Redraws now; below full energy the first tick follows in a second.
    void start();
    /// Ticks now, and goes on from there.
    void tick();
    void stop() { nextTick_.cancel(); }

    /// "+1 in MM:SS".
    static std::string text();

private:
    DisplayObject& screen_;
    std::function<void()> redraw_;
    Handle nextTick_;
};

}  // namespace quintara
