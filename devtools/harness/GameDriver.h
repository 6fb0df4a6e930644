#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Xml.h"
#include "game/Main.h"
#include "game/Orbanel.h"
#include "platform/testing/TestPlatform.h"

namespace quintara {

/// Plays the real game on the test platform, as a player would: by touches and by waiting. Tests,
/// screenshots and the other development tools all stand on it. A process runs one game at a time.
///
/// What cannot be done, such as a tap on a button that is not there, throws std::runtime_error.
class GameDriver : public TestPlatform {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    using TestPlatform::TestPlatform;

    // The storage folder.

    /// Changes the saved file while the game is not running, installing the game first if need be.
    void editSave(const std::function<void(const Xml& prefs)>& edit);
    /// Sets an attribute of the saved file's `player`, likewise.
    void setSaved(const char* attribute, const std::string& value);
    /// The saved file as it is on disk now, its `player`, and the record of a level.
    Xml saved() const;
    Xml savedPlayer() const { return saved().child("player"); }
    Xml savedLevel(int num) const { return savedPlayer().find("level", "num", std::to_string(num)); }

    // The application's life.

    /// For tools that start thousands of games: decoding the splash takes longer than playing a level.
    void leaveOutSplash();
    /// Starts the application without running a frame.
    void launch() { launchOn(platform); }
    /// The same on a platform that has some other doubles than these, and outlives the run.
    void launchOn(const Platform& doubles);
    /// Launches it and waits until the splash is gone.
    void start();
    /// Ends it in good order, as closing the window does, or at once and unwarned.
    void quit();
    void kill() { application_.reset(); }
    void restart();
    /// Sends it to the background, lets the wall clock run on, and brings it back.
    void background(double seconds);

    bool isRunning() const { return application_ != nullptr; }
    Orbanel& application() const { return *application_; }
    Stage& stage() const { return application_->stage(); }
    Main& main() const { return Main::root(); }

    // Time: frames of 1/60 s, on the frame clock and the wall clock alike.

    void frame(double seconds = kFrameSeconds);
    void wait(double seconds);
    /// Runs frames until `condition` holds and answers the seconds that took; throws after `limit`.
    double waitUntil(const std::function<bool()>& condition, double limit = 60);

    // The finger. No time passes unless it says so.

    void press(Point point);
    void moveTo(Point point);
    void release();
    /// A press and a release, then one frame.
    void tap(Point point);
    /// Taps the middle of an object, whatever lies on top there.
    void tap(const DisplayObject* object);
    /// Presses, moves evenly for `seconds`, and releases.
    void drag(Point from, Point to, double seconds = 0.2);

    // Looking.

    /// The middle of an object, on the stage.
    static Point centerOf(const DisplayObject& object) { return object.stageBounds().center(); }
    /// Whether a touch on its middle would reach it.
    bool canTouch(const DisplayObject* object) const;
    /// The texts that are not hidden, bottom to top and without trailing blanks; of `within` or of all.
    std::vector<std::string> texts(const DisplayObject* within = nullptr) const;
    bool shows(std::string_view text, const DisplayObject* within = nullptr) const;
    /// The frame as the real renderer draws it.
    Bitmap capture() const;
    void screenshot(const std::filesystem::path& png) const;

private:
    std::unique_ptr<Orbanel> application_;
    Point finger_;
};

}  // namespace quintara
