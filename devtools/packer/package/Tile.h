// One region, ready for a page: trimmed, padded and compressed as ASTC 4×4. A tile is a whole number of
// blocks, so a page is put together by copying, and no block mixes two regions.
#pragma once

#include "art/Artwork.h"
#include "support/Cache.h"

namespace quintara::packer {

constexpr int kBlockSide = 4;  ///< Pixels.
constexpr int kBlockBytes = 16;
/// Pixels around a region that repeat its edge, so that filtering there finds nothing else.
constexpr int kPadding = 2;

/// The part of a picture that is kept, in pixels.
struct Trim {
    int left;
    int top;
    int width;
    int height;
};

struct Tile {
    /// In blocks, padding included.
    int columns() const { return (trim.width + 2 * kPadding + kBlockSide - 1) / kBlockSide; }
    int rows() const { return (trim.height + 2 * kPadding + kBlockSide - 1) / kBlockSide; }

    std::string name;
    int fullWidth;  ///< Pixels, before trimming.
    int fullHeight;
    Trim trim;
    std::string blocks;  ///< Top row first.
};

/// A tile for each frame, from the cache where it has them.
std::vector<Tile> tilesOf(const Artwork& artwork, const Cache& cache);

}  // namespace quintara::packer
