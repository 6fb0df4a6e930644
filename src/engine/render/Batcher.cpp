#include "engine/render/Batcher.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"

namespace quintara {
namespace {

constexpr Color kWhite = 0xFFFFFF;
/// Anything fainter changes no pixel.
constexpr double kFaintest = 0.5 / 255;
/// How far glows and shadows may reach out of a flattened sprite, as a share of the stage's width.
constexpr double kOverhang = 0.05;

/// One filtered sample stands for two pixels of the page at best, and for fewer when it falls badly.
/// Small pictures get more samples early; for large ones that would cost more than it shows.
constexpr double kSmallPictureArea = 300 * 300;
constexpr double kShrinkPerTapWhenSmall = 1.5;
constexpr double kShrinkPerTapWhenLarge = 2.1;

int tapsFor(double shrink, const Rect& bounds) {
    const bool isSmall = bounds.width * bounds.height <= kSmallPictureArea;
    const double needed = shrink / (isSmall ? kShrinkPerTapWhenSmall : kShrinkPerTapWhenLarge);
    return needed <= 1 ? 1 : needed <= 2 ? 2 : 4;
}

/// The stage pixels that one unit across and one unit down become.
Point scaleOf(const Matrix& m) {
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

bool isTurned(const Matrix& m) {
    constexpr double kNone = 1e-9;
    return std::abs(m.b) + std::abs(m.c) > kNone;
}

/// Without the last digits, in which one scale differs from itself as its object turns.
Point settled(Point scale) {
    constexpr double kSteps = 4096;
    return Point{std::round(scale.x * kSteps), std::round(scale.y * kSteps)} * (1 / kSteps);
}

std::array<float, 2> floats(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

std::array<std::uint8_t, 4> premultiplied(Color color, double alpha) {
    const auto channel = [&](Color value) {
        return static_cast<std::uint8_t>(std::lround((value & 0xFF) * alpha));
    };
    return {channel(color >> 16), channel(color >> 8), channel(color), channel(0xFF)};
}

}  // namespace

void Batcher::run(const Stage& stage, Batch& batch, TextCache& texts) {
    batch.clear();
    texts.nextFrame();
    Batcher batcher(batch, texts);
    batcher.context_.material.clip = stage.localBounds();
    batcher.visit(stage);
    batch.finish();
}

void Batcher::visit(const DisplayObject& object) {
    const double alpha = context_.alpha * std::min(object.alpha, 1.0);
    if (!object.visible || !(alpha >= kFaintest)) return;

    const Context outer = context_;
    context_.toStage = outer.toStage * object.matrix();
    context_.alpha = alpha;
    context_.material.shading.greyscale |= object.greyscale;
    object.accept(*this);
    context_ = outer;
}

void Batcher::paint(const Sprite& sprite) {
    if (const auto& bounds = sprite.flattenedBounds()) {
        if (!shows(context_.toStage.apply(*bounds).grown(sprite.stageWidth() * kOverhang))) return;
    }
    Material& material = context_.material;
    if (sprite.clipRect) clipTo(*sprite.clipRect);
    if (sprite.mask) clipTo({0, 0, sprite.mask->width, sprite.mask->height});
    if (material.clip.isEmpty()) return;
    if (sprite.mask) {
        // The mask is itself drawn through the one around it, so that masks nest.
        material.mask = batch_.addMask(material, sprite.mask->polygon, context_.toStage);
        material.shading.masked = true;
    }
    for (const auto& child : sprite.children()) visit(*child);
}

void Batcher::paint(const Image& image) {
    addTexture(image.texture, context_.toStage);
}

void Batcher::paint(const Quad& quad) {
    addQuad(quad.localBounds(), context_.toStage, nullptr, {0, 0, 1, 1}, quad.color);
}

void Batcher::paint(const TextField& field) {
    const Matrix& toStage = context_.toStage;
    const Point scale = settled(scaleOf(toStage));
    if (field.text.empty() || !(scale.x * scale.y > 0)) return;
    if (!shows(toStage.apply(TextCache::extentOf(field)))) return;

    TextCache::Painting& painting = texts_.paintingOf(field, scale);
    Matrix placed = toStage * Matrix{1 / painting.scale.x, 0, 0, 1 / painting.scale.y};
    if (painting.scale == scale && !isTurned(toStage)) {
        // Pixel on pixel, or filtering would blur it.
        placed = {std::copysign(1.0, placed.a), 0, 0, std::copysign(1.0, placed.d), std::round(placed.tx),
                  std::round(placed.ty)};
    }
    for (std::size_t i = 0; i < painting.bands.size(); ++i) {
        if (shows(placed.apply(painting.bandArea(i)))) addTexture(texts_.band(field, painting, i), placed);
    }
}

bool Batcher::shows(const Rect& onStage) const {
    return !onStage.isEmpty() && onStage.overlaps(context_.material.clip);
}

void Batcher::clipTo(const Rect& local) {
    const Rect exact = context_.toStage.apply(local);
    Rect& clip = context_.material.clip;
    // The pixels whose centres are inside.
    clip = shows(exact) ? clip.intersected(exact.grown(-0.5).roundedOut()) : Rect();
}

void Batcher::addTexture(const Texture& texture, const Matrix& toStage) {
    if (!texture) return;
    const Matrix toFractions{1.0 / texture.page->width, 0, 0, 1.0 / texture.page->height};
    addQuad({texture.offset.x, texture.offset.y, texture.region.width, texture.region.height}, toStage,
            texture.page, toFractions.apply(texture.region), kWhite);
}

void Batcher::addQuad(Rect place, const Matrix& toStage, const PagePointer& page, const Rect& region,
                      Color color) {
    const Rect bounds = toStage.apply(place);
    const Point scale = scaleOf(toStage);
    const Point size{place.width * scale.x, place.height * scale.y};
    if (!shows(bounds) || !(size.x * size.y > 0)) return;

    Material material = context_.material;
    material.page = page.get();
    material.shading.taps = page ? tapsFor(1 / std::min(scale.x, scale.y), bounds) : 0;
    // Upright edges stay hard, so that pictures laid side by side show no seam.
    material.shading.softEdges = isTurned(toStage);
    const double fringe = material.shading.softEdges ? 0.5 : 0;

    const auto [left, top] = floats(region.at(0, 0));
    const auto [right, bottom] = floats(region.at(1, 1));
    const Vertex shared{.region = {left, top, right, bottom},
                        .pixel = floats({region.width / size.x, region.height / size.y}),
                        .color = premultiplied(color, context_.alpha)};
    Batch::Corners corners{shared, shared, shared, shared};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const double across = i % 2 == 0 ? -fringe / size.x : 1 + fringe / size.x;
        const double down = i < 2 ? -fringe / size.y : 1 + fringe / size.y;
        corners[i].position = floats(toStage.apply(place.at(across, down)));
        corners[i].uv = floats(region.at(across, down));
    }
    batch_.add(material, page, corners, bounds.grown(2 * fringe));
}

}  // namespace quintara
