// Poses an expanded drawing: applies its `<art:animate>` elements at one moment.
#pragma once

#include <pugixml.hpp>
#include <string>

namespace quintara::packer {

/// The SVG text of what `expand` made, at `time` (0 to 1).
std::string svgAt(const pugi::xml_document& expanded, double time);

}  // namespace quintara::packer
