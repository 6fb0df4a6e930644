/*
 * Renders SVG text into pixel images, derives a button's pressed look, and encodes images as PNG
 * or JPEG. Cairo works directly on an Image's own pixel vector through borrowed surfaces, so the
 * vector must neither go away nor be resized while a surface or canvas uses it. Both encoders read
 * the pixels through the same kind of surface.
 */
#include "art/Image.h"

#include <librsvg/rsvg.h>

#include <cstdio>
// jpeglib.h needs <cstdio> before it.
#include <jpeglib.h>

#include "support/Files.h"

namespace quintara::packer {
namespace {

constexpr double kPressedScale = 0.95;
constexpr double kPressedShade = 0.22;
constexpr int kJpegQuality = 92;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// Shares the image's pixels. Cairo has no read-only surfaces, hence the cast.
Surface surfaceOf(const Image& image) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
    // Four bytes a pixel: a width of 100 gives 400. Cairo wants rows aligned to four bytes, which
    // holds here for any width.
    const int stride = image.width * static_cast<int>(sizeof(std::uint32_t));
    return {
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height, stride),
        cairo_surface_destroy};
}

}  // namespace

Canvas canvasOn(Image& image) {
    // The temporary surface is released at the end of this statement, but the context holds its
    // own reference to it.
    return {cairo_create(surfaceOf(image).get()), cairo_destroy};
}

void drawImage(cairo_t* canvas, const Image& picture, double x, double y, double scale) {
    cairo_save(canvas);
    // Moving before scaling keeps x and y in the canvas's units; the other way round, x = 10 at
    // scale 0.95 would land at 9.5.
    cairo_translate(canvas, x, y);
    cairo_scale(canvas, scale, scale);
    cairo_set_source_surface(canvas, surfaceOf(picture).get(), 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

Image renderSvg(const std::string& svg, int width, int height) {
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    Image image(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // A null handle skips the rendering, and either failure leaves its reason in `error`.
    if (!handle || !rsvg_handle_render_document(handle.get(), canvasOn(image).get(), &viewport, &error)) {
        fail("cannot be drawn: {}", error ? error->message : "no reason given");
    }
    return image;
}

Image pressedLook(const Image& button) {
    Image pressed(button.width, button.height);
    const Canvas canvas = canvasOn(pressed);
    // Half of what the shrinking frees, (1 - 0.95) / 2 = 0.025, so a button 200 wide starts 5 in
    // and keeps 5 free on the other side.
    constexpr double kInset = (1 - kPressedScale) / 2;
    drawImage(canvas.get(), button, button.width * kInset, button.height * kInset, kPressedScale);
    // ATOP keeps the alpha already there, so the tint colours the button and leaves the
    // transparent margin alone.
    cairo_set_operator(canvas.get(), CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(canvas.get(), 0.05, 0.02, 0.2, kPressedShade);  // Deep blue: black looks muddy.
    cairo_paint(canvas.get());
    return pressed;
}

std::string encodePng(const Image& image) {
    std::string png;
    const auto append = [](void* target, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(target)->append(bytes, bytes + count);
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(surfaceOf(image).get(), append, &png);
    if (status != CAIRO_STATUS_SUCCESS) fail("cannot make a PNG: {}", cairo_status_to_string(status));
    return png;
}

std::string encodeJpeg(const Image& image) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long count = 0;
    // With a null buffer libjpeg allocates one itself and may replace it as it grows; `bytes` and
    // `count` are final only after jpeg_finish_compress, and freeing the buffer falls to this
    // function.
    jpeg_mem_dest(&jpeg, &bytes, &count);

    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = sizeof(std::uint32_t);
    // On a little-endian machine 0xAARRGGBB lies in memory as B, G, R, A. The X skips alpha, and
    // since the colours are premultiplied, that equals drawing over black.
    jpeg.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&jpeg);
    // Has to follow jpeg_set_defaults, which would reset the quality.
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    const Surface surface = surfaceOf(image);
    for (int y = 0; y < image.height; ++y) {
        JSAMPROW row =
            cairo_image_surface_get_data(surface.get()) + y * cairo_image_surface_get_stride(surface.get());
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    std::string file(bytes, bytes + count);
    std::free(bytes);
    return file;
}

}  // namespace quintara::packer
