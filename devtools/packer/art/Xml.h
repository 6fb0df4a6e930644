// Small conveniences over pugixml for working on drawings.
#pragma once

#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace quintara::packer {

inline bool isElement(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

inline void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value.c_str());
}

/// The elements below `root` that have an id, in document order.
inline std::vector<pugi::xml_node> elementsWithIds(pugi::xml_node root) {
    std::vector<pugi::xml_node> found;
    root.find_node([&](pugi::xml_node node) {
        if (node.attribute("id")) found.push_back(node);
        return false;
    });
    return found;
}

/// Ids repeat where a part is used more than once.
inline std::vector<pugi::xml_node> elementsWithId(pugi::xml_node root, std::string_view id) {
    auto found = elementsWithIds(root);
    std::erase_if(found, [&](pugi::xml_node node) { return node.attribute("id").value() != id; });
    return found;
}

inline std::string toText(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

}  // namespace quintara::packer
