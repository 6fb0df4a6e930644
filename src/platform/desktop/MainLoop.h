#pragma once

#include <chrono>
#include <optional>

#include "platform/Application.h"
#include "platform/desktop/Window.h"

namespace quintara {

/// Drives an application in a window: turns the mouse into the one touch, Escape into the back key and
/// minimising into the background, and runs frames no faster than the display shows them.
class MainLoop {
public:
    /// A frame that took longer counts as this long, so that the game does not leap after a hitch.
    static constexpr double kLongestFrameSeconds = 0.1;

    MainLoop(Window& window, Application& application) : window_(window), application_(application) {}

    /// Runs until the window is closed or the process is asked to end. Fails when a lost context cannot
    /// be replaced; the application is ended in good order then too.
    Result<> run();

private:
    using Clock = std::chrono::steady_clock;

    void takeEvents();
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void turnWheel(const SDL_MouseWheelEvent& event);
    void touch(TouchPhase phase, int x, int y);
    void endTouch();
    void setActive(bool active);
    void runFrame();

    Window& window_;
    Application& application_;
    bool closing_ = false;
    bool active_ = true;
    bool contextLost_ = false;
    std::optional<SDL_Point> touch_;  ///< Where in the window the touch under way last was.
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextFrame_ = lastFrame_;
};

}  // namespace quintara
