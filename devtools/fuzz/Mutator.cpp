/*
 * Makes random variations of a document. It is tried as XML, then as JSON, and otherwise taken as
 * plain bytes; for the first two the parsed tree is changed and written out again. All chance
 * comes from the Random that is passed in, and the odd values for both kinds of tree come from
 * oddValue().
 */
#include "fuzz/Mutator.h"

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

namespace quintara {
namespace {
using nlohmann::json;

constexpr std::size_t kMostChanges = 6;
constexpr std::size_t kMostRepeats = 2000;
constexpr std::size_t kMostCopies = 100;

// clang-format off
constexpr std::array kNumbers = {
    "-1", "99", "100", "101", "139", "140", "141", "1000", "65536", "35791395", "1073741824", "2147483646",
    "2147483647", "2147483648", "-2147483647", "-2147483648", "4294967296", "9223372036854775807",
    "-9223372036854775808", "1700000000", "1e308", "-1e308", "1e-320", "0.5", "nan", "inf", "007", " 3 "};
// The last two are not valid UTF-8: a byte that never occurs in it, and a character cut short.
constexpr std::array kTexts = {
    "", " ", "true", "false", "open", "close", "W", "word ", "\n", "\t", "{}", "%s%n", "../", "<&\"", "\u0301",
    "\u202E\u05D0\u0644", "\u200B", "\uFDFD", "\U0001F41F", "\xFF", "\xE2\x82"};
// clang-format on
/// What a level can hold, so that any level can come by any of it.
constexpr std::array kCellElements = {"emptyRow",    "wall", "shark", "doubleDirt", "medusa",
                                      "bathyscaphe", "crab", "dirt",  "emptyFish",  "fish"};
constexpr std::array kLevelAttributes = {"conch", "crown", "name", "create", "time", "levelScore"};

bool oneIn(std::size_t count, Random& random) {
    return random.index(count) == 0;
}

// The range must not be empty and has to outlive the returned reference. Stepping with std::next
// lets it be a map as well as an array.
template <class Range>
const auto& pick(const Range& range, Random& random) {
    return *std::next(std::begin(range), static_cast<std::ptrdiff_t>(random.index(std::size(range))));
}

// One value in three is a digit, four in nine come from kNumbers and two in nine from kTexts. A
// quarter of those texts are repeated: at most 1 + 1999 pieces, which makes 10,000 bytes of "word
// ".
std::string oddValue(Random& random) {
    if (oneIn(3, random)) return std::to_string(random.index(10));
    if (!oneIn(3, random)) return pick(kNumbers, random);
    const std::string piece = pick(kTexts, random);
    std::string text = piece;
    for (auto more = oneIn(4, random) ? random.index(kMostRepeats) : 0; more > 0; --more) text += piece;
    return text;
}

using Elements = std::vector<pugi::xml_node>;

/// By name, so that the one `player` is as likely to change as the 140 `level`s together.
void collect(pugi::xml_node element, std::map<std::string, Elements>& kinds) {
    kinds[element.name()].push_back(element);
    for (const pugi::xml_node child : element.children()) {
        // Text and comments are left out, so whatever is picked from the kinds can hold attributes
        // and children.
        if (child.type() == pugi::node_element) collect(child, kinds);
    }
}

void changeAttribute(const Elements& kind, pugi::xml_node element, Random& random) {
    const std::vector<pugi::xml_attribute> attributes(element.attributes_begin(), element.attributes_end());
    // Elements such as <id>2</id> keep their value as text, so that is what changes.
    if (attributes.empty()) {
        element.text().set(oddValue(random).c_str());
        return;
    }
    // Copied, because the attribute that owns the name may be removed below.
    const std::string name = pick(attributes, random).name();
    if (oneIn(10, random)) {
        element.remove_attribute(name.c_str());
        return;
    }
    // A sibling's value is how the names of goals, challenges and colours get about.
    const std::string value =
        oneIn(4, random) ? pick(kind, random).attribute(name.c_str()).value() : oddValue(random);
    // One time in four the whole kind gets the value. Elements without the attribute stay without
    // it, since pugixml ignores a value set on a missing attribute.
    for (const pugi::xml_node target : oneIn(4, random) ? kind : Elements{element}) {
        target.attribute(name.c_str()).set_value(value.c_str());
    }
}

void addToBoard(pugi::xml_node level, Random& random) {
    pugi::xml_node element = level;
    // Four times in five a new cell element is added, with posX from 0 to 6 and posY below the
    // level's height, and half of these get a level attribute too. Otherwise the attribute goes to
    // the level itself.
    if (!oneIn(5, random)) {
        element = level.append_child(pick(kCellElements, random));
        element.append_attribute("posX") = random.index(7);
        element.append_attribute("posY") = random.index(level.attribute("height").as_uint());
        if (oneIn(2, random)) return;
    }
    // Put first, so that a lookup by name finds the new value before an older one.
    element.prepend_attribute(pick(kLevelAttributes, random)) = oddValue(random).c_str();
}

void changeXml(pugi::xml_node root, Random& random) {
    if (root.attribute("height") && oneIn(3, random)) return addToBoard(root, random);

    // Collected anew for each change, as an earlier one may have removed elements and left their
    // handles dangling.
    std::map<std::string, Elements> kinds;
    collect(root, kinds);
    const Elements& kind = pick(kinds, random).second;
    const pugi::xml_node element = pick(kind, random);
    // The root only has its attributes or text changed, as the document needs it in place. Any
    // other element is treated so three times in four, and is otherwise removed, moved or copied,
    // with a chance of one in twelve each.
    if (element == root || !oneIn(4, random)) return changeAttribute(kind, element, random);

    pugi::xml_node parent = element.parent();
    if (oneIn(3, random)) {
        parent.remove_child(element);
    } else if (oneIn(2, random)) {
        pugi::xml_node newParent = pick(pick(kinds, random).second, random);
        // pugixml refuses to move an element into itself or its own descendants, and the tree then
        // stays as it was.
        newParent.prepend_move(element);
    } else {
        // Only an element without children is copied a hundred times, which keeps the growth in
        // bounds.
        const std::size_t copies = !element.first_child() && oneIn(4, random) ? kMostCopies : 1;
        for (std::size_t i = 0; i < copies; ++i) parent.insert_copy_after(element, element);
    }
}

void changeJson(json& value, Random& random) {
    // Goes one level down seven times in eight, so large parts are replaced now and then too. In
    // {"data":[{"id":"2"}]} the id is reached with a chance of (7/8)³, about 0.67.
    if (value.is_structured() && !value.empty() && !oneIn(8, random)) {
        return changeJson(*std::next(value.begin(), static_cast<int>(random.index(value.size()))), random);
    }
    // The array of two doubles the old value, which is copied before it is overwritten.
    const std::array<json, 6> others = {nullptr,      -1.5, true, json::object(), json::array({value, value}),
                                        json::array()};
    value = oneIn(3, random) ? pick(others, random) : json(oddValue(random));
}

void changeByte(std::string& bytes, Random& random) {
    // The position may be the end, where the byte is appended, so an empty text works as well. One
    // time in eight the rest is cut off: "abcd" at 1 becomes "aX" instead of "aXcd".
    const std::size_t at = random.index(bytes.size() + 1);
    bytes.replace(at, oneIn(8, random) ? std::string::npos : 1, 1, static_cast<char>(random.index(256)));
}

}  // namespace

std::string mutated(std::string_view document, Random& random) {
    const auto severalTimes = [&](const auto& change) {
        for (std::size_t left = 1 + random.index(kMostChanges); left > 0; --left) change();
    };

    if (pugi::xml_document xml; xml.load_buffer(document.data(), document.size())) {
        severalTimes([&] { changeXml(xml.document_element(), random); });
        std::ostringstream text;
        // Without the flag pugixml would write a declaration of its own in front.
        xml.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        return text.str();
    }
    // A failed parse gives a discarded value instead of an exception. That is not structured, and
    // neither is a bare "true", so both go on to the bytes.
    if (json value = json::parse(document, nullptr, false); value.is_structured()) {
        changeJson(value, random);
        // The default handler throws on invalid UTF-8, which kTexts can bring in.
        return value.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    std::string bytes(document);
    severalTimes([&] { changeByte(bytes, random); });
    return bytes;
}

}  // namespace quintara
