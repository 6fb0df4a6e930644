#pragma once

#include <SDL.h>

#include <chrono>

#include "platform/Result.h"

namespace quintara {

class Application;

/// The portrait window and its OpenGL ES 3 context. The stage has the size in pixels that the window
/// opens with; should the desktop force another size on the window, the picture is scaled to fit.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Comes before every other call. A failure tells the player what is missing.
    Result<> open();

    int stageWidth() const { return stage_.x; }
    int stageHeight() const { return stage_.y; }
    /// The stage position of a position as mouse events give it.
    SDL_FPoint toStage(int x, int y) const;
    /// How long the display that holds the window shows one frame.
    std::chrono::nanoseconds framePeriod() const;

    /// Has the application draw a frame, and shows it.
    void show(Application& application);
    void minimise() { SDL_MinimizeWindow(window_); }

    /// Whether the driver has thrown away what was on the GPU; asked after each frame.
    static bool contextIsLost();
    /// Replaces the context with a new one.
    Result<> createContext();

private:
    SDL_Point sizeInPixels() const;
    SDL_FRect stageWithin(SDL_Point size) const;
    void drawScaled(Application& application, SDL_Point size);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    SDL_Point stage_{};
    unsigned stageBuffer_ = 0;  ///< The framebuffer that is scaled from; made when first needed.
};

}  // namespace quintara
