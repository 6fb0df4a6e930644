/*
 * Reveals the green disc by a mask that is computed anew in each frame from the time left until
 * `timeEnd_`. As the deadline is a clock time, uneven frames do not disturb the pace. A pause
 * stops the redrawing and notes the time, and `start()` moves the deadline by the length of the
 * pause, so it must follow `pause()`.
 */
#include "game/items/TimerIcon.h"

#include "game/items/UITextures.h"
#include "game/tools/Services.h"

namespace quintara {
namespace {

constexpr std::int64_t kRunMs = 15000;
constexpr std::int64_t kGraceMs = 1000;

std::int64_t nowMs() {
    return platform().device.wallClockMs();
}

/// A fan that covers `fraction` of the disc in `picture`, clockwise from 12 o'clock. Its corners lie on a
/// triangle around the disc, so three of them do for the whole round.
std::vector<Point> sector(const Texture& picture, double fraction) {
    const Point center{picture.width / 2, picture.height / 2};
    const auto corner = [&](double turns) {
        const double angle = degrees(360 * turns - 90);
        // The corners are one picture height from the centre. The sides of such a triangle pass at
        // half that distance, which is the radius of a disc as high as the picture.
        return center + Point{std::cos(angle), std::sin(angle)} * picture.height;
    };
    std::vector<Point> fan{center};
    // At 0.5 the loop adds the corners at 0 and 1/3, and the line below it the one at 1/2. At 1 it
    // gives the whole triangle; at 0 the fan has two points and no area.
    for (int third = 0; third < 3 * fraction; ++third) fan.push_back(corner(third / 3.0));
    fan.push_back(corner(fraction));
    return fan;
}

}  // namespace

void TimerIcon::onAddedToStage() {
    add<Image>(textures().timerBg);
    progress_ = &add<Sprite>();
    progress_->add<Image>(textures().timerGreenProgress);
    add<Image>(textures().timerCenter);
    timeEnd_ = nowMs() + kRunMs;
    run();
    // Sets the first mask at once, so that the full green disc does not show before the next frame
    // event.
    redraw();
}

void TimerIcon::pause() {
    redrawing_.cancel();
    pauseTime_ = nowMs();
}

void TimerIcon::start() {
    // A pause of 10 s moves the deadline by 11 s. The absolute value keeps the shift from being
    // negative if the clock was set back meanwhile.
    timeEnd_ += std::abs(nowMs() - pauseTime_) + kGraceMs;
    run();
}

void TimerIcon::run() {
    redrawing_ = stage().enterFrame.listen(*this, [this](double) { redraw(); });
}

void TimerIcon::redraw() {
    const std::int64_t left = timeEnd_ - nowMs();
    if (left <= 0) {
        redrawing_.cancel();
        return;
    }
    const Texture& picture = textures().timerBg;
    // The spare second can leave more than the full run: 16000 ms would give -0.07, which is held
    // at 0.
    const double fraction = std::max(0.0, 1 - static_cast<double>(left) / kRunMs);
    progress_->mask = RenderTexture{picture.width, picture.height, sector(picture, fraction)};
}

}  // namespace quintara
