#pragma once

#include "platform/Application.h"
#include "platform/Device.h"

namespace quintara {

/// Drawing without a display, in one OpenGL ES 3 context that is made on first use and lasts as long as
/// the process. It belongs to the thread that used it first.
class Offscreen {
public:
    /// Has the application draw one frame, and reads it back.
    static Result<Bitmap> capture(Application& application, int width, int height);

    /// The steps of `capture`: binds a framebuffer of that size, and reads what was drawn into it.
    static Result<> bind(int width, int height);
    static Result<Bitmap> read();
    /// Waits until all that was submitted has been drawn.
    static void finish();

    /// Replaces the context by a new one, as a phone may while the application is in the background.
    static void loseContext();
};

}  // namespace quintara
