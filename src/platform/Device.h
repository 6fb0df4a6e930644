#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace quintara {

/// A decoded picture: RGBA with premultiplied alpha, four bytes a pixel, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::string pixels;
};

/// The machine the game runs on: its screen, its wall clock and its diagnostic output.
class Device {
public:
    virtual ~Device() = default;

    /// The stage's size in pixels, fixed for the run.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    /// Such as "Linux" or "iPhone OS 8.1 iPad3,1".
    virtual std::string osDescription() const = 0;
    virtual void keepAwake() = 0;

    /// Unix time in milliseconds. The player can set it, so it may jump either way.
    virtual std::int64_t wallClockMs() const = 0;

    /// Writes one line to the diagnostic output.
    virtual void log(std::string_view line) = 0;

    /// Decodes a JPEG or PNG file. One that claims a side longer than `maxSide` pixels is refused unread.
    virtual Result<Bitmap> decodePicture(std::string_view file, int maxSide) const = 0;
};

}  // namespace quintara
