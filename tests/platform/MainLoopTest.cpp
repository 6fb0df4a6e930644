/*
 * Feeds made-up SDL events to the main loop and compares the calls the application receives, in
 * order. The fixture is itself the application: run() queues the events and starts the loop, the
 * callbacks note themselves in `calls`, and advance() raises SIGTERM in the chosen frame to end
 * it. That frame is still drawn, which is why the expected lists close with draw, deactivate and
 * quit, with the end of an open touch in between.
 */
#include "platform/desktop/MainLoop.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <thread>
#include <vector>

namespace quintara {
namespace {
using Calls = std::vector<std::string>;

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    return {.button = {.type = type, .button = which, .x = x, .y = y}};
}

SDL_Event motion(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

SDL_Event windowEvent(Uint8 what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

SDL_Event escape(Uint8 repeat) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}};
}

/// An application that notes what it is told.
class MainLoopTest : public testing::Test, public Application {
protected:
    void SetUp() override {
        // The driver is chosen when video starts, so this has to come before the window opens.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        const auto opened = window.open();
        ASSERT_TRUE(opened) << opened.error();
        // The driver stays loaded to the end: once it is gone, what it kept would look like leaks.
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_GL_LoadLibrary(nullptr);
        SDL_PumpEvents();
        // Opening the window queues events of its own, which would otherwise mix with those of the
        // test.
        SDL_FlushEvent(SDL_WINDOWEVENT);
    }

    /// Runs the loop from these events until the process is told to end, in frame number `frames`.
    void run(std::vector<SDL_Event> events, std::size_t frames = 1) {
        SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_ADDEVENT, 0, 0);
        lastFrame = frames;
        EXPECT_TRUE(MainLoop(window, *this).run());
    }

    void advance(double seconds) override {
        frameSeconds.push_back(seconds);
        if (eachFrame) eachFrame();
        if (frameSeconds.size() == lastFrame) std::raise(SIGTERM);
    }
    void draw() override { calls.emplace_back("draw"); }
    void contextLost() override { calls.emplace_back("contextLost"); }
    void touch(TouchPhase phase, double x, double y) override {
        // The order must match the values of TouchPhase, which serve as the index.
        constexpr const char* kPhases[] = {"began", "moved", "ended"};
        calls.push_back(fmt::format("{} {:.0f},{:.0f}", kPhases[static_cast<int>(phase)], x, y));
    }
    void wheel(double x, double y, double notches) override {
        calls.push_back(fmt::format("wheel {},{} {}", x, y, notches));
    }
    bool backKey() override {
        calls.emplace_back("back");
        return true;
    }
    void deactivate() override { calls.emplace_back("deactivate"); }
    void activate() override { calls.emplace_back("activate"); }
    void quit() override { calls.emplace_back("quit"); }

    Window window;
    Calls calls;
    std::vector<double> frameSeconds;
    std::function<void()> eachFrame;
    std::size_t lastFrame = 0;
};

TEST_F(MainLoopTest, TheLeftButtonIsTheTouchAndEveryMoveComesBeforeTheFrame) {
    EXPECT_EQ(window.stageWidth() * 16, window.stageHeight() * 9);
    run({motion(1, 1),
         button(SDL_MOUSEBUTTONDOWN, 2, 2, SDL_BUTTON_RIGHT),
         button(SDL_MOUSEBUTTONDOWN, 3, 4),
         motion(5, 6),
         button(SDL_MOUSEBUTTONUP, 5, 6, SDL_BUTTON_RIGHT),
         motion(7, 8),
         button(SDL_MOUSEBUTTONUP, 9, 10),
         motion(11, 11),
         escape(0),
         escape(1),
         {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2, .mouseX = 20, .mouseY = 30}}});
    // Moves without the left button held, both right-button events and the repeated Escape leave
    // no trace. The wheel's -2 arrives as 2, with its sign turned.
    EXPECT_EQ(calls, (Calls{"began 3,4", "moved 5,6", "moved 7,8", "ended 9,10", "back", "wheel 20,30 2",
                            "draw", "deactivate", "quit"}));
}

TEST_F(MainLoopTest, ATouchEndsOnceWhenTheWindowLosesFocusOrGoesAway) {
    run({button(SDL_MOUSEBUTTONDOWN, 1, 1), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
         button(SDL_MOUSEBUTTONUP, 1, 1), button(SDL_MOUSEBUTTONDOWN, 2, 2),
         windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_HIDDEN),
         button(SDL_MOUSEBUTTONDOWN, 9, 9), windowEvent(SDL_WINDOWEVENT_RESTORED),
         button(SDL_MOUSEBUTTONDOWN, 3, 3)});
    // Losing focus ends the touch without deactivating, and the late button-up adds nothing.
    // Minimized and hidden together deactivate once, and the press at 9,9 is dropped because the
    // window is in the background.
    EXPECT_EQ(calls, (Calls{"began 1,1", "ended 1,1", "began 2,2", "ended 2,2", "deactivate", "activate",
                            "began 3,3", "draw", "ended 3,3", "deactivate", "quit"}));
}

TEST_F(MainLoopTest, NoFramesRunInTheBackground) {
    // With no frames there is no SIGTERM from advance(), so this thread has to end the loop. The
    // wait gives a loop that wrongly kept running time to draw.
    const std::jthread closer([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        SDL_Event close{.type = SDL_QUIT};
        SDL_PushEvent(&close);
    });
    run({windowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(calls, (Calls{"deactivate", "quit"}));
}

TEST_F(MainLoopTest, ALongFrameDoesNotMakeTheGameLeap) {
    eachFrame = [] { std::this_thread::sleep_for(std::chrono::milliseconds(150)); };
    run({}, 2);
    // The second frame follows one that slept 150 ms, yet it is told no more than the limit.
    EXPECT_EQ(frameSeconds.back(), MainLoop::kLongestFrameSeconds);
}

TEST_F(MainLoopTest, ALostContextIsReplacedBeforeTheNextFrame) {
    run({{.type = SDL_RENDER_DEVICE_RESET}}, 2);
    // Two frames are run to show that one loss is reported once, ahead of the first draw.
    EXPECT_EQ(calls, (Calls{"contextLost", "draw", "draw", "deactivate", "quit"}));
}

TEST_F(MainLoopTest, TouchesFollowThePictureWhenTheDesktopForcesAnotherSize) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 2 * window.stageWidth() + 100, 2 * window.stageHeight());
    run({button(SDL_MOUSEBUTTONDOWN, 70, 40)});
    // The picture doubles in size and the 100 spare pixels leave a bar of 50 on each side, so
    // 70,40 becomes (70 - 50) / 2 = 10 and 40 / 2 = 20.
    EXPECT_EQ(calls.front(), "began 10,20");
}

}  // namespace
}  // namespace quintara
