// Lays artworks out for looking at: labelled pictures on a mid-blue ground, each sequence as a strip.
#pragma once

#include "art/Artwork.h"

namespace quintara::packer {

/// At most 1600 pixels wide; what is bigger is scaled down. A frame that cannot be drawn is noted and left
/// empty.
Image contactSheet(std::span<const Artwork> artworks, Problems& problems);

}  // namespace quintara::packer
