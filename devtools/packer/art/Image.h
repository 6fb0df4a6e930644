// A picture in memory, and the ways into and out of it: SVG, PNG and JPEG.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quintara::packer {

/// Rows from the top; a pixel is 0xAARRGGBB with premultiplied alpha.
struct Image {
    Image(int width, int height, std::uint32_t colour = 0)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, colour) {}

    std::uint32_t& at(int x, int y) { return pixels[y * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[y * width + x]; }

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

/// A cairo context that draws on an image, which must outlive it.
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
Canvas canvasOn(Image& image);

/// Draws `picture` with its top left corner at (x, y).
void drawImage(cairo_t* canvas, const Image& picture, double x, double y, double scale);

Image renderSvg(const std::string& svg, int width, int height);

/// A button's look under the finger: darker, and pushed in a little.
Image pressedLook(const Image& button);

std::string encodePng(const Image& image);
/// What is transparent comes out black.
std::string encodeJpeg(const Image& image);

}  // namespace quintara::packer
