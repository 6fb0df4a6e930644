#pragma once

#include "engine/display/Image.h"

namespace quintara {

/// Plays a frame sequence on the frame clock. It starts stopped, on its first frame.
class MovieClip : public Image {
public:
    /// `frames` must outlive the clip.
    MovieClip(const Frames& frames, double framesPerSecond);

    /// A clip that does not loop stays on its last frame and dispatches `completed`.
    bool loop = true;

    /// Goes on from where it stands, or from the start after it has run out.
    void play();
    void pause() { ticking_.cancel(); }
    /// Pauses and goes back to the first frame.
    void stop();
    bool isPlaying() const { return ticking_.isActive(); }

private:
    void rewind();
    void advance(double seconds);
    void show(std::size_t frame);

    const Frames& frames_;
    double framesPerSecond_;
    double position_ = 0;  ///< In frames.
    std::size_t frame_ = 0;
    Handle ticking_;
};

}  // namespace quintara
