#pragma once

#include <cstdint>

#include "engine/Display.h"

namespace quintara {

/// The pie of the continue offer, which fills clockwise in 15 s of the wall clock. It decides nothing.
class TimerIcon : public Sprite {
public:
    void pause();
    /// Goes on after a pause, with a second to spare.
    void start();

protected:
    void onAddedToStage() override;

private:
    void run();
    void redraw();

    Sprite* progress_ = nullptr;
    Handle redrawing_;
    std::int64_t timeEnd_ = 0;  ///< Wall-clock milliseconds, like `pauseTime_`.
    std::int64_t pauseTime_ = 0;
};

}  // namespace quintara
