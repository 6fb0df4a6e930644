#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "platform/Device.h"

namespace quintara {

/// The window of a running game on the X display: its pixels, and a mouse on it. Failures throw.
class GameWindow {
public:
    explicit GameWindow(unsigned long id);
    ~GameWindow();

    Bitmap look() const;
    /// Presses on the first point, moves through the others and releases.
    void stroke(const std::vector<Point>& points) const;

private:
    struct Connection;

    unsigned long id_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace quintara
