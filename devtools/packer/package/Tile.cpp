/*
 * Renders the frames of an artwork, trims, pads and compresses them, and hands them back as tiles.
 * The costly work sits in makeRecord(), which is called when the cache lacks a frame; a fresh
 * record and a cached one then take the same path back into a Tile. Compression keeps a context
 * for each thread, so several artworks can be processed at once.
 */
#include "package/Tile.h"

#include <astcenc.h>

#include <algorithm>
#include <cstring>

namespace quintara::packer {
namespace {

/// Keeps one transparent pixel around what is drawn, so that its edge fades out as in the whole picture.
Trim trimOf(const Image& image) {
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // Nothing was drawn; one pixel is kept, so that the region still has a size.
    if (right < 0) return {0, 0, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // One of the 2 turns the last index into a count, the other is the margin: drawn columns 10 to
    // 19 give left 9 and width 21 - 9 = 12.
    return {left, top, std::min(right + 2, image.width) - left, std::min(bottom + 2, image.height) - top};
}

Image paddedPixels(const Image& image, const Tile& tile) {
    Image padded(tile.columns() * kBlockSide, tile.rows() * kBlockSide);
    const Trim& trim = tile.trim;
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x) {
            // Rounding up to whole blocks adds more repeated pixels at the right and bottom. A
            // trim 5 wide is padded to 12: x 0 to 2 read its column 0, x 6 to 11 its column 4.
            padded.at(x, y) = image.at(trim.left + std::clamp(x - kPadding, 0, trim.width - 1),
                                       trim.top + std::clamp(y - kPadding, 0, trim.height - 1));
        }
    }
    return padded;
}

void check(astcenc_error status) {
    if (status != ASTCENC_SUCCESS) fail("cannot compress: {}", astcenc_get_error_string(status));
}

using Compressor = std::unique_ptr<astcenc_context, decltype(&astcenc_context_free)>;

Compressor makeCompressor() {
    // Setting one up fills tables that all of them share.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    astcenc_config config;
    check(astcenc_config_init(ASTCENC_PRF_LDR, kBlockSide, kBlockSide, 1, ASTCENC_PRE_FAST, 0, &config));
    astcenc_context* context = nullptr;
    check(astcenc_context_alloc(&config, 1, &context));
    return {context, astcenc_context_free};
}

std::string compress(Image image) {
    // A context can compress only one image at a time, so a thread makes its own once and keeps
    // it.
    thread_local const Compressor compressor = makeCompressor();
    constexpr astcenc_swizzle kFromBgra{ASTCENC_SWZ_B, ASTCENC_SWZ_G, ASTCENC_SWZ_R, ASTCENC_SWZ_A};
    void* pixels = image.pixels.data();
    astcenc_image input{static_cast<unsigned>(image.width), static_cast<unsigned>(image.height), 1,
                        ASTCENC_TYPE_U8, &pixels};
    // Needs whole blocks, which paddedPixels() ensures: 12x8 pixels are 6 blocks, or 96 bytes.
    std::string blocks(image.pixels.size() / (kBlockSide * kBlockSide) * kBlockBytes, '\0');
    check(astcenc_compress_image(compressor.get(), &input, &kFromBgra,
                                 reinterpret_cast<std::uint8_t*>(blocks.data()), blocks.size(), 0));
    // astcenc wants this before the same context takes the next image.
    check(astcenc_compress_reset(compressor.get()));
    return blocks;
}

/// As the cache keeps a tile: its trim, then its blocks.
std::string makeRecord(const Image& image) {
    const Tile tile{.trim = trimOf(image)};
    // The trim goes in as raw memory and tilesOf() copies it back the same way, so the two have to
    // change together.
    return std::string(reinterpret_cast<const char*>(&tile.trim), sizeof(Trim)) +
           compress(paddedPixels(image, tile));
}

}  // namespace

std::vector<Tile> tilesOf(const Artwork& artwork, const Cache& cache) {
    const std::string artworkKey = Cache::keyOf(artwork.recipe());
    std::vector<Tile> tiles;
    for (int frame = 0; frame < artwork.frames; ++frame) {
        const std::string key = fmt::format("{}-{}", artworkKey, frame);
        std::string record = cache.fetch(key, [&] { return makeRecord(artwork.render(frame)); });

        Tile tile{artwork.regionName(frame), artwork.width, artwork.height};
        // An empty record leaves the trim at zero. That still asks for one block, so the size
        // check below catches it.
        std::memcpy(&tile.trim, record.data(), std::min(sizeof(Trim), record.size()));
        tile.blocks = std::move(record.erase(0, sizeof(Trim)));
        if (std::ssize(tile.blocks) != tile.columns() * tile.rows() * kBlockBytes) {
            fail("the cache's file {} is damaged: delete it", key);
        }
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

}  // namespace quintara::packer
