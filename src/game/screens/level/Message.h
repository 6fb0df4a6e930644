#pragma once

#include <functional>

#include "engine/Display.h"

namespace quintara {

/// A lettered picture that bounces in over the level, stays a moment and fades. It takes no touches.
struct Message {
    const Texture& picture;
    const char* sound;         ///< Null for none.
    double width = 0.9;        ///< Of the stage's width.
    double middle = 0.5;       ///< Where its middle lies, of the stage's height.
    double secondsToFade = 1;  ///< From its first appearance.
    double fadeSeconds = 0.3;

    /// Calls `then` when it has faded. The picture stays on `screen`, hidden.
    Image& show(Sprite& screen, std::function<void()> then = {}) const;
};

}  // namespace quintara
