// The source files of the art: each drawing parsed once, and the colour ramps.
#pragma once

#include <map>
#include <mutex>
#include <pugixml.hpp>

#include "support/Files.h"

namespace quintara::packer {

/// One SVG file, as written.
class Drawing {
public:
    explicit Drawing(fs::path path);

    const fs::path& path() const { return path_; }
    pugi::xml_node root() const { return document_.document_element(); }
    /// The first element with this id; null when there is none.
    pugi::xml_node find(const std::string& id) const;
    /// "file:line" of one of its elements, for messages.
    std::string placeOf(pugi::xml_node element) const { return placeAt(element.offset_debug()); }

private:
    std::string placeAt(std::ptrdiff_t offset) const;

    fs::path path_;
    std::string text_;
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node> elementsById_;
};

/// May be used from several threads. What it hands out lives as long as it does.
class Library {
public:
    /// `artFolder` holds `shared/ramps.xml`.
    explicit Library(const fs::path& artFolder);

    const Drawing& open(const fs::path& path);
    pugi::xml_node ramps() const { return ramps_.root(); }
    /// The two gradients of every ramp.
    pugi::xml_node gradients() const { return gradients_; }

private:
    Drawing ramps_;
    pugi::xml_document gradients_;
    std::mutex mutex_;
    std::map<fs::path, Drawing> drawings_;
};

}  // namespace quintara::packer
