/*
 * Alternates between emptying SDL's event queue and running one frame, until a quit event or a
 * context that cannot be replaced. Event handlers mostly set flags and forward input, and `run`
 * acts on the flags once the queue is empty. `touch_` and `active_` keep the application's calls
 * paired: a touch that began is ended once, and activation alternates with deactivation.
 */
#include "platform/desktop/MainLoop.h"

#include <algorithm>
#include <thread>

namespace quintara {
namespace {

/// A signal that another thread receives does not end the wait for events, so the wait has a limit.
constexpr int kBackgroundWaitMs = 500;

}  // namespace

Result<> MainLoop::run() {
    Result<> result;
    for (takeEvents(); !closing_; takeEvents()) {
        // In the background no frame runs, and `continue` leads back to `takeEvents`, which then
        // waits instead of spinning.
        if (!active_) continue;
        if (contextLost_) {
            result = window_.createContext();
            if (!result) break;
            // The application hears of the loss only when a new context is current. `contextLost_`
            // is refreshed by the frame that follows.
            application_.contextLost();
        }
        runFrame();
    }
    // This ends a touch under way and deactivates the application before it quits, and does
    // nothing if it is in the background already.
    setActive(false);
    application_.quit();
    return result;
}

void MainLoop::takeEvents() {
    // With a null event SDL leaves what arrived in the queue, for the loop below to take.
    if (!active_) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: closing_ = true; break;  // SDL turns SIGINT and SIGTERM into this too.
    case SDL_RENDER_DEVICE_RESET: contextLost_ = true; break;
    case SDL_WINDOWEVENT: handle(event.window); break;
    case SDL_MOUSEBUTTONDOWN:  // SDL makes the left button of the first finger on a touch screen.
        if (active_ && !touch_ && event.button.button == SDL_BUTTON_LEFT) {
            touch(TouchPhase::Began, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        if (touch_) touch(TouchPhase::Moved, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONUP:
        // After a loss of focus has ended the touch, the button's release finds `touch_` empty and
        // is not reported a second time.
        if (touch_ && event.button.button == SDL_BUTTON_LEFT) {
            touch(TouchPhase::Ended, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEWHEEL:
        if (active_) turnWheel(event.wheel);
        break;
    case SDL_KEYDOWN:
        // `backKey` comes last in the condition, so it is called only for a first press, and the
        // window is minimised only if the application declines the key.
        if (active_ && event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat && !application_.backKey()) {
            window_.minimise();
        }
        break;
    default: break;
    }
}

void MainLoop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: endTouch(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: setActive(false); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;  // Wayland reports only the last.
    default: break;
    }
}

void MainLoop::turnWheel(const SDL_MouseWheelEvent& event) {
    const SDL_FPoint position = window_.toStage(event.mouseX, event.mouseY);
    application_.wheel(position.x, position.y, -event.preciseY);
}

void MainLoop::touch(TouchPhase phase, int x, int y) {
    // The position is kept in window coordinates, because `endTouch` passes it through here again
    // to be converted.
    touch_ = SDL_Point{x, y};
    if (phase == TouchPhase::Ended) touch_.reset();
    const SDL_FPoint position = window_.toStage(x, y);
    application_.touch(phase, position.x, position.y);
}

void MainLoop::endTouch() {
    if (touch_) touch(TouchPhase::Ended, touch_->x, touch_->y);
}

void MainLoop::setActive(bool active) {
    // One restored window can send several of the events that lead here, but the application must
    // be activated once.
    if (active == active_) return;
    active_ = active;
    if (active) {
        // Without this, the time spent in the background would count towards the first frame.
        lastFrame_ = Clock::now();
        application_.activate();
    } else {
        endTouch();
        application_.deactivate();
    }
}

void MainLoop::runFrame() {
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<double> passed = now - lastFrame_;
    lastFrame_ = now;
    application_.advance(std::min(passed.count(), kLongestFrameSeconds));
    window_.show(application_);
    contextLost_ = Window::contextIsLost();

    // Where showing the frame has waited for the display, this time has passed already.
    nextFrame_ = std::max(nextFrame_ + window_.framePeriod(), Clock::now());
    // The schedule advances by whole periods, so a sleep that overruns is made up in the next
    // frame. With a period of 16 ms, a frame due at 100 is followed by one at 116; if it is 130 by
    // then, the schedule restarts from 130 and no burst of frames follows.
    std::this_thread::sleep_until(nextFrame_);
}

}  // namespace quintara
