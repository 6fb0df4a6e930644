#include "engine/render/TextCache.h"

#include "engine/display/Stage.h"
#include "engine/text/Fonts.h"
#include "engine/text/Lettering.h"

namespace quintara {
namespace {

constexpr std::uint64_t kFramesKept = 300;
/// Two would not do: a pulse has the same scale on both sides of its peak.
constexpr int kFramesToRest = 3;
constexpr double kBandHeight = 256;
/// Pixels around a band's region, which filtering reads: clear ones, or those of the next band.
constexpr int kBorder = 2;
/// In pixels. Text that is enlarged beyond it is stretched instead.
constexpr double kWidestPainting = 3000;

/// Glows and shadows are designed for a stage of this width, and grow with wider ones.
constexpr double kDesignWidth = 640;

/// How far a painting is stretched and squeezed while the scale changes.
constexpr double kMostStretch = 1.2;
constexpr double kMostSqueeze = 2;
/// Text that grows out of nothing starts from a painting of this scale.
constexpr double kSmallestStep = 0.5;

double effectScale(const TextField& field) {
    return std::max(1.0, field.stageWidth() / kDesignWidth);
}

int sheetSide(const TextField& field) {
    constexpr int kSide = 1024;
    return field.stageWidth() > kSide * 0.75 ? 2 * kSide : kSide;
}

Lettering letteringOf(const TextField& field, Point scale) {
    return {field.stage().fonts().layOut(field.text, field.style, field.boxWidth, field.boxHeight),
            field.style, scale, effectScale(field)};
}

double stepFor(double scale) {
    return std::max(kSmallestStep, std::exp2(std::ceil(std::log2(scale / kMostStretch))));
}

bool serves(double painted, double wanted) {
    return wanted <= painted * kMostStretch && painted <= std::max(wanted * kMostSqueeze, kSmallestStep);
}

/// The pixels of `within` that are not clear.
Rect inkOf(const Bitmap& bitmap, const Rect& within) {
    int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.pixels[(y * bitmap.width + x) * 4 + 3] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) return {};
    // With one clear pixel, so that the edge fades out when the text is turned or stretched.
    return Rect{1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)}.grown(1).intersected(
        within);
}

Bitmap crop(const Bitmap& bitmap, const Rect& part) {
    Bitmap cropped{static_cast<int>(part.width), static_cast<int>(part.height)};
    for (int y = 0; y < cropped.height; ++y) {
        const auto first = static_cast<std::size_t>((part.y + y) * bitmap.width + part.x);
        cropped.pixels.append(bitmap.pixels, first * 4, std::size_t{4} * cropped.width);
    }
    return cropped;
}

}  // namespace

Rect TextCache::Painting::bandArea(std::size_t index) const {
    return area.intersected(
        {area.x, area.y + kBandHeight * static_cast<double>(index), area.width, kBandHeight});
}

void TextCache::nextFrame() {
    ++frame_;
    painted_ = 0;
    lastWishes_.swap(wishes_);
    wishes_.clear();
    for (auto it = entries_.begin(); it != entries_.end();) {
        std::vector<Painting>& paintings = it->second.paintings;
        std::erase_if(paintings, [&](const Painting& one) { return one.lastShown + kFramesKept < frame_; });
        it = paintings.empty() ? entries_.erase(it) : std::next(it);
    }
}

Rect TextCache::extentOf(const TextField& field) {
    // Only the capitals are sure to be inside the box; accents and tails may stick out.
    return field.localBounds().grown(field.style.size / 2 +
                                     Lettering::reach(field.style, effectScale(field)));
}

TextCache::Painting& TextCache::paintingOf(const TextField& field, Point scale) {
    const double largest = kWidestPainting / (extentOf(field).width + 2 * field.style.size);
    Painting& painting = choose(field, {std::min(scale.x, largest), std::min(scale.y, largest)});
    painting.lastShown = frame_;
    return painting;
}

const Texture& TextCache::band(const TextField& field, Painting& painting, std::size_t index) {
    std::optional<Texture>& band = painting.bands[index];
    if (band && !sheets_.isRetired(*band)) return *band;

    ++painted_;
    const Rect area = painting.bandArea(index);
    const Bitmap bitmap = letteringOf(field, painting.scale).paint(area.grown(kBorder));
    const Rect ink = inkOf(bitmap, {kBorder, kBorder, area.width, area.height});
    if (ink.isEmpty()) return band.emplace();

    band = sheets_.store(crop(bitmap, ink.grown(kBorder)), sheetSide(field));
    band->region = band->region.grown(-kBorder);
    band->offset = {area.x + ink.x - kBorder, area.y + ink.y - kBorder};
    return *band;
}

bool TextCache::wishFor(const Entry& entry, Point scale) {
    const auto isSame = [&](const Wish& wish) { return wish.entry == &entry && wish.scale == scale; };
    const auto last = std::ranges::find_if(lastWishes_, isSame);
    wishes_.push_back({&entry, scale, last == lastWishes_.end() ? 1 : last->frames + 1});
    return wishes_.back().frames >= kFramesToRest;
}

TextCache::Entry& TextCache::entryOf(const TextField& field) {
    const std::size_t hash = std::hash<std::string>()(field.text);
    for (auto [it, end] = entries_.equal_range(hash); it != end; ++it) {
        Entry& entry = it->second;
        if (entry.box == field.localBounds() && entry.text == field.text && entry.style == field.style)
            return entry;
    }
    return entries_.emplace(hash, Entry{field.text, field.style, field.localBounds()})->second;
}

TextCache::Painting& TextCache::choose(const TextField& field, Point scale) {
    Entry& entry = entryOf(field);
    for (Painting& painting : entry.paintings) {
        if (painting.scale == scale) return painting;
    }
    if (entry.paintings.empty() || wishFor(entry, scale)) return addPainting(entry, field, scale);

    for (Painting& painting : entry.paintings) {
        if (serves(painting.scale.x, scale.x) && serves(painting.scale.y, scale.y)) return painting;
    }
    return addPainting(entry, field, {stepFor(scale.x), stepFor(scale.y)});
}

TextCache::Painting& TextCache::addPainting(Entry& entry, const TextField& field, Point scale) {
    Painting& painting = entry.paintings.emplace_back(Painting{scale, letteringOf(field, scale).area()});
    painting.bands.resize(static_cast<std::size_t>(std::ceil(painting.area.height / kBandHeight)));
    return painting;
}

}  // namespace quintara
