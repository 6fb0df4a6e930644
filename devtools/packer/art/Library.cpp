/*
 * Parses drawings, indexes their elements by id, and keeps them for reuse. A Library reads the
 * ramps first and builds its gradients from them; `open` then loads other drawings on demand. Each
 * Drawing keeps its source text so that byte offsets can be turned into line numbers.
 */
#include "art/Library.h"

#include <algorithm>

#include "art/Xml.h"

namespace quintara::packer {
namespace {

// A ramp named "red" yields the ids "red" and "red-round", both with the same stops.
constexpr std::string_view kRampGradients = R"(
    <linearGradient id="{0}" x1="0" y1="0" x2="0" y2="1">{1}</linearGradient>
    <radialGradient id="{0}-round" cx="0.36" cy="0.28" r="0.8">{1}</radialGradient>)";
constexpr std::string_view kRampStops =
    R"(<stop offset="0" stop-color="{}"/><stop offset="0.45" stop-color="{}"/><stop offset="1" stop-color="{}"/>)";

}  // namespace

Drawing::Drawing(fs::path path) : path_(std::move(path)), text_(readFile(path_)) {
    // The blank between two <tspan>s is part of the lettering.
    const auto parsed = document_.load_string(text_.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) fail("{}: {}", placeAt(parsed.offset), parsed.description());
    for (pugi::xml_node element : elementsWithIds(root())) {
        // emplace ignores an id that is already present, so the first element keeps it.
        elementsById_.emplace(element.attribute("id").value(), element);
    }
}

pugi::xml_node Drawing::find(const std::string& id) const {
    const auto found = elementsById_.find(id);
    return found == elementsById_.end() ? pugi::xml_node() : found->second;
}

std::string Drawing::placeAt(std::ptrdiff_t offset) const {
    const auto before = std::string_view(text_).substr(0, offset);
    return fmt::format("{}:{}", path_.string(), 1 + std::ranges::count(before, '\n'));
}

Library::Library(const fs::path& artFolder) : ramps_(artFolder / "shared/ramps.xml") {
    std::string gradients;
    for (pugi::xml_node ramp : ramps().children("ramp")) {
        const auto value = [&](const char* name) { return ramp.attribute(name).value(); };
        gradients += fmt::format(kRampGradients, value("name"),
                                 fmt::format(kRampStops, value("light"), value("base"), value("shade")));
    }
    gradients_.load_string(gradients.c_str());
}

const Drawing& Library::open(const fs::path& path) {
    const fs::path normal = path.lexically_normal();
    const std::scoped_lock lock(mutex_);
    // Parses only when the path is new. The lock covers the parsing too, and map entries stay put,
    // so references handed out earlier survive later insertions.
    return drawings_.try_emplace(normal, normal).first->second;
}

}  // namespace quintara::packer
