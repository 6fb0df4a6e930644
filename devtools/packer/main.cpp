// The asset packer's command line. assets/art/README.md describes the drawings that it reads.

#include <algorithm>

#include "art/ContactSheet.h"
#include "package/Package.h"

namespace quintara::packer {
namespace {

constexpr std::string_view kUsage = R"(usage, from the project's root:
  packer preview OUT.png DRAWING.svg...   the drawings' pictures, and a strip of each sequence
  packer sheets FOLDER                    a contact sheet of every page, and a strip of every sequence
  packer build PACKAGE ART_CACHE SOUND_CACHE)";
// Relative to the working directory, hence the usage text's demand to start from the project's
// root.
const fs::path kAssets = "assets";
const fs::path kArt = kAssets / "art";

void writeSheet(const fs::path& file, std::span<const Artwork> artworks, Problems& problems) {
    writeFile(file, encodePng(contactSheet(artworks, problems)));
}

void preview(const fs::path& output, std::span<const fs::path> drawings, Problems& problems) {
    // The first path is written to, so a drawing put there by mistake is refused before it can be
    // overwritten.
    if (output.extension() != ".png") fail("{}", kUsage);
    Library library(kArt);
    const auto artworks = readArtworks(library, drawings, problems);
    if (artworks.empty()) return problems.add("nothing to show: no picture, sequence or file was made");
    writeSheet(output, artworks, problems);
}

void sheets(const fs::path& folder, Problems& problems) {
    Library library(kArt);
    const Catalogue catalogue =
        makeCatalogue(wantedByTheGame(), readArtworks(library, filesBelow(kArt), problems), problems);
    writeSheet(folder / "splash.png", catalogue.files, problems);
    // Copies each page's entry, so the changes of kind, frames and order below stay out of the
    // catalogue.
    for (auto [page, artworks] : catalogue.pages) {
        for (Artwork& artwork : artworks) {
            if (artwork.kind != Artwork::Kind::Sequence) continue;
            // Written while the artwork still counts as a sequence; "spark" on page 3 goes to
            // page03-spark.png.
            writeSheet(folder / fmt::format("page{:02}-{}.png", page, artwork.name), {&artwork, 1}, problems);
            // On the page's sheet, its first frame stands for it.
            artwork.kind = Artwork::Kind::Picture;
            artwork.frames = 1;
        }
        // Artworks of equal height keep their order from the catalogue.
        std::ranges::stable_sort(artworks, {}, &Artwork::height);
        writeSheet(folder / fmt::format("page{:02}.png", page), artworks, problems);
    }
}

void run(std::string_view command, std::span<const fs::path> paths) {
    Problems problems;
    // One output and at least one drawing.
    if (command == "preview" && paths.size() >= 2) {
        preview(paths[0], paths.subspan(1), problems);
    } else if (command == "sheets" && paths.size() == 1) {
        sheets(paths[0], problems);
    } else if (command == "build" && paths.size() == 3) {
        buildPackage({kAssets, paths[0], Cache(paths[1]), Cache(paths[2])});
    } else {
        fail("{}", kUsage);
    }
    // `preview` and `sheets` note problems and carry on, so whatever sheets they could make are
    // written before this call.
    problems.throwIfAny();
}

}  // namespace
}  // namespace quintara::packer

// The try block spans the whole body, so a missing command, too, ends as a message on stderr and a
// failing exit code. Reaching the end returns 0.
int main(int argc, char** argv) try {
    if (argc < 2) quintara::packer::fail("{}", quintara::packer::kUsage);
    // With a command alone, both ends of the range are equal and `run` gets no paths.
    quintara::packer::run(argv[1], std::vector<std::filesystem::path>(argv + 2, argv + argc));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
