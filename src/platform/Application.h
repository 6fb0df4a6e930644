#pragma once

namespace quintara {

enum class TouchPhase { Began, Moved, Ended };

/// What a platform's main loop drives, all on one thread. Positions are stage pixels.
class Application {
public:
    virtual ~Application() = default;

    /// Advances the frame clock by one frame.
    virtual void advance(double seconds) = 0;
    /// Draws into the current OpenGL ES 3 context's bound framebuffer.
    virtual void draw() = 0;
    /// Everything on the GPU is gone, and a new context is current.
    virtual void contextLost() = 0;

    /// The one touch: it begins, moves any number of times and ends.
    virtual void touch(TouchPhase phase, double x, double y) = 0;
    /// Positive notches scroll toward the end of the list under the pointer.
    virtual void wheel(double x, double y, double notches) = 0;
    /// True when the application took the key, so that the platform's own action is left out.
    virtual bool backKey() = 0;

    /// Going to the background, where no frames run, and coming back.
    virtual void deactivate() = 0;
    virtual void activate() = 0;
    /// The last call of a run that ends in good order; `deactivate` has come before it.
    virtual void quit() = 0;
};

}  // namespace quintara
