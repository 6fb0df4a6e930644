// Sampled sound, as the stages of the synthesiser hand it to each other.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace quintara::packer::sound {

inline constexpr int kSampleRate = 44100;

/// One instant of stereo sound; full scale is 1.
struct Frame {
    float left = 0;
    float right = 0;
};

using Audio = std::vector<Frame>;

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

inline double gainOf(double decibels) {
    return std::pow(10.0, decibels / 20);
}

/// Rises from 0 to 1, without a corner at either end, as `progress` does; stays 1 afterwards.
inline double smoothRise(double progress) {
    return progress >= 1 ? 1 : (1 - std::cos(std::numbers::pi * progress)) / 2;
}

/// Decay times, of notes and of the room alike, are the time to fall by this many decibels.
inline constexpr double kDecayDecibels = -60;

}  // namespace quintara::packer::sound
