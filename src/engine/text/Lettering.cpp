/*
 * Paints a finished layout by way of planes, grids with one float per pixel. The glyphs' coverage
 * goes into the first plane, the glow is grown from that, and the shadow is cast from both, so
 * they must be made in that order. They are then stacked from the bottom up as shadow, glow and
 * letters. The letters' plane reaches beyond the asked part by the margin, and glow and shadow
 * take their size from it.
 */
#include "engine/text/Lettering.h"

#include <array>

namespace quintara {
namespace {

/// A glow is drawn as an outline, this many times as thick as its blur.
constexpr double kOutlinePerBlur = 0.6;
/// In ems. More would drown small letters.
constexpr double kThickestOutline = 0.12;
constexpr double kFarthestShadow = 0.14;
/// An outline fades out over this share of blur ÷ strength, and at least over one pixel.
constexpr double kFadePerBlur = 0.3;

constexpr float kFull = 255;

float unit(double value) {
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

/// A premultiplied colour, from 0 to 255.
struct Pixel {
    std::array<float, 4> channels{};

    // Moves each channel towards the paint by `alpha`. Opacity is painted as 255 along with the
    // colours, so the result is premultiplied: red at 0.5 on an empty pixel gives 127.5, 0, 0,
    // 127.5.
    void coverWith(Color color, float alpha) {
        const std::array<Color, 4> paint{color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF, 0xFF};
        for (std::size_t i = 0; i < channels.size(); ++i) {
            channels[i] += (static_cast<float>(paint[i]) - channels[i]) * alpha;
        }
    }
};

}  // namespace

/// One value from 0 to 1 for each pixel.
struct Lettering::Plane {
    int width;
    int height;
    // Sized from the two members above, so it must be declared after them. `Plane{w, h}` starts
    // out all zero.
    std::vector<float> values = std::vector<float>(static_cast<std::size_t>(width) * height);

    bool has(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Zero outside the plane, so blurring and edge tests need no bounds checks, and an empty plane
    // can stand for a missing effect.
    float at(int x, int y) const { return has(x, y) ? values[y * width + x] : 0; }
    void raise(int x, int y, float value) {
        if (has(x, y)) values[y * width + x] = std::max(values[y * width + x], value);
    }

    bool isDeepInside(int x, int y) const {
        return std::min({at(x, y), at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) >= 1;
    }

    /// Each value becomes the mean over `length` pixels in one direction.
    Plane blurred(double length, int stepX, int stepY) const {
        if (length <= 1) return *this;
        Plane result{width, height};
        // The outermost pixels get a partial weight, so that the weights add up to 1 for any
        // length: 4 gives a half of 2 and weights of 1/8, 1/4, 1/4, 1/4, 1/8.
        const int half = static_cast<int>(std::ceil((length - 1) / 2));
        for (int i = -half; i <= half; ++i) {
            const float weight = unit((length + 1) / 2 - std::abs(i)) / static_cast<float>(length);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    result.values[y * width + x] += weight * at(x + i * stepX, y + i * stepY);
                }
            }
        }
        return result;
    }
};

Lettering::Lettering(TextLayout layout, TextStyle style, Point scale, double effectScale)
    : layout_(std::move(layout)),
      style_(std::move(style)),
      toPixels_{scale.x, 0, 0, scale.y},
      effectPixels_(effectScale * std::sqrt(scale.x * scale.y)) {}

// The shadow is cast from the glow as well, so their distances add up: a glow of 4 and a shadow 4
// away, blurred by 6, reach 4 + 4 + 3 = 11.
double Lettering::reach(const TextStyle& style, double effectScale) {
    double pixels = style.glow ? style.glow->blur : 0;
    if (const auto& shadow = style.shadow) {
        pixels += std::abs(shadow->distance) + std::max(shadow->blurX, shadow->blurY) / 2;
    }
    return pixels * effectScale;
}

Rect Lettering::area() const {
    if (layout_.letters.empty()) return {};
    Rect all = layout_.roomOf(layout_.letters.front());
    for (const TextLayout::Letter& letter : layout_.letters) all = all.united(layout_.roomOf(letter));
    return toPixels_.apply(all).grown(margin()).roundedOut();
}

Bitmap Lettering::paint(const Rect& part) const {
    // Letters just outside the part throw their glow and shadow into it.
    const int border = static_cast<int>(margin());
    const Plane letters = drawLetters(part.grown(border));
    const Plane glow = style_.glow ? glowAround(letters) : Plane{0, 0};
    const Plane shadow = style_.shadow ? shadowOf(letters, glow) : Plane{0, 0};
    const std::array<std::pair<const Plane*, Color>, 3> layers{
        {{&shadow, style_.shadow.value_or(DropShadow()).color},
         {&glow, style_.glow.value_or(Glow()).color},
         {&letters, style_.color}}};

    Bitmap bitmap{static_cast<int>(part.width), static_cast<int>(part.height)};
    bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);
    char* out = bitmap.pixels.data();
    for (int y = border; y < border + bitmap.height; ++y) {
        for (int x = border; x < border + bitmap.width; ++x) {
            Pixel pixel;
            for (const auto& [plane, color] : layers) {
                if (const float alpha = plane->at(x, y); alpha > 0) pixel.coverWith(color, alpha);
            }
            // Going through int matters where char is signed, as converting a float above 127
            // straight to it is undefined.
            for (const float channel : pixel.channels) *out++ = static_cast<char>(static_cast<int>(channel));
        }
    }
    return bitmap;
}

Lettering::Plane Lettering::drawLetters(const Rect& part) const {
    Plane plane{static_cast<int>(part.width), static_cast<int>(part.height)};
    const Point em = toPixels_.apply(Point{layout_.size, layout_.size});
    for (const TextLayout::Letter& letter : layout_.letters) {
        if (!toPixels_.apply(layout_.roomOf(letter)).overlaps(part)) continue;
        Point pen = toPixels_.apply(letter.pen);
        pen.y = std::round(pen.y);  // A baseline between two rows would blur the foot of every letter.
        // The coverage lasts only until the face's next `draw`, so it is used up before the next
        // letter.
        const Coverage glyph = letter.face->draw(letter.index, em, pen);
        const int left = static_cast<int>(glyph.corner.x - part.x);
        const int top = static_cast<int>(glyph.corner.y - part.y);
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                const float covered = static_cast<float>(glyph.pixels[y * glyph.pitch + x]) / kFull;
                // Shares add up where two letters meet in a pixel, 0.5 and 0.5 making 1. Whatever
                // lies beyond the plane is dropped.
                plane.raise(left + x, top + y, std::min(1.0F, plane.at(left + x, top + y) + covered));
            }
        }
    }
    return plane;
}

Lettering::Plane Lettering::glowAround(const Plane& letters) const {
    const Glow& glow = *style_.glow;
    // A blur of 10 painted pixels gives a radius of 6, unless the em is under 50 pixels: at 40 the
    // cap makes it 4.8.
    const double radius =
        std::clamp(glow.blur * effectPixels_ * kOutlinePerBlur, 0.0, emPixels() * kThickestOutline);
    // Dividing the radius by `kOutlinePerBlur` gives back the blur after capping. A radius of 6
    // fades over 3 pixels at strength 1, and over 1 at strength 3 or more.
    const double fade = std::max(1.0, radius / kOutlinePerBlur * kFadePerBlur / std::max(glow.strength, 1.0));
    const int half = static_cast<int>(std::ceil(radius + fade / 2));

    // First how far inside the outline each pixel lies. The share that a pixel on a letter's edge has
    // covered tells where within it the edge runs, which is what keeps the outline smooth.
    std::vector<float> disc;
    // Filled row by row, the order in which it is read back below. With radius 6 and fade 3 a
    // fully covered pixel gives 8 less the distance; at the outline's edge, 6.5 from its centre,
    // that is 1.5, half the fade.
    for (int y = -half; y <= half; ++y) {
        for (int x = -half; x <= half; ++x) {
            disc.push_back(static_cast<float>(radius + (fade - 1) / 2 - std::hypot(x, y)));
        }
    }
    Plane plane{letters.width, letters.height};
    for (int y = 0; y < plane.height; ++y) {
        for (int x = 0; x < plane.width; ++x) {
            const float covered = letters.at(x, y);
            if (covered == 0) continue;
            if (letters.isDeepInside(x, y)) {
                // The letter's edge pixels spread the outline outwards, so an inner one need only
                // fill itself, with the value that becomes 1 below.
                plane.raise(x, y, static_cast<float>(fade));
                continue;
            }
            const float* depth = disc.data();
            for (int v = y - half; v <= y + half; ++v) {
                for (int u = x - half; u <= x + half; ++u) plane.raise(u, v, *depth++ + covered);
            }
        }
    }
    for (float& value : plane.values) value = unit(value / fade) * unit(glow.alpha);
    return plane;
}

Lettering::Plane Lettering::shadowOf(const Plane& letters, const Plane& glow) const {
    const DropShadow& shadow = *style_.shadow;
    const double distance = std::min(shadow.distance * effectPixels_, emPixels() * kFarthestShadow);
    // Rounded to whole pixels, so the shape is moved and not resampled. Rows run downwards, so an
    // angle of 90 degrees casts the shadow straight down.
    const int right = static_cast<int>(std::lround(distance * std::cos(degrees(shadow.angle))));
    const int down = static_cast<int>(std::lround(distance * std::sin(degrees(shadow.angle))));

    Plane plane{letters.width, letters.height};
    for (int y = 0; y < plane.height; ++y) {
        for (int x = 0; x < plane.width; ++x) {
            plane.raise(x + right, y + down, std::max(letters.at(x, y), glow.at(x, y)));
        }
    }
    plane = plane.blurred(shadow.blurX * effectPixels_, 1, 0).blurred(shadow.blurY * effectPixels_, 0, 1);
    // Strength acts before the clamp and alpha after it, so a high strength hardens the blurred
    // edge but never lifts the shadow above its alpha.
    for (float& value : plane.values) value = unit(value * shadow.strength) * unit(shadow.alpha);
    return plane;
}

double Lettering::emPixels() const {
    return layout_.size * std::sqrt(toPixels_.a * toPixels_.d);
}

double Lettering::margin() const {
    // The result is a whole number, so `paint` can turn it into an int without loss.
    return std::ceil(reach(style_, effectPixels_)) + 1;
}

}  // namespace quintara
