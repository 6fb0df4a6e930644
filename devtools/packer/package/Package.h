// Makes the package from the assets: atlas pages, splash pictures, sounds, and the data that is only copied.
#pragma once

#include "package/Catalogue.h"
#include "support/Cache.h"

namespace quintara::packer {

struct PackageJob {
    fs::path assets;   ///< Holds `art/`, `sounds/`, `levels/` and `xmls/`.
    fs::path package;  ///< Its `fonts/` and any folder that the packer does not fill are left alone.
    Cache artCache;
    Cache soundCache;
    std::vector<Wanted> wanted = wantedByTheGame();
    std::size_t textureBudget = 64'000'000;  ///< Bytes, of all pages together.
};

/// Writes the files that changed and removes those whose source is gone. When anything is wrong with the
/// assets it throws, naming the culprits, and leaves the package as it was.
void buildPackage(const PackageJob& job);

}  // namespace quintara::packer
