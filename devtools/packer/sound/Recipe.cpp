/*
 * Loads an XML file into a Recipe and refuses what it cannot place or what lies out of range.
 * Tables of settings drive one reader for the attributes of sounds, parts and layers. Definitions
 * gather in a Library, first from the shared folder and then from the recipe itself. A part takes
 * its instrument and phrases from what is there when it is read, so definitions must stand above
 * the parts that use them. Errors gain their place in front on the way out.
 */
#include "Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace quintara::packer::sound {
namespace {

/// A numeric attribute, where it goes and the values it may take.
template <typename Owner>
struct Setting {
    std::string_view name;
    double Owner::*member;
    double least;
    double most;
};

// The limits bind written values only, not the defaults in the struct. `loop` starts at 0 but may
// not be written below 1, so leaving it out is the one way to ask for a sound that ends. `tempo`
// stays above 0 because secondsOf divides by it.
constexpr Setting<Recipe> kSoundSettings[] = {
    {"loudness", &Recipe::loudness, -60, 0}, {"room", &Recipe::room, 0.1, 10},
    {"tempo", &Recipe::tempo, 20, 600},      {"bar", &Recipe::bar, 1, 16},
    {"loop", &Recipe::loop, 1, 256},
};

// `step` may not reach 0, since readPart divides the bar by it.
constexpr Setting<Part> kPartSettings[] = {
    {"at", &Part::at, 0, 1024},
    {"step", &Part::step, 0.001, 16},
    {"transpose", &Part::transpose, -48, 48},
    {"level", &Part::level, -60, 20},
    {"pan", &Part::pan, -1, 1},
    {"spread", &Part::spread, -1, 1},
    {"reverb", &Part::reverb, 0, 2},
};

constexpr Setting<Layer> kLayerSettings[] = {
    {"resonance", &Layer::resonance, 0.1, 100},
    {"ratio", &Layer::ratio, 0.01, 100},
    {"level", &Layer::level, -60, 20},
    {"attack", &Layer::attack, 0.001, 10},
    {"decay", &Layer::decay, 0.005, 20},
    {"release", &Layer::release, 0.005, 10},
    {"bend", &Layer::bend, -60, 60},
    {"glide", &Layer::glide, 0.001, 10},
    {"vibrato", &Layer::vibrato, 0, 12},
    {"tremolo", &Layer::tremolo, 0, 1},
    {"rate", &Layer::rate, 0.1, 200},
};

/// Reads every attribute of `element` but `textAttribute`, so that a misspelt one is an error.
template <typename Owner>
Owner readSettings(pugi::xml_node element, std::span<const Setting<Owner>> settings,
                   std::string_view textAttribute = {}) {
    Owner owner;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name == textAttribute) continue;
        const auto setting = std::ranges::find(settings, name, &Setting<Owner>::name);
        if (setting == settings.end()) {
            throw std::runtime_error(fmt::format("<{}> has no attribute '{}'", element.name(), name));
        }
        const double value = readNumber(attribute.value());
        // readNumber has already refused NaN, which would pass both comparisons. The limits
        // themselves are allowed: a pan of 1 is accepted, 1.1 is not.
        if (value < setting->least || value > setting->most) {
            throw std::runtime_error(
                fmt::format("{} is {}, outside {} to {}", name, value, setting->least, setting->most));
        }
        // `->` binds tighter than `.*`: this takes the member from the table, then writes it in
        // `owner`.
        owner.*setting->member = value;
    }
    return owner;
}

[[noreturn]] void rejectElement(pugi::xml_node element) {
    throw std::runtime_error(fmt::format("<{}> cannot hold <{}>", element.parent().name(), element.name()));
}

Layer readLayer(pugi::xml_node element) {
    const std::string_view kind = element.name();
    if (kind != "tone" && kind != "noise") rejectElement(element);
    auto layer = readSettings<Layer>(element, kLayerSettings, "harmonics");
    layer.source = kind == "tone" ? Layer::Source::Tone : Layer::Source::Noise;
    if (const pugi::xml_attribute harmonics = element.attribute("harmonics")) {
        // A written list replaces whatever harmonics the layer starts with, instead of adding to
        // them.
        layer.harmonics.clear();
        std::istringstream words(harmonics.value());
        for (std::string word; words >> word;) layer.harmonics.push_back(readNumber(word));
    }
    // A written decay or release is at least 0.005, so a 0 here means that the attribute was left
    // out.
    if (layer.decay == 0 && layer.release == 0)
        throw std::runtime_error("a layer needs a decay or a release");
    return layer;
}

/// Calls `read`, and puts `place` in front of the message if it fails.
template <typename Read>
auto within(const std::string& place, Read read) {
    try {
        return read();
    } catch (const std::runtime_error& error) {
        // Nested calls build the place from the outside in, such as "shared/a.xml: phrase 'x':
        // defined twice". Exceptions of other types pass unchanged.
        throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
    }
}

// Nodes are only handles into the document, so a caller must keep the document for as long as it
// reads from them.
pugi::xml_document load(const std::filesystem::path& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(file.c_str());
    if (!result) throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
    return document;
}

/// The text of `element`, which comments may have cut into pieces.
std::string notationOf(pugi::xml_node element) {
    std::string notation;
    for (const pugi::xml_node piece : element.children()) {
        if (piece.type() != pugi::node_pcdata) rejectElement(piece);
        // The added space keeps the last word of one piece from joining the first of the next, as
        // C4 and E4 into C4E4.
        notation += fmt::format("{} ", piece.value());
    }
    return notation;
}

/// The instruments and phrases that a part may name.
class Library {
public:
    void defineShared(const std::filesystem::path& folder) {
        if (!std::filesystem::is_directory(folder)) return;
        // A directory is listed in no particular order. The set sorts it, so that the same file is
        // blamed for a duplicate on every run.
        const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
        for (const std::filesystem::path& file : files) {
            if (file.extension() != ".xml") continue;
            within(file.string(), [&] {
                const pugi::xml_document document = load(file);
                for (const pugi::xml_node element : document.document_element().children()) define(element);
            });
        }
    }

    // Instruments and phrases have separate maps, so one of each may share a name. Two of a kind
    // may not, even if one of them is shared: a recipe cannot override a shared definition.
    void define(pugi::xml_node element) {
        const std::string_view kind = element.name();
        if (kind != "instrument" && kind != "phrase") rejectElement(element);
        const std::string name = element.attribute("name").value();
        within(fmt::format("{} '{}'", kind, name), [&] {
            const bool isNew = kind == "phrase" ? phrases_.emplace(name, notationOf(element)).second
                                                : instruments_.emplace(name, readInstrument(element)).second;
            if (!isNew) throw std::runtime_error("defined twice");
        });
    }

    Part readPart(pugi::xml_node element, double beatsPerBar) const {
        const std::string name = element.attribute("instrument").value();
        return within(fmt::format("part for '{}'", name), [&] {
            const auto instrument = instruments_.find(name);
            if (instrument == instruments_.end()) throw std::runtime_error("no such instrument");
            auto part = readSettings<Part>(element, kPartSettings, "instrument");
            part.instrument = instrument->second;
            // Must follow readSettings, which sets `step`. Notes count in steps, so bars must too:
            // a bar of 4 beats with a step of 0.5 has 8 steps.
            part.notes = readScore(notationOf(element), phrases_, beatsPerBar / part.step);
            return part;
        });
    }

private:
    static Instrument readInstrument(pugi::xml_node element) {
        Instrument instrument;
        for (const pugi::xml_node layer : element.children()) instrument.push_back(readLayer(layer));
        return instrument;
    }

    std::map<std::string, Instrument> instruments_;
    Phrases phrases_;
};

}  // namespace

Recipe readRecipe(const std::filesystem::path& file) {
    const pugi::xml_document document = load(file);
    const pugi::xml_node root = document.child("sound");
    if (!root) throw std::runtime_error("the root element is not <sound>");

    Library library;
    library.defineShared(file.parent_path() / "shared");
    // Read before the parts, which need `bar` to check their bar lines.
    auto recipe = readSettings<Recipe>(root, kSoundSettings);
    for (const pugi::xml_node element : root.children()) {
        if (std::string_view(element.name()) == "part") {
            recipe.parts.push_back(library.readPart(element, recipe.bar));
        } else {
            library.define(element);
        }
    }
    return recipe;
}

}  // namespace quintara::packer::sound
