/*
 * Plans the whole sheet before it renders anything: cells are made for the frames, given their
 * places, and only then is an image of the needed size created and painted. The cells point into
 * the caller's artworks, which must stay in place until the sheet is done. Rendering is spread
 * over jobs, while the one canvas is shared under a lock.
 */
#include "art/ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace quintara::packer {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kGap = 10;
constexpr int kLabelHeight = 18;
constexpr int kFontSize = 12;
constexpr double kLetterWidth = 0.61 * kFontSize;
constexpr double kLongestPictureSide = kSheetWidth - 2 * kGap;
// A column is 397 wide with its gap, so a frame may take 387 and four such frames end at 10 + 4 *
// 397 = 1598, within the sheet.
constexpr int kColumnWidth = (kSheetWidth - kGap) / 4;
constexpr double kLongestFrameSide = kColumnWidth - kGap;
constexpr std::uint32_t kGround = 0xFF2B6CA8;

struct Cell {
    const Artwork* artwork;
    int frame;
    std::string label;
    double scale;
    int x = 0;
    int y = 0;

    int width() const { return static_cast<int>(std::ceil(artwork->width * scale)); }
    int height() const { return static_cast<int>(std::ceil(artwork->height * scale)); }
};

bool isSequence(const Artwork& artwork) {
    return artwork.kind == Artwork::Kind::Sequence;
}

/// The pictures, then the frames of the sequences.
std::vector<Cell> cellsOf(std::span<const Artwork> artworks) {
    std::vector<Cell> cells;
    for (const Artwork& artwork : artworks) {
        const double room = isSequence(artwork) ? kLongestFrameSide : kLongestPictureSide;
        // Scales down only: a picture 3160 wide gets 0.5, while a small one keeps its size.
        const double scale = std::min(1.0, room / std::max(artwork.width, artwork.height));
        cells.push_back(
            {&artwork, 0, fmt::format("{} {}x{}", artwork.name, artwork.width, artwork.height), scale});
        // The first frame was added above with the name and size as its label; the others show
        // just their number, counted from 1.
        for (int frame = 1; frame < artwork.frames; ++frame) {
            cells.push_back({&artwork, frame, std::to_string(frame + 1), scale});
        }
    }
    // Must be stable: layOut starts a strip at frame 0 and expects the other frames right behind
    // it.
    std::stable_partition(cells.begin(), cells.end(),
                          [](const Cell& cell) { return !isSequence(*cell.artwork); });
    return cells;
}

/// Places the cells in rows, and returns a sheet that holds them.
Image layOut(std::vector<Cell>& cells) {
    int x = kGap, y = kGap, right = kGap, bottom = kGap;
    for (Cell& cell : cells) {
        // A label wider than its picture widens the cell, or it would run into the next one.
        // Twenty letters take 146 pixels.
        const int width = std::max(cell.width(), static_cast<int>(kLetterWidth * std::ssize(cell.label)));
        const bool startsStrip = isSequence(*cell.artwork) && cell.frame == 0;
        if (startsStrip || x + width + kGap > kSheetWidth) {
            x = kGap;
            // The bottom is the lowest edge so far with its gap, so a new row clears the tallest
            // cell above it.
            y = bottom;
        }
        cell.x = x;
        cell.y = y + kLabelHeight;
        x += width + kGap;
        // By now x is past the gap, so the sheet keeps a margin on the right.
        right = std::max(right, x);
        bottom = std::max(bottom, cell.y + cell.height() + kGap);
    }
    return {right, bottom, kGround};
}

void drawCell(cairo_t* canvas, const Cell& cell, const Image& picture) {
    // A lighter patch shows the picture's bounds.
    cairo_set_source_rgba(canvas, 1, 1, 1, 0.08);
    cairo_rectangle(canvas, cell.x, cell.y, cell.width(), cell.height());
    cairo_fill(canvas);
    drawImage(canvas, picture, cell.x, cell.y, cell.scale);

    cairo_set_source_rgb(canvas, 1, 1, 1);
    // Cairo takes the text's baseline, which lies 6 pixels above the picture.
    cairo_move_to(canvas, cell.x, cell.y - (kLabelHeight - kFontSize));
    cairo_show_text(canvas, cell.label.c_str());
}

}  // namespace

Image contactSheet(std::span<const Artwork> artworks, Problems& problems) {
    std::vector<Cell> cells = cellsOf(artworks);
    Image sheet = layOut(cells);
    const Canvas canvas = canvasOn(sheet);
    cairo_select_font_face(canvas.get(), "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas.get(), kFontSize);

    std::mutex drawing;
    problems.attemptEach(cells.size(), [&](std::size_t i) {
        // The slow part runs outside the lock; only painting on the shared canvas has to wait its
        // turn.
        const Image picture = cells[i].artwork->render(cells[i].frame);
        const std::scoped_lock lock(drawing);
        drawCell(canvas.get(), cells[i], picture);
    });
    return sheet;
}

}  // namespace quintara::packer
