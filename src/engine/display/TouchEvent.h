#pragma once

#include "engine/core/Geometry.h"
#include "platform/Application.h"

namespace quintara {

class DisplayObject;

/// One phase of the one touch. It reaches its target first and then each of the target's ancestors.
struct TouchEvent {
    TouchPhase phase;
    /// What the touch began on, wherever the finger is now and even if that was hidden since. If it was
    /// disposed, its nearest ancestor that was not, so that whoever saw the touch begin sees it end.
    DisplayObject* target;
    Point position;  ///< On the stage.
    Point previous;  ///< Where the touch's last event was.

    /// Whether the target is `object` or lies inside it. Never so for null.
    bool isOn(const DisplayObject* object) const;
    /// A tap: the end of a touch that began on `object`.
    bool endedOn(const DisplayObject* object) const { return phase == TouchPhase::Ended && isOn(object); }
};

}  // namespace quintara
