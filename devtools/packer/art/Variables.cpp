/*
 * Replaces variables in text by repeatedly finding the first mention, copying what precedes it and
 * resolving its name. A name is looked up among the set values first and then, if it has a dot, as
 * a colour of a ramp.
 */
#include "art/Variables.h"

namespace quintara::packer {
namespace {

constexpr auto kNowhere = std::string_view::npos;

// `begin` is the opening brace and `end` one past the closing one. `fallback` points into the
// searched text, which must outlive it.
struct Mention {
    std::size_t begin;
    std::size_t end;
    std::string name;
    std::optional<std::string_view> fallback;
};

bool isNameCharacter(unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-' || c == '.';
}

// Counts nesting, so "{a|{b|1}}" closes at its last brace.
std::size_t closingBrace(std::string_view text, std::size_t opening) {
    int depth = 0;
    for (std::size_t i = opening; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return i;
    }
    return kNowhere;
}

/// Braces around anything but a name, such as those of a style sheet, are plain text.
std::optional<Mention> firstMention(std::string_view text) {
    // Resuming just one character on finds variables inside plain braces: in "{fill:{c}}" it is
    // `c`.
    for (auto begin = text.find('{'); begin != kNowhere; begin = text.find('{', begin + 1)) {
        const std::size_t close = closingBrace(text, begin);
        if (close == kNowhere) continue;
        std::size_t nameEnd = begin + 1;
        while (isNameCharacter(text[nameEnd])) ++nameEnd;
        if (nameEnd == begin + 1 || (nameEnd != close && text[nameEnd] != '|')) continue;

        Mention mention{begin, close + 1, std::string(text.substr(begin + 1, nameEnd - begin - 1))};
        if (nameEnd != close) mention.fallback = text.substr(nameEnd + 1, close - nameEnd - 1);
        return mention;
    }
    return std::nullopt;
}

}  // namespace

std::string Variables::substitute(std::string_view text) const {
    std::string result;
    while (const auto mention = firstMention(text)) {
        result += text.substr(0, mention->begin);
        if (const auto value = valueOf(mention->name)) {
            result += *value;
        } else if (mention->fallback) {
            // A default may itself hold variables, whereas a set value is inserted as it is.
            result += substitute(*mention->fallback);
        } else {
            result += text.substr(mention->begin, mention->end - mention->begin);
        }
        text.remove_prefix(mention->end);
    }
    return result += text;
}

std::optional<std::string> Variables::firstUnset(std::string_view text) {
    const auto mention = firstMention(text);
    return mention ? std::optional(mention->name) : std::nullopt;
}

std::optional<std::string> Variables::valueOf(const std::string& name) const {
    // A set value wins over a ramp, even for a dotted name.
    if (const auto found = values_.find(name); found != values_.end()) return found->second;

    const std::size_t dot = name.rfind('.');
    if (dot == kNowhere) return std::nullopt;
    const std::string holder = name.substr(0, dot);
    const auto rampNamed = [&](const std::string& ramp) {
        return ramps_.find_child_by_attribute("name", ramp.c_str());
    };
    // With `tint` set to "red", "tint.light" reads `light` from the ramp "red". Each recursion
    // drops a dotted part, so it ends.
    pugi::xml_node ramp = rampNamed(valueOf(holder).value_or(holder));
    if (!ramp) ramp = rampNamed(holder);
    // A missing ramp is a null node, whose attributes are null too.
    const pugi::xml_attribute colour = ramp.attribute(name.c_str() + dot + 1);
    return colour ? std::optional<std::string>(colour.value()) : std::nullopt;
}

}  // namespace quintara::packer
