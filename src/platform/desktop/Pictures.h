#pragma once

// Picture files.

#include <filesystem>

#include "platform/Device.h"

namespace quintara {

/// As `Device::decodePicture`.
Result<Bitmap> decodePicture(std::string_view file, int maxSide);

Result<> writePng(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace quintara
