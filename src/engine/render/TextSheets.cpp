#include "engine/render/TextSheets.h"

namespace quintara {
namespace {

constexpr std::size_t kSheetsInUse = 3;
/// Rows come in multiples of this height, so that texts of about one size share them.
constexpr int kRowStep = 8;
/// A text that would take more than one such part of a sheet gets its own page.
constexpr int kLargestShare = 16;

}  // namespace

Texture TextSheets::store(Bitmap bitmap, int side) {
    const int width = bitmap.width;
    const int height = bitmap.height;
    if (width > side || width * height > side * side / kLargestShare)
        return Texture::fromBitmap(std::move(bitmap));

    Row& row = rowFor(width, (height + kRowStep - 1) / kRowStep * kRowStep, side);
    const Rect region{1.0 * row.filled, 1.0 * row.y, 1.0 * width, 1.0 * height};
    patches_.push_back({sheets_.back(), row.filled, row.y, std::move(bitmap)});
    row.filled += width;
    return {sheets_.back(), region, {}, region.width, region.height};
}

bool TextSheets::isRetired(const Texture& texture) const {
    const bool isOnSheet = texture && texture.page->data.empty();
    return isOnSheet && std::ranges::find(sheets_, texture.page) == sheets_.end();
}

TextSheets::Row& TextSheets::rowFor(int width, int height, int side) {
    if (!sheets_.empty() && sheets_.back()->width == side) {
        for (Row& row : rows_) {
            if (row.height == height && row.filled + width <= side) return row;
        }
        const int top = rows_.back().y + rows_.back().height;
        if (top + height <= side) return rows_.emplace_back(Row{top, height});
    }
    if (sheets_.size() == kSheetsInUse) sheets_.pop_front();
    sheets_.push_back(
        std::make_shared<const TexturePage>(TexturePage{TexturePage::Format::Rgba, side, side}));
    rows_ = {{0, height}};
    return rows_.back();
}

}  // namespace quintara
