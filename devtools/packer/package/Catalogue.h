// What the game asks for, and the matching of that with what the drawings make.
#pragma once

#include "art/Artwork.h"

namespace quintara::packer {

struct Wanted {
    bool isMetBy(const Artwork& artwork) const { return artwork.kind == kind && artwork.name == name; }

    Artwork::Kind kind;
    std::string name;
    int page = 0;  ///< From 1; a loose file has none.
};

/// The regions of TextureList.inc, and the splash pictures.
std::vector<Wanted> wantedByTheGame();

struct Catalogue {
    std::map<int, std::vector<Artwork>> pages;
    std::vector<Artwork> files;
};

/// Notes what is missing, unknown or doubled, and each prefix that catches a region other than its frames.
Catalogue makeCatalogue(std::span<const Wanted> wanted, std::span<const Artwork> artworks,
                        Problems& problems);

}  // namespace quintara::packer
