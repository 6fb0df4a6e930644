/*
 * Makes textures from decoded bitmaps and ASTC files, and cuts a page into an atlas's named
 * regions. Both sources end in `wholePage`, which puts the pixels behind a shared page. An atlas
 * copies that page pointer into its regions, so a region keeps the pixels alive even without the
 * atlas.
 */
#include "engine/display/Texture.h"

#include "engine/io/Xml.h"

namespace quintara {
namespace {

Texture wholePage(TexturePage page) {
    const Rect all{0, 0, static_cast<double>(page.width), static_cast<double>(page.height)};
    return {std::make_shared<const TexturePage>(std::move(page)), all, {}, all.width, all.height};
}

int littleEndian24(std::string_view bytes) {
    // Through unsigned char, or a byte from 0x80 up could turn negative and spoil the sum.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    return byte(0) | byte(1) << 8 | byte(2) << 16;
}

}  // namespace

Texture Texture::fromBitmap(Bitmap bitmap) {
    const auto pixels = std::make_shared<const std::string>(std::move(bitmap.pixels));
    // The view looks into the shared string, which the page holds too, so it stays valid when the
    // page is moved.
    return wholePage({TexturePage::Format::Rgba, bitmap.width, bitmap.height, pixels, *pixels});
}

Result<Texture> Texture::fromCompressed(const Bytes& file) {
    constexpr std::string_view kMagicAndBlockSize = "\x13\xAB\xA1\x5C\x04\x04\x01";
    constexpr std::size_t kHeaderBytes = 16;
    constexpr std::size_t kBlockBytes = 16;

    const std::string_view bytes = *file;
    if (bytes.size() < kHeaderBytes || !bytes.starts_with(kMagicAndBlockSize)) {
        return Failure{"Not an ASTC 4x4 texture"};
    }
    const int width = littleEndian24(bytes.substr(kMagicAndBlockSize.size()));
    const int height = littleEndian24(bytes.substr(kMagicAndBlockSize.size() + 3));
    // Sides round up to whole blocks: 5 by 4 pixels take 2 × 1 blocks, so the file must have 16 +
    // 32 = 48 bytes.
    const std::size_t blocks = static_cast<std::size_t>((width + 3) / 4) * ((height + 3) / 4);
    if (blocks == 0 || bytes.size() != kHeaderBytes + blocks * kBlockBytes) {
        return Failure{"The texture's length does not match its size"};
    }
    return wholePage({TexturePage::Format::Astc4x4, width, height, file, bytes.substr(kHeaderBytes)});
}

Result<Atlas> Atlas::create(const Texture& page, std::string_view description) {
    const auto root = Xml::parse(description);
    if (!root) return root.failure();

    Atlas atlas;
    atlas.page_ = page;
    for (const Xml& e : root->children("region")) {
        // A repeated name replaces the earlier region.
        atlas.regions_[e.get("name")] = {
            page.page,
            {e.getReal("x"), e.getReal("y"), e.getReal("width"), e.getReal("height")},
            {e.getReal("left"), e.getReal("top")},
            e.getReal("fullWidth"),
            e.getReal("fullHeight")};
    }
    return atlas;
}

Texture Atlas::region(std::string_view name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? Texture() : found->second;
}

Frames Atlas::regions(std::string_view prefix) const {
    Frames frames;
    // Names that share a prefix stand together in the sorted map, so the first one without it ends
    // the search.
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix);
         ++it) {
        frames.push_back(it->second);
    }
    return frames;
}

}  // namespace quintara
