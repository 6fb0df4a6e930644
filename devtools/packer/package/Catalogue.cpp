/*
 * Matches the artworks that were read against the list of what the game wants, and files each
 * match under its page or among the loose files. Wanted items that nothing makes, items made
 * twice, artworks nobody asked for and clashing sequence prefixes go to `problems`, so one run can
 * report them together.
 */
#include "package/Catalogue.h"

#include <algorithm>

namespace quintara::packer {
namespace {

using Kind = Artwork::Kind;

// The kind's numeric value is the index, so the words must stay in the order of the enum.
std::string describe(Kind kind, const std::string& name) {
    constexpr const char* kKinds[] = {"picture", "sequence", "file"};
    return fmt::format("the {} \"{}\"", kKinds[static_cast<int>(kind)], name);
}

/// The game takes every region of the page that begins with a prefix for a frame of that sequence.
void checkPrefixes(int page, const std::vector<Artwork>& artworks, Problems& problems) {
    for (const Artwork& sequence : artworks) {
        if (sequence.kind != Kind::Sequence) continue;
        for (const Artwork& other : artworks) {
            // A sequence is not compared with itself, and one message per pair is enough, hence
            // the break. The prefix "star" would catch a picture "starfish".
            for (int frame = 0; frame < other.frames && &other != &sequence; ++frame) {
                if (!other.regionName(frame).starts_with(sequence.name)) continue;
                problems.add(fmt::format("{}: the prefix \"{}\" also catches \"{}\" on page {}",
                                         sequence.place, sequence.name, other.regionName(frame), page));
                break;
            }
        }
    }
}

}  // namespace

// The included list expands to one entry per PICTURE or SEQUENCE line, using the two macros
// defined just before it; `field` is dropped.
std::vector<Wanted> wantedByTheGame() {
    return {
        {Kind::File, "splash/background.jpg"},
        {Kind::File, "splash/logo.png"},
#define PICTURE(page, field, name) {Kind::Picture, name, page},
#define SEQUENCE(page, field, prefix) {Kind::Sequence, prefix, page},
#include "game/items/TextureList.inc"
#undef PICTURE
#undef SEQUENCE
    };
}

Catalogue makeCatalogue(std::span<const Wanted> wanted, std::span<const Artwork> artworks,
                        Problems& problems) {
    Catalogue catalogue;
    for (const Wanted& item : wanted) {
        const Artwork* first = nullptr;
        for (const Artwork& artwork : artworks) {
            if (!item.isMetBy(artwork)) continue;
            // The first artwork to match is kept; later ones are reported and left out of the
            // catalogue.
            if (first) {
                problems.add(fmt::format("{}: {} is already made by {}", artwork.place,
                                         describe(item.kind, item.name), first->place));
            } else {
                first = &artwork;
                (item.kind == Kind::File ? catalogue.files : catalogue.pages[item.page]).push_back(artwork);
            }
        }
        if (!first) problems.add("no drawing makes " + describe(item.kind, item.name));
    }
    for (const Artwork& artwork : artworks) {
        if (std::ranges::any_of(wanted, [&](const Wanted& item) { return item.isMetBy(artwork); })) continue;
        problems.add(fmt::format("{}: the game does not ask for {}", artwork.place,
                                 describe(artwork.kind, artwork.name)));
    }
    // Runs after the pages are filled, and so sees only artworks that were accepted.
    for (const auto& [page, onPage] : catalogue.pages) checkPrefixes(page, onPage, problems);
    return catalogue;
}

}  // namespace quintara::packer
