// The asset packer's command line.

#include "art/ContactSheet.h"

using namespace quintara::packer;

int main(int argc, char** argv) try {
    const std::vector<fs::path> arguments(argv + 1, argv + argc);
    if (arguments.size() < 3 || arguments[0] != "preview")
        fail("usage: packer preview OUT.png DRAWING.svg...");
    Library library("assets/art");
    Problems problems;
    const auto artworks = readArtworks(library, std::span(arguments).subspan(2), problems);
    writeFile(arguments[1], encodePng(contactSheet(artworks, problems)));
    problems.throwIfAny();
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
