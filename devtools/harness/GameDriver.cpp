/*
 * Drives the game on a simulated clock and stands in for the player's finger. Frames, waits and
 * stays in the background move the device's clock on, so a run does not depend on real time. Edits
 * of the save need a game that is not running; touches, frames and quitting need one that is.
 * Failed file operations, waits past their limit and taps on nothing end in std::runtime_error.
 */
#include "harness/GameDriver.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/Display.h"
#include "game/consts/DefaultPrefs.h"
#include "game/consts/Prefs.h"
#include "game/tools/SavedState.h"
#include "platform/desktop/Pictures.h"
#include "platform/testing/Offscreen.h"

namespace quintara {
namespace {

template <class T>
T orThrow(Result<T> result) {
    if (!result) throw std::runtime_error(result.error());
    return std::move(*result);
}

void collectTexts(const DisplayObject& object, std::vector<std::string>& texts) {
    // Stops the walk, so whatever lies inside a hidden or fully transparent object is left out as
    // well.
    if (!object.visible || object.alpha <= 0) return;
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        // Cuts trailing spaces. In a text of nothing but spaces the search answers npos, and npos
        // + 1 is 0, which leaves an empty string.
        texts.push_back(field->text.substr(0, field->text.find_last_not_of(' ') + 1));
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children()) collectTexts(*child, texts);
    }
}

int framesIn(double seconds) {
    // Rounded, not truncated, because the quotient may fall just short of a whole number. Less
    // than half a frame gives no frame at all.
    return static_cast<int>(std::lround(seconds / GameDriver::kFrameSeconds));
}

}  // namespace

void GameDriver::editSave(const std::function<void(const Xml&)>& edit) {
    if (isRunning()) throw std::runtime_error("The running game would write over the edit");
    // The saved file is the sign of an installed game. Without one, the levels are installed too,
    // if the package has them, and the edit starts from the default save.
    const bool installed = storage.exists(Prefs::prefsFileName);
    if (!installed && package.list("levels")) orThrow(SavedState::installLevels(package, storage));
    const Xml prefs = installed ? saved() : defaultPrefs();
    edit(prefs);
    orThrow(storage.write(Prefs::prefsFileName, prefs.toFileText()));
}

void GameDriver::setSaved(const char* attribute, const std::string& value) {
    editSave([&](const Xml& prefs) { prefs.child("player").set(attribute, value); });
}

Xml GameDriver::saved() const {
    return orThrow(Xml::parse(*orThrow(storage.read(Prefs::prefsFileName))));
}

void GameDriver::leaveOutSplash() {
    package.replaced = {{"splash/background.jpg", std::nullopt}, {"splash/logo.png", std::nullopt}};
}

void GameDriver::launchOn(const Platform& doubles) {
    if (isRunning()) throw std::runtime_error("The game is running already");
    application_ = std::make_unique<Orbanel>(doubles);
}

void GameDriver::start() {
    launch();
    waitUntil([this] { return application_->isReady(); });
}

void GameDriver::quit() {
    application_->deactivate();
    application_->quit();
    kill();
}

void GameDriver::restart() {
    quit();
    start();
}

void GameDriver::background(double seconds) {
    application_->deactivate();
    // The clock jumps without any frames, so the game can learn of the lost time only from the
    // clock once it is active again.
    device.unixSeconds += seconds;
    application_->activate();
}

void GameDriver::frame(double seconds) {
    // The clock moves first, so whatever runs in this frame already reads the new time.
    device.unixSeconds += seconds;
    application_->advance(seconds);
}

void GameDriver::wait(double seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames) frame();
}

double GameDriver::waitUntil(const std::function<bool()>& condition, double limit) {
    int frames = 0;
    // The condition is checked before the limit: one that holds already costs no frame, and one
    // that comes true in the last frame allowed still counts.
    for (; !condition(); ++frames) {
        if (frames >= framesIn(limit)) {
            throw std::runtime_error(fmt::format("Still waiting after {} s; last diagnostic line: {}", limit,
                                                 device.logLines.empty() ? "none" : device.logLines.back()));
        }
        frame();
    }
    return frames * kFrameSeconds;
}

void GameDriver::press(Point point) {
    // Remembered so that release can end the touch where the finger last was.
    finger_ = point;
    application_->touch(TouchPhase::Began, point.x, point.y);
}

void GameDriver::moveTo(Point point) {
    finger_ = point;
    application_->touch(TouchPhase::Moved, point.x, point.y);
}

void GameDriver::release() {
    application_->touch(TouchPhase::Ended, finger_.x, finger_.y);
}

void GameDriver::tap(Point point) {
    press(point);
    release();
    // Gives the game one frame to act on the touch before the caller looks at the outcome.
    frame();
}

void GameDriver::tap(const DisplayObject* object) {
    if (!object) throw std::runtime_error("There is nothing to tap");
    tap(centerOf(*object));
}

void GameDriver::drag(Point from, Point to, double seconds) {
    // At least one step, so that even a drag of no duration reaches `to` before the finger lifts.
    // Four steps would pass a quarter, half and three quarters of the way, and then the end.
    const int steps = std::max(1, framesIn(seconds));
    press(from);
    for (int step = 1; step <= steps; ++step) {
        moveTo(from + (to - from) * (static_cast<double>(step) / steps));
        frame();
    }
    release();
}

bool GameDriver::canTouch(const DisplayObject* object) const {
    if (!object || !stage().localBounds().contains(centerOf(*object))) return false;
    // The hit at the object's centre has to belong to the object, so a button beneath a dialog
    // does not count as touchable.
    const DisplayObject* hit = stage().hitTest(centerOf(*object));
    return hit && hit->isWithin(*object);
}

std::vector<std::string> GameDriver::texts(const DisplayObject* within) const {
    std::vector<std::string> found;
    collectTexts(within ? *within : stage(), found);
    return found;
}

bool GameDriver::shows(std::string_view text, const DisplayObject* within) const {
    const auto all = texts(within);
    // Compares whole texts, without their trailing spaces: "Play" does not find "Play again".
    return std::find(all.begin(), all.end(), text) != all.end();
}

Bitmap GameDriver::capture() const {
    return orThrow(Offscreen::capture(*application_, device.screen.width, device.screen.height));
}

void GameDriver::screenshot(const std::filesystem::path& png) const {
    orThrow(writePng(capture(), png));
}

}  // namespace quintara
