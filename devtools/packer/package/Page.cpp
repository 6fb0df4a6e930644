/*
 * Fits tiles into one page and writes it out as a texture and a description. The tiles are sorted
 * once, largest first, then laid out at several page widths, and the tightest result is kept. Spot
 * i belongs to tile i of that sorted order, so both outputs have to be made from the same vector
 * and the same layout.
 */
#include "package/Page.h"

#include <algorithm>
#include <sstream>

namespace quintara::packer {
namespace {

constexpr int kMostBlocks = kLongestPageSide / kBlockSide;
/// The page widths that are tried lie this many blocks apart.
constexpr int kWidthStep = 32;
constexpr std::string_view kAstcMagic = "\x13\xAB\xA1\x5C";
/// A block of one colour, transparent black.
constexpr char kEmptyBlock[kBlockBytes] = "\xFC\xFD\xFF\xFF\xFF\xFF\xFF\xFF";

struct Spot {
    int column;
    int row;
};

/// In blocks. It has a spot for each tile up to the first that found no room.
struct Layout {
    std::vector<Spot> spots;
    int columns = 1;
    int rows = 1;
};

/// Puts each tile as near the top as it goes, below the skyline of those before it.
Layout layOut(const std::vector<Tile>& tiles, int pageColumns) {
    Layout layout;
    // For each column, the first row that is still free.
    std::vector<int> skyline(pageColumns, 0);
    for (const Tile& tile : tiles) {
        // An impossible row: if no column beats it, the check after the search ends the layout.
        Spot best{0, kMostBlocks};
        for (int column = 0; column + tile.columns() <= pageColumns; ++column) {
            // A tile can't sit higher than the skyline of its first column. Nor can it gain on the
            // spot one column to the left when both columns are level, since moving left then
            // brings in nothing taller.
            if (skyline[column] >= best.row || (column > 0 && skyline[column] == skyline[column - 1]))
                continue;
            // The tallest column under the tile decides. With a skyline of 3, 3, 1, 1 and a tile
            // two columns wide, column 0 gives row 3 and column 2 gives row 1, so it goes to
            // column 2.
            const int row = std::ranges::max(std::span(skyline).subspan(column, tile.columns()));
            if (row < best.row) best = {column, row};
        }
        // Stops instead of trying the smaller tiles, so that the number of spots is also the index
        // of the first tile left out.
        if (best.row + tile.rows() > kMostBlocks) break;
        std::fill_n(skyline.begin() + best.column, tile.columns(), best.row + tile.rows());
        layout.spots.push_back(best);
        layout.columns = std::max(layout.columns, best.column + tile.columns());
        layout.rows = std::max(layout.rows, best.row + tile.rows());
    }
    return layout;
}

Layout tightestLayout(const std::vector<Tile>& tiles) {
    std::vector<Layout> layouts;
    for (int columns = kWidthStep; columns <= kMostBlocks; columns += kWidthStep) {
        layouts.push_back(layOut(tiles, columns));
    }
    // The number of tiles placed counts first, and only then the area; of equals, the narrowest
    // width tried wins.
    const Layout best = std::ranges::min(layouts, {}, [](const Layout& layout) {
        return std::pair(-std::ssize(layout.spots), layout.columns * layout.rows);
    });
    if (best.spots.size() < tiles.size()) {
        const Tile& tile = tiles[best.spots.size()];
        fail("no room within {} pixels a side for \"{}\" ({}x{}) and {} more", kLongestPageSide, tile.name,
             tile.trim.width, tile.trim.height, tiles.size() - best.spots.size() - 1);
    }
    return best;
}

std::string textureOf(const std::vector<Tile>& tiles, const Layout& layout) {
    std::string file(kAstcMagic);
    file += {kBlockSide, kBlockSide, 1};
    for (int size : {layout.columns * kBlockSide, layout.rows * kBlockSide, 1}) {
        // Three bytes for a size, lowest first: 4096 becomes 00 10 00.
        for (int shift : {0, 8, 16}) file += static_cast<char>(size >> shift);
    }
    const std::size_t headerBytes = file.size();
    for (int i = 0; i < layout.columns * layout.rows; ++i) file.append(kEmptyBlock, kBlockBytes);

    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const int rowBytes = tiles[i].columns() * kBlockBytes;
        for (int row = 0; row < tiles[i].rows(); ++row) {
            // A tile's rows lie end to end in its own blocks but a page width apart here. On a
            // page 10 columns wide, row 1 of a tile placed at column 3, row 2 starts at block (2 +
            // 1) * 10 + 3 = 33.
            const int firstBlock = (layout.spots[i].row + row) * layout.columns + layout.spots[i].column;
            tiles[i].blocks.copy(&file[headerBytes + firstBlock * kBlockBytes], rowBytes, row * rowBytes);
        }
    }
    return file;
}

std::string descriptionOf(const std::vector<Tile>& tiles, const Layout& layout) {
    pugi::xml_document document;
    pugi::xml_node atlas = document.append_child("atlas");
    atlas.append_attribute("width") = layout.columns * kBlockSide;
    atlas.append_attribute("height") = layout.rows * kBlockSide;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Tile& tile = tiles[i];
        pugi::xml_node region = atlas.append_child("region");
        region.append_attribute("name") = tile.name.c_str();
        // Points past the padding, at the trimmed picture itself: column 5 gives x = 22.
        region.append_attribute("x") = layout.spots[i].column * kBlockSide + kPadding;
        region.append_attribute("y") = layout.spots[i].row * kBlockSide + kPadding;
        region.append_attribute("width") = tile.trim.width;
        region.append_attribute("height") = tile.trim.height;
        region.append_attribute("left") = tile.trim.left;
        region.append_attribute("top") = tile.trim.top;
        region.append_attribute("fullWidth") = tile.fullWidth;
        region.append_attribute("fullHeight") = tile.fullHeight;
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace

Page makePage(std::vector<Tile> tiles) {
    // Placing tall tiles first helps to keep the skyline flat, and the stable sort gives the same
    // page for the same input.
    std::ranges::stable_sort(tiles, std::greater(),
                             [](const Tile& tile) { return std::pair(tile.rows(), tile.columns()); });
    const Layout layout = tightestLayout(tiles);
    return {textureOf(tiles, layout), descriptionOf(tiles, layout)};
}

}  // namespace quintara::packer
