// Lets the game be built while its art is unfinished: with QUINTARA_DRAFT_ART=1 in the environment, what is
// wrong with the drawings is a warning, and a plain translucent square stands in for what is lacking.
#pragma once

#include <algorithm>

#include "package/Catalogue.h"
#include "package/Tile.h"

namespace quintara::packer {

inline bool draftArtAllowed() {
    const char* setting = std::getenv("QUINTARA_DRAFT_ART");
    return setting && setting == std::string_view("1");
}

/// One artwork that can be drawn for each thing wanted.
inline std::vector<Artwork> draftArtworks(std::span<const Wanted> wanted, const fs::path& artFolder,
                                          const Cache& cache) {
    Problems warnings;
    Library library(artFolder);
    const auto drawn = readArtworks(library, filesBelow(artFolder), warnings);

    const auto square = std::make_shared<pugi::xml_document>();
    square->load_string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1">
                           <rect width="1" height="1" fill="#888" opacity="0.5"/></svg>)");
    std::vector<Artwork> artworks(wanted.size());
    warnings.attemptEach(wanted.size(), [&](std::size_t i) {
        const int frames = wanted[i].kind == Artwork::Kind::Sequence ? 8 : 1;
        artworks[i] = {wanted[i].kind, wanted[i].name, "stand-in", 128, 128, frames, false, false, square};
        const auto found =
            std::ranges::find_if(drawn, [&](const Artwork& one) { return wanted[i].isMetBy(one); });
        if (found == drawn.end()) return;
        tilesOf(*found, cache);
        artworks[i] = *found;
    });

    std::vector<Wanted> present;
    std::vector<std::string> missing;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (std::ranges::any_of(drawn, [&](const Artwork& one) { return wanted[i].isMetBy(one); }))
            present.push_back(wanted[i]);
        if (artworks[i].expanded == square) missing.push_back(wanted[i].name);
    }
    makeCatalogue(present, drawn, warnings);
    if (!missing.empty())
        warnings.add(
            fmt::format("{} stand-ins: {:.300}", missing.size(), fmt::to_string(fmt::join(missing, " "))));
    try {
        warnings.throwIfAny();
    } catch (const std::runtime_error& text) {
        fmt::print(stderr, "warning, draft art:\n{}\n", text.what());
    }
    return artworks;
}

}  // namespace quintara::packer
