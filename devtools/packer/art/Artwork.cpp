/*
 * Turns the output elements of drawings into artworks, and renders their frames. Each output is
 * checked and expanded once when it is read; its copies share that document, and a render only
 * poses it at the frame's time. Errors travel as exceptions: onBehalfOf adds the place and name,
 * and each output is attempted by itself, so a broken one does not take its neighbours along.
 */
#include "art/Artwork.h"

#include <cmath>

#include "art/Animation.h"
#include "art/Expansion.h"
#include "art/Keyframes.h"
#include "art/Xml.h"

namespace quintara::packer {
namespace {

using Kind = Artwork::Kind;

const std::map<std::string_view, Kind> kOutputs{
    {"art:picture", Kind::Picture}, {"art:sequence", Kind::Sequence}, {"art:file", Kind::File}};
constexpr int kMostFrames = 9999;  // Frame numbers have four digits.
constexpr int kLongestSide = 8192;

/// Does something for an artwork, naming it in whatever goes wrong.
auto onBehalfOf(const Artwork& artwork, const auto& job) {
    try {
        return job();
    } catch (const std::runtime_error& error) {
        fail("{}: \"{}\": {}", artwork.place, artwork.name, error.what());
    }
}

int inRange(std::string_view what, long value, int most) {
    // A missing attribute reads as 0, so it is refused here too.
    if (value < 1 || value > most) fail("its {} must be from 1 to {}", what, most);
    return static_cast<int>(value);
}

void setSize(Artwork& artwork, pugi::xml_node output, pugi::xml_node svg) {
    // The output's own viewBox goes before the drawing's, so one drawing can give several cuttings
    // of itself.
    const std::string viewBox = output.attribute("viewBox").as_string(svg.attribute("viewBox").value());
    const auto box = numbersIn(viewBox);
    if (box.size() != 4 || box[2] <= 0) fail("viewBox=\"{}\" is not \"x y width height\"", viewBox);
    artwork.width = inRange("width", output.attribute("width").as_int(), kLongestSide);
    // The height follows from the shape of the box: a width of 100 for a box of 30 by 20 gives 67.
    // A box without height ends up at 0 and is refused.
    artwork.height = inRange("height", std::lround(artwork.width * box[3] / box[2]), kLongestSide);

    setAttribute(svg, "viewBox", viewBox);
    setAttribute(svg, "width", std::to_string(artwork.width));
    setAttribute(svg, "height", std::to_string(artwork.height));
    // The height is rounded, which must not leave a half-covered row along an edge.
    setAttribute(svg, "preserveAspectRatio", "none");
}

Artwork readOutput(Library& library, const Drawing& drawing, pugi::xml_node output) {
    Artwork artwork{.kind = kOutputs.at(output.name()), .place = drawing.placeOf(output)};
    const char* naming = artwork.kind == Kind::Sequence ? "prefix" : "name";
    artwork.name = output.attribute(naming).value();
    // The name is set before this call, since onBehalfOf puts it into the message.
    onBehalfOf(artwork, [&] {
        if (artwork.name.empty()) fail("it has no {}", naming);
        if (artwork.kind == Kind::Sequence) {
            artwork.frames = inRange("frames", output.attribute("frames").as_int(), kMostFrames);
            artwork.once = output.attribute("once").as_bool();
        }
        auto expanded = std::make_shared<pugi::xml_document>();
        expand(library, drawing, output, *expanded);
        setSize(artwork, output, expanded->child("svg"));
        artwork.expanded = std::move(expanded);
    });
    return artwork;
}

std::vector<Artwork> readDrawing(Library& library, const Drawing& drawing, Problems& problems) {
    std::vector<Artwork> artworks;
    for (pugi::xml_node output : drawing.root().children()) {
        if (!kOutputs.contains(output.name())) continue;
        problems.attempt([&] {
            Artwork artwork = readOutput(library, drawing, output);
            artworks.push_back(artwork);
            if (artwork.kind != Kind::Picture || !output.attribute("pressed")) return;
            // The pressed twin differs in name and flag only. It is made after the first was
            // stored, and shares its expanded document.
            artwork.name = output.attribute("pressed").value();
            artwork.pressed = true;
            artworks.push_back(artwork);
        });
    }
    return artworks;
}

}  // namespace

std::string Artwork::regionName(int frame) const {
    // Regions count from 1, so frame 0 of the prefix "fish" is "fish0001".
    return kind == Kind::Sequence ? fmt::format("{}{:04}", name, frame + 1) : name;
}

Image Artwork::render(int frame) const {
    // A loop leaves out time 1, which would show time 0 again: 4 frames fall on 0, 0.25, 0.5 and
    // 0.75. Played once, they end on 1, with steps of a third. The maximum keeps a lone frame from
    // dividing by zero.
    const double time = static_cast<double>(frame) / std::max(1, once ? frames - 1 : frames);
    Image image = onBehalfOf(*this, [&] { return renderSvg(svgAt(*expanded, time), width, height); });
    return pressed ? pressedLook(image) : std::move(image);
}

std::string Artwork::recipe() const {
    // Name and place stay out, so the same picture declared twice has one recipe. The size is in
    // the text, as setSize wrote it into the svg element.
    return fmt::format("{} {} {} {}", frames, once, pressed, toText(*expanded));
}

std::vector<Artwork> readArtworks(Library& library, std::span<const fs::path> files, Problems& problems) {
    std::vector<std::vector<Artwork>> byFile(files.size());
    // Each job fills only the slot of its file, so the order of the result does not depend on
    // which file is done first.
    problems.attemptEach(files.size(), [&](std::size_t i) {
        if (files[i].extension() == ".svg")
            byFile[i] = readDrawing(library, library.open(files[i]), problems);
    });
    std::vector<Artwork> artworks;
    for (const auto& ofFile : byFile) artworks.insert(artworks.end(), ofFile.begin(), ofFile.end());
    return artworks;
}

}  // namespace quintara::packer
