/*
 * Looks people up in a fixed table and paints their portraits as PNG files in memory, from a short
 * list of coloured discs.
 */
#include "devserver/People.h"

#include <cairo.h>

#include <algorithm>
#include <numbers>

namespace quintara {
namespace {

constexpr int kPortraitPixels = 128;
constexpr unsigned kInk = 0x2b1d16;
constexpr unsigned kShirt = 0xf5f5f5;

/// A disc, or its lower half, in a picture one unit wide.
struct Disc {
    unsigned colour;
    double x, y, radius;
    bool whole = true;
};

// Cairo hands over the PNG piece by piece, so each call appends to the string behind `file`.
cairo_status_t appendTo(void* file, const unsigned char* data, unsigned size) {
    static_cast<std::string*>(file)->append(data, data + size);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

const Person* findPerson(std::string_view id) {
    // The result points into the table itself, so the caller has nothing to free.
    const auto* found = std::ranges::find(kPeople, id, &Person::id);
    return found == kPeople.end() ? nullptr : found;
}

std::string portraitOf(const Person& person) {
    // Painted in this order, later discs covering earlier ones. The first has radius 1 about the
    // centre and so fills the square to its corners.
    const Disc discs[] = {
        {person.background, 0.5, 0.5, 1}, {kShirt, 0.5, 1.14, 0.42},       {person.hair, 0.5, 0.42, 0.31},
        {person.skin, 0.5, 0.52, 0.26},   {person.hair, 0.39, 0.27, 0.13}, {person.hair, 0.58, 0.25, 0.12},
        {kInk, 0.41, 0.51, 0.028},        {kInk, 0.59, 0.51, 0.028},       {kInk, 0.5, 0.61, 0.08, false},
    };
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPortraitPixels, kPortraitPixels);
    cairo_t* pen = cairo_create(surface);
    cairo_scale(pen, kPortraitPixels, kPortraitPixels);
    for (const Disc& disc : discs) {
        // For 0x2b1d16, a shift of 16 gives 0x2b, or 43 / 255 ≈ 0.17.
        const auto channel = [&](int shift) { return (disc.colour >> shift & 0xFF) / 255.0; };
        cairo_set_source_rgb(pen, channel(16), channel(8), channel(0));
        // With y pointing down, the angles from 0 to π run through the lower half.
        cairo_arc(pen, disc.x, disc.y, disc.radius, 0, std::numbers::pi * (disc.whole ? 2 : 1));
        cairo_fill(pen);
    }
    std::string file;
    cairo_surface_write_to_png_stream(surface, appendTo, &file);
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
    return file;
}

}  // namespace quintara
