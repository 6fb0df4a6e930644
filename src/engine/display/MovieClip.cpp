/*
 * Advances a fractional frame position by the stage's frame times and swaps the image's texture
 * when the whole frame changes. The `enterFrame` registration is itself the playing state: `play`
 * makes it, and `pause` or the end of a clip that doesn't loop cancels it.
 */
#include "engine/display/MovieClip.h"

#include "engine/display/Stage.h"

namespace quintara {
namespace {

/// Sums of frame times fall a hair short of the moments they should reach.
constexpr double kRoundingFrames = 1e-6;

}  // namespace

MovieClip::MovieClip(const Frames& frames, double framesPerSecond)
    : Image(frames.empty() ? Texture() : frames.front()),
      frames_(frames),
      framesPerSecond_(framesPerSecond) {}

void MovieClip::play() {
    if (isPlaying()) return;
    if (position_ >= static_cast<double>(frames_.size())) rewind();
    ticking_ = stage().enterFrame.listen(*this, [this](double seconds) { advance(seconds); });
}

void MovieClip::stop() {
    pause();
    rewind();
}

void MovieClip::rewind() {
    position_ = 0;
    show(0);
}

void MovieClip::advance(double seconds) {
    const auto count = static_cast<double>(frames_.size());
    position_ += seconds * framesPerSecond_;
    if (position_ + kRoundingFrames >= count) {
        if (!loop || frames_.empty()) {
            position_ = count;
            // With no frames, size() - 1 wraps to a huge index, which `show` turns away.
            show(frames_.size() - 1);
            pause();
            // Emitted last, so a listener may call `play`, which finds the position at the end and
            // rewinds.
            completed.emit();
            return;
        }
        // Drops whole rounds: with 10 frames, position 23.5 becomes 3.5.
        position_ -= count * std::floor((position_ + kRoundingFrames) / count);
    }
    show(static_cast<std::size_t>(position_ + kRoundingFrames));
}

void MovieClip::show(std::size_t frame) {
    if (frame == frame_ || frame >= frames_.size()) return;
    frame_ = frame;
    texture = frames_[frame];
}

}  // namespace quintara
