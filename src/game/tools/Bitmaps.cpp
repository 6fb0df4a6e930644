/*
 * Turns packaged files into the textures and atlases of start-up. An atlas page needs two files:
 * the caller brings the bytes of the texture, while the XML description is read here. Whichever
 * step fails, the failure leaves with the path of the file concerned in front of its reason.
 */
#include "game/tools/Bitmaps.h"

#include <fmt/core.h>

#include "game/tools/Services.h"

namespace quintara::Bitmaps {
namespace {

Failure failureOf(const std::string& path, const Failure& failure) {
    return {path + ": " + failure.reason};
}

Result<Texture> picture(const std::string& path) {
    constexpr int kMaxSide = 4096;
    const auto file = platform().package.read(path);
    if (!file) return failureOf(path, file.failure());
    auto bitmap = platform().device.decodePicture(**file, kMaxSide);
    if (!bitmap) return failureOf(path, bitmap.failure());
    return Texture::fromBitmap(std::move(*bitmap));
}

}  // namespace

Result<Texture> introBgBitmap() {
    return picture("splash/background.jpg");
}

Result<Texture> logoBitmap() {
    return picture("splash/logo.png");
}

std::string atlasFile(int page) {
    return fmt::format("atfs/tex{}.atf", page);
}

Result<Atlas> atlas(int page, const Bytes& textureFile) {
    const auto texture = Texture::fromCompressed(textureFile);
    // The bytes come without a name, so the path is worked out again from the page: page 3 reports
    // "atfs/tex3.atf", and a bad description "atfs/tex3.xml".
    if (!texture) return failureOf(atlasFile(page), texture.failure());

    const std::string path = fmt::format("atfs/tex{}.xml", page);
    const auto description = platform().package.read(path);
    if (!description) return failureOf(path, description.failure());
    auto made = Atlas::create(*texture, **description);
    if (!made) return failureOf(path, made.failure());
    return made;
}

}  // namespace quintara::Bitmaps
