/*
 * Opens an SDL window with an OpenGL ES context and brings the application's frames to it. `open`
 * fixes the stage size from the new window and ends in `createContext`, which can be called again
 * later to replace a lost context. Each `show` compares the window's pixels with the stage: if
 * they match, the application draws straight into the window, otherwise into a framebuffer that is
 * then scaled with black margins. `toStage` uses the same geometry as that scaling, so that the
 * pointer and the picture agree.
 */
#include "platform/desktop/Window.h"

#include <GLES3/gl32.h>
#include <fmt/format.h>

#include <algorithm>

#include "platform/Application.h"

namespace quintara {
namespace {

constexpr SDL_Point kAspect{9, 16};
constexpr double kShareOfDisplay = 0.92;  ///< The rest is left for the title bar.
constexpr int kUsualRefreshRate = 60;

// Finds the largest whole multiple of 9 x 16 within the share. The rectangle set here serves if
// SDL cannot give the real one: 1024 x 768 yields min(113, 48) = 48, of which 92% is 44, so 396 x
// 704.
SDL_Point sizeThatFitsTheDisplay() {
    SDL_Rect display{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &display);
    const auto unit =
        static_cast<int>(kShareOfDisplay * std::min(display.w / kAspect.x, display.h / kAspect.y));
    return {unit * kAspect.x, unit * kAspect.y};
}

// Unless told otherwise, SDL falls back on a driver that shows nothing, and the game would run unseen.
bool hasDisplay() {
    // SDL names no driver until its video subsystem runs, so `open` asks this only after the
    // initialisation has succeeded.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver != "offscreen" && driver != "dummy") || SDL_getenv("SDL_VIDEODRIVER");
}

// Quotes SDL's latest error, so call it right after the SDL call that failed.
Failure noOpenGl() {
    return {
        fmt::format("The game needs OpenGL ES 3.0, which this display's graphics driver does not offer ({}). "
                    "On Debian, install libgles2, libegl1 and libgl1-mesa-dri.",
                    SDL_GetError())};
}

}  // namespace

// The context goes before its window, and both before the video subsystem. The checks cover an
// `open` that stopped half-way.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Result<> Window::open() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Quintara");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !hasDisplay()) {
        return Failure{"The game needs a graphical desktop, and no X11 or Wayland display answers."};
    }

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_LOSE_CONTEXT);
    for (const auto colour : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(colour, 8);
    }
    // The framebuffer of `drawScaled` has no depth buffer either, so drawing must do without one
    // on both paths.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const SDL_Point size = sizeThatFitsTheDisplay();
    window_ = SDL_CreateWindow("Quintara", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return noOpenGl();
    SDL_StopTextInput();

    // Pixels are not the window's units on a dense display.
    SDL_Point units;
    SDL_GetWindowSize(window_, &units.x, &units.y);
    const SDL_Point pixels = sizeInPixels();
    // Only the density is taken from the window, not its size: 396 units shown with 792 pixels
    // double the wanted 396 x 704 to a stage of 792 x 1408, even if the desktop has forced other
    // dimensions.
    stage_ = {size.x * pixels.x / units.x, size.y * pixels.y / units.y};
    return createContext();
}

Result<> Window::createContext() {
    if (context_) SDL_GL_DeleteContext(context_);
    // The framebuffer's name died with the old context; zero makes `drawScaled` create another in
    // the new one.
    stageBuffer_ = 0;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // Not every driver can report a lost context.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_NO_NOTIFICATION);
        context_ = SDL_GL_CreateContext(window_);
    }
    if (!context_) return noOpenGl();
    if (!SDL_GL_ExtensionSupported("GL_KHR_texture_compression_astc_ldr")) {
        return Failure{
            "The game needs ASTC textures, which this display's graphics driver does not offer. "
            "Mesa's software driver does: start it with LIBGL_ALWAYS_SOFTWARE=1."};
    }
    // The swap interval belongs to the context, so each new one needs it set again.
    SDL_GL_SetSwapInterval(1);
    return {};
}

// The reset notification that `createContext` asks for first is what lets a driver report this
// error.
bool Window::contextIsLost() {
    return glGetError() == GL_CONTEXT_LOST;
}

// Works in window units, as mouse events do, not in pixels. Positions in the margins are not
// clamped: they come out negative or beyond the stage.
SDL_FPoint Window::toStage(int x, int y) const {
    SDL_Point units;
    SDL_GetWindowSize(window_, &units.x, &units.y);
    const SDL_FRect shown = stageWithin(units);
    const float scale = static_cast<float>(stage_.x) / shown.w;
    return {(static_cast<float>(x) - shown.x) * scale, (static_cast<float>(y) - shown.y) * scale};
}

std::chrono::nanoseconds Window::framePeriod() const {
    // Zeroed first, so that a failed query, like a rate SDL does not know, leads to the usual 60
    // Hz, or 16,666,666 ns.
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
    const int rate = mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
    return std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
}

void Window::show(Application& application) {
    const SDL_Point size = sizeInPixels();
    if (size.x == stage_.x && size.y == stage_.y) {
        application.draw();
    } else {
        drawScaled(application, size);
    }
    SDL_GL_SwapWindow(window_);
}

SDL_Point Window::sizeInPixels() const {
    SDL_Point size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

// The largest centred rectangle of the stage's proportions, in whatever unit `size` has. A stage
// of 396 x 704 within 800 x 704 keeps scale 1 and starts at x = 202.
SDL_FRect Window::stageWithin(SDL_Point size) const {
    const SDL_FPoint outer{static_cast<float>(size.x), static_cast<float>(size.y)};
    const SDL_FPoint inner{static_cast<float>(stage_.x), static_cast<float>(stage_.y)};
    const float scale = std::min(outer.x / inner.x, outer.y / inner.y);
    return {(outer.x - inner.x * scale) / 2, (outer.y - inner.y * scale) / 2, inner.x * scale,
            inner.y * scale};
}

void Window::drawScaled(Application& application, SDL_Point size) {
    // The stage keeps its size after `open`, so one buffer serves for as long as the context
    // lives.
    if (stageBuffer_ == 0) {
        GLuint colour = 0;
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, stage_.x, stage_.y);
        glGenFramebuffers(1, &stageBuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, stageBuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, stageBuffer_);
    application.draw();

    glBindFramebuffer(GL_READ_FRAMEBUFFER, stageBuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A scissor test left on by the drawing would cut off both the clear and the blit.
    glDisable(GL_SCISSOR_TEST);
    const GLfloat black[] = {0, 0, 0, 1};
    glClearBufferfv(GL_COLOR, 0, black);
    const SDL_FRect shown = stageWithin(size);
    // Taking the same whole margin from both sides keeps the picture centred, and makes it
    // irrelevant that OpenGL counts y from below.
    const auto left = static_cast<int>(shown.x);
    const auto bottom = static_cast<int>(shown.y);
    glBlitFramebuffer(0, 0, stage_.x, stage_.y, left, bottom, size.x - left, size.y - bottom,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // `show` binds nothing when the sizes match, so the window's own framebuffer must be bound
    // again here.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace quintara
