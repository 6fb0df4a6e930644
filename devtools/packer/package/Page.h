// An atlas page: tiles fitted together as tightly as they go, and the description of where they are.
#pragma once

#include "package/Tile.h"

namespace quintara::packer {

constexpr int kLongestPageSide = 4096;  ///< Pixels.

struct Page {
    std::string texture;      ///< An .astc file: the 16-byte header, then the blocks, top row first.
    std::string description;  ///< XML: an `<atlas>` of `<region>`s.
};

/// Fails, naming the tile, when one finds no room.
Page makePage(std::vector<Tile> tiles);

}  // namespace quintara::packer
