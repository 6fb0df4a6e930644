#pragma once

#include <string>

#include "engine/display/Texture.h"

/// The pictures that start-up needs from the package. A failure names the file.
namespace quintara::Bitmaps {

Result<Texture> introBgBitmap();
Result<Texture> logoBitmap();

/// The package path of an atlas page's texture; pages count from 1.
std::string atlasFile(int page);
/// The atlas of a page, from the bytes of that file and the page's description.
Result<Atlas> atlas(int page, const Bytes& textureFile);

}  // namespace quintara::Bitmaps
