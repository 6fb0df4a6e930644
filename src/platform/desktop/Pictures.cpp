/*
 * Decodes PNG and JPEG files into RGBA bitmaps whose colours are multiplied by alpha, and writes
 * such bitmaps back as PNG with straight colours. The size that a file claims is read from its
 * header first, so that a picture over the limit is refused before a decoder allocates its pixels.
 * The same check decides which decoder runs.
 */
#include "platform/desktop/Pictures.h"

#include <SDL_image.h>

#include <climits>
#include <memory>
#include <optional>

namespace quintara {
namespace {

constexpr int kPixelBytes = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Size {
    std::uint32_t width;
    std::uint32_t height;
};

// Reads up to four bytes, the first being the most significant: 00 00 01 2C gives 300.
std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes) value = value << CHAR_BIT | byte;
    return value;
}

std::optional<Size> claimedByPng(std::string_view file) {
    // The signature, then the length and name of the chunk that must come first.
    constexpr std::string_view kStart{"\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16};
    // Width and height take four bytes each after the 16 of the start, so 24 are needed.
    if (!file.starts_with(kStart) || file.size() < kStart.size() + 8) return {};
    return Size{bigEndian(file.substr(kStart.size(), 4)), bigEndian(file.substr(kStart.size() + 4, 4))};
}

/// Walks the segments (0xFF, a marker, a length that counts itself) up to the frame's header.
std::optional<Size> claimedByJpeg(std::string_view file) {
    constexpr std::size_t kFrameHeaderBytes = 9;
    if (!file.starts_with("\xFF\xD8")) return {};
    // Nine bytes reach from the marker to the end of a frame header's width, so the reads below
    // stay inside the file.
    for (std::size_t at = 2; at + kFrameHeaderBytes <= file.size() && file[at] == '\xFF';) {
        const std::uint32_t marker = bigEndian(file.substr(at + 1, 1));
        const bool isPadding = marker == 0xFF;
        // A decoder reads no length after these, so it could be led to another header than this walk.
        const bool standsAlone = marker < 0xC0 || (marker >= 0xD0 && marker <= 0xD9);
        // These two lie among the frame markers but define coding tables, and hold no size.
        const bool isTable = marker == 0xC4 || marker == 0xCC;
        if (standsAlone) return {};
        if (marker <= 0xCF && !isTable) {
            // After the marker, the length and one byte of precision, a JPEG gives its height
            // before its width.
            return Size{bigEndian(file.substr(at + 7, 2)), bigEndian(file.substr(at + 5, 2))};
        }
        // A fill byte moves the walk by one. Otherwise the length leaves out the marker's two
        // bytes: FF E0 00 10 moves it by 2 + 16 = 18.
        at += isPadding ? 1 : 2 + bigEndian(file.substr(at + 2, 2));
    }
    return {};
}

/// Replaces each colour value by `change(value, alpha)`.
template <class Change>
void changeColors(std::string& pixels, Change change) {
    for (std::size_t at = 0; at < pixels.size(); at += kPixelBytes) {
        const unsigned alpha = static_cast<unsigned char>(pixels[at + 3]);
        for (std::size_t i = at; i < at + 3; ++i) {
            pixels[i] = static_cast<char>(change(static_cast<unsigned char>(pixels[i]), alpha));
        }
    }
}

}  // namespace

Result<Bitmap> decodePicture(std::string_view file, int maxSide) {
    const std::optional<Size> png = claimedByPng(file);
    const std::optional<Size> size = png ? png : claimedByJpeg(file);
    // SDL takes the length of the memory as an int.
    if (!size || file.size() > INT_MAX) return Failure{"Not a JPEG or PNG picture"};
    if (std::int64_t{std::max(size->width, size->height)} > maxSide) {
        return Failure{"The picture is too large"};
    }

    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    const Surface decoded(png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source), SDL_FreeSurface);
    // The loaders leave the source open, and the decoded surface has its own pixels.
    SDL_RWclose(source);
    if (!decoded) return Failure{SDL_GetError()};
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return Failure{SDL_GetError()};

    Bitmap bitmap{rgba->w, rgba->h};
    // Rows are copied one by one because a surface may pad them, while the bitmap has no gaps.
    for (std::ptrdiff_t row = 0; row < rgba->h; ++row) {
        bitmap.pixels.append(static_cast<const char*>(rgba->pixels) + row * rgba->pitch,
                             static_cast<std::size_t>(rgba->w) * kPixelBytes);
    }
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    changeColors(bitmap.pixels, [](unsigned value, unsigned alpha) { return (value * alpha + 127) / 255; });
    return bitmap;
}

Result<> writePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    std::string straight = bitmap.pixels;
    // Undoes the multiplication, with rounding: 100 at alpha 128 gives 25564 / 128 = 199, so a
    // round trip can be off by a little. Alpha 0 would divide by zero, and a colour above its
    // alpha would exceed 255.
    changeColors(straight, [](unsigned value, unsigned alpha) {
        return alpha == 0 ? 0 : std::min(255U, (value * 255 + alpha / 2) / alpha);
    });
    // The surface borrows the memory of `straight`, which must therefore stay alive and unchanged
    // until the file is saved.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              straight.data(), bitmap.width, bitmap.height, kPixelBytes * CHAR_BIT,
                              bitmap.width * kPixelBytes, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) return Failure{SDL_GetError()};
    return {};
}

}  // namespace quintara
