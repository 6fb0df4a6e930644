// The `{name}` and `{name|default}` variables of the drawings, and the colour ramps behind `{red.light}`.
#pragma once

#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace quintara::packer {

class Variables {
public:
    /// `ramps` is the `<ramps>` element; its document must outlive this object and its copies.
    explicit Variables(pugi::xml_node ramps) : ramps_(ramps) {}

    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }

    /// A variable with neither value nor default stays as written: it does no harm in a hidden element.
    std::string substitute(std::string_view text) const;

    /// The name of the first variable that `substitute` left in a text.
    static std::optional<std::string> firstUnset(std::string_view text);

private:
    std::optional<std::string> valueOf(const std::string& name) const;

    pugi::xml_node ramps_;
    std::map<std::string, std::string> values_;
};

}  // namespace quintara::packer
