/*
 * Turns the text of a level into a checked `LevelFile` and words its task for the player. `parse`
 * keeps the XML in the level and runs a chain of steps over it that fill fields or check them; the
 * first failure ends the reading and gives the reason. The steps build on each other: the height
 * sets the number of cells, the occupants decide where oil and fish may lie, and the goal is
 * chosen from what was found before. The wording is made on request, from the XML and the finished
 * fields.
 */
#include "game/screens/level/LevelFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/core/Numbers.h"
#include "game/tools/Utils.h"

namespace quintara {
namespace {

using Cell = LevelFile::Cell;
using ColourNames = std::array<const char*, 5>;

// The order in which colours enter `fishesArray`. It is separate from the panel's order below,
// which sorts the collect goal.
constexpr ColourNames kDrawOrder{"redFish", "greenFish", "purpleFish", "yellowFish", "blueFish"};
constexpr ColourNames kPanelOrder{"redFish", "blueFish", "greenFish", "purpleFish", "yellowFish"};

/// The elements that put something other than a fish into a cell.
constexpr std::pair<const char*, bool Cell::*> kOccupants[] = {
    {"emptyRow", &Cell::hole},       {"wall", &Cell::wall},        {"shark", &Cell::shark},
    {"doubleDirt", &Cell::superOil}, {"medusa", &Cell::jellyfish}, {"bathyscaphe", &Cell::submarine},
    {"crab", &Cell::crab},
};

AnimalType colourNamed(std::string_view name) {
    return static_cast<AnimalType>(Utils::convertXMLFishType(name));
}

/// How many cells start with this. Goals go by the board, not by the elements, of which some may be ignored.
int countOf(const LevelFile& level, bool Cell::*content) {
    return static_cast<int>(std::ranges::count(level.cells, true, content));
}

// Those on the board at the start and those still to come, so `readSubmarines` has to run first.
int countSubmarines(const LevelFile& level) {
    return countOf(level, &Cell::submarine) + static_cast<int>(level.submarineDrops.size());
}

/// A column or row below `limit`. Only plain decimal text names one: "03" and "+3" do not.
std::optional<int> coordinate(const Xml& element, const char* attribute, int limit) {
    // The number is turned back into text and compared with the attribute, so whatever `getInt`
    // makes of odd input, only the exact spelling passes. With a limit of 7, "6" gives 6 and "7"
    // gives nothing.
    const int value = element.getInt(attribute);
    if (value < 0 || value >= limit || element.get(attribute) != std::to_string(value)) return std::nullopt;
    return value;
}

/// Null for an element that lies on no cell.
Cell* cellOf(LevelFile& level, const Xml& element) {
    // Needs `height` and the filled `cells`. Cells lie row by row: column 3 of row 2 is index 2 *
    // 7 + 3 = 17.
    const auto column = coordinate(element, "posX", kColumns);
    const auto row = coordinate(element, "posY", level.height);
    return column && row ? &level.cells[*row * kColumns + *column] : nullptr;
}

std::vector<LevelFile::Collect> collectEntries(const Xml& xml) {
    std::vector<LevelFile::Collect> entries;
    for (const char* name : kPanelOrder) {
        const Xml element = xml.child(name);
        const LevelFile::Collect entry{colourNamed(name), element.getInt("count"),
                                       element.getInt("combination")};
        // A colour takes part only with both numbers above 0.
        if (entry.count > 0 && entry.combination > 0) entries.push_back(entry);
    }
    return entries;
}

/// The goal that the first fish with a counter attribute stands for.
std::optional<GoalKind> countedFishGoal(const LevelFile& level) {
    // The order of the file decides: if a fish with a crown comes before one with a conch, the
    // goal is `Exotic`. Only placed fish are asked, so an ignored element cannot set the goal.
    for (const Xml& fish : level.placedFish) {
        if (fish.has("conch")) return GoalKind::Captured;
        if (fish.has("crown")) return GoalKind::Exotic;
    }
    return std::nullopt;
}

// Runs first, since the height bounds every row that is looked up later and sizes `cells`.
Result<> readLimits(LevelFile& level) {
    const Xml& xml = level.xml;
    level.height = xml.getInt("height");
    level.moves = xml.getInt("moves");
    level.time = xml.getInt("time");
    level.starScores = {xml.getInt("star1Score"), xml.getInt("star2Score"), xml.getInt("star3Score")};

    if (level.height < kWindowRows || level.height > LevelFile::kMaxRows) {
        return Failure{
            fmt::format("the height is {}, not {} to {}", level.height, kWindowRows, LevelFile::kMaxRows)};
    }
    const auto [one, two, three] = level.starScores;
    // Each score must be strictly above the one before: 100, 200, 300 pass, 100, 100, 300 do not.
    if (one <= 0 || two <= one || three <= two) return Failure{"the star scores do not rise from above 0"};
    return {};
}

Result<> createFishesArray(LevelFile& level) {
    for (const char* name : kDrawOrder) {
        if (level.xml.getInt(name) == 1) level.fishesArray.push_back(colourNamed(name));
    }
    // Asks for the element, not for a cell, so a shark that lies off the board adds `CAGE` too.
    if (level.has("shark")) level.fishesArray.push_back(AnimalType::CAGE);
    if (level.fishesArray.empty()) return Failure{"no colour of fish is switched on"};
    return {};
}

// Every cell begins with a fish and loses it to an occupant. Elements that lie on no cell are
// passed over here, which lets scheduled submarines through to `readSubmarines`.
Result<> readOccupants(LevelFile& level) {
    level.cells.assign(static_cast<std::size_t>(level.height) * kColumns, Cell{.hasFish = true});
    for (const auto& [name, occupant] : kOccupants) {
        for (const Xml& element : level.xml.children(name)) {
            if (Cell* cell = cellOf(level, element)) {
                cell->*occupant = true;
                cell->hasFish = false;
            }
        }
    }
    if (level.xml.children("shark").size() > 1) return Failure{"there is more than one shark"};
    return {};
}

/// Before `readFish`, while `hasFish` still tells of every cell without an occupant.
Result<> readOil(LevelFile& level) {
    for (const Xml& element : level.xml.children("dirt")) {
        Cell* cell = cellOf(level, element);
        // Oil off the board is a failure, not something to ignore. Jellyfish and crabs are asked
        // for by name because `readOccupants` has already taken `hasFish` from their cells.
        if (!cell || !(cell->hasFish || cell->jellyfish || cell->crab)) {
            return Failure{fmt::format("an oil slick has no cell to lie in at {},{}", element.get("posX"),
                                       element.get("posY"))};
        }
        cell->oil = true;
    }
    return {};
}

Result<> readFish(LevelFile& level) {
    // Before the `fish` elements, so that a fish named for an emptied cell is ignored wherever the
    // two stand in the file.
    for (const Xml& element : level.xml.children("emptyFish")) {
        if (Cell* cell = cellOf(level, element)) cell->hasFish = false;
    }
    for (const Xml& fish : level.xml.children("fish")) {
        const int conch = fish.getInt("conch");
        const int crown = fish.getInt("crown");
        // Checked before the cell is looked up, so even a fish that would be ignored fails the
        // level.
        if (conch > 0 && crown > 0) return Failure{"a fish is both captured and exotic"};

        Cell* cell = cellOf(level, fish);
        // A colour already set means that an earlier element took this cell: the first one wins.
        // `placedFish` grows only past this line, in step with the cells.
        if (!cell || !cell->hasFish || cell->colour) continue;
        cell->colour = colourNamed(fish.get("type"));
        cell->conch = conch;
        cell->crown = crown;
        level.placedFish.push_back(fish);
    }
    return {};
}

// Any name but "0" marks a submarine as scheduled, and such a one must lie off the board. Every
// submarine on the board is therefore named "0", and `countSubmarines` counts none twice.
Result<> readSubmarines(LevelFile& level) {
    std::set<std::string> names;
    for (const Xml& element : level.xml.children("bathyscaphe")) {
        const std::string name = element.get("name");
        if (name == "0") continue;
        if (cellOf(level, element)) return Failure{"a scheduled submarine lies on the board"};
        if (!names.insert(name).second) return Failure{"two scheduled submarines have the same name"};
        level.submarineDrops.push_back(element.getInt("create"));
    }
    return {};
}

void countCountedFish(LevelFile& level) {
    const char* attribute = level.goal == GoalKind::Captured ? "conch" : "crown";
    for (const Xml& fish : level.placedFish) {
        // The attribute alone makes a fish count, while only a counter above 0 adds to the need:
        // counters of 2, 0 and 3 give three fish and a need of 5.
        if (!fish.has(attribute)) continue;
        ++level.countedFish;
        level.need = saturatingAdd(level.need, std::max(0, fish.getInt(attribute)));
    }
}

Result<> createTarget(LevelFile& level) {
    // Writes goal and need even when it returns false; the next choice overwrites them. The chain
    // below stops at the first need above 0, so its order is the precedence. If all four fail, the
    // last has left `need` at 0, from which the sums further down start.
    const auto choose = [&](GoalKind goal, int need) {
        level.goal = goal;
        level.need = need;
        return need > 0;
    };
    if (choose(GoalKind::Oil, countOf(level, &Cell::oil)) ||
        choose(GoalKind::SuperOil, countOf(level, &Cell::superOil)) ||
        choose(GoalKind::Score, level.xml.getInt("levelScore")) ||
        choose(GoalKind::Submarines, countSubmarines(level))) {
        return {};
    }

    level.collect = collectEntries(level.xml);
    if (!level.collect.empty()) {
        level.goal = GoalKind::Collect;
        for (const auto& entry : level.collect) level.need = saturatingAdd(level.need, entry.count);
    } else if (const auto goal = countedFishGoal(level)) {
        level.goal = *goal;
        countCountedFish(level);
    } else if (level.has("shark")) {
        choose(GoalKind::Grating, LevelFile::kGratingBars);
    }
    // Reached with 0 when nothing in the file makes a goal, or when no counted fish has a counter
    // above 0.
    if (level.need <= 0) return Failure{"there is no goal"};
    return {};
}

Result<> checkPen(LevelFile& level) {
    if (level.goal != GoalKind::Grating) return {};
    const Xml shark = level.xml.child("shark");
    // One short of the board's size, and not 0: a cell away from every edge.
    if (coordinate(shark, "posX", kColumns - 1) > 0 && coordinate(shark, "posY", level.height - 1) > 0) {
        return {};
    }
    return Failure{"the shark has no room for its pen"};
}

/// The wording has an order of precedence of its own, which is not that of the goals.
std::string task(const LevelFile& level) {
    const Xml& xml = level.xml;
    // An oil level that also has a `levelScore` is worded by its points, though its goal is `Oil`.
    if (xml.getInt("levelScore") > 0) return "Collect fish and  reach " + xml.get("levelScore") + " points!";
    if (const auto entries = collectEntries(xml); !entries.empty()) {
        const bool inGroups = std::any_of(entries.begin(), entries.end(),
                                          [](const auto& entry) { return entry.combination > 1; });
        return inGroups ? "Connect fish in one move and reach points!" : "Collect all the fish you need!";
    }
    if (const auto goal = countedFishGoal(level)) {
        return goal == GoalKind::Captured ? "Save all the exotic fish!" : "\u0421atch all the exotic fish!";
    }
    if (level.goal == GoalKind::Oil) return "Clear all the oil slicks!";
    if (level.goal == GoalKind::SuperOil) return "Clear all the super oil slicks!";
    if (level.has("shark")) return "Build a shark grating!";
    // In a parsed level only the submarine goal gets this far; each other goal has met its
    // condition above.
    return fmt::format("Bring {} submarines to the bottom!", countSubmarines(level));
}

}  // namespace

Result<LevelFile> LevelFile::parse(std::string_view text) {
    auto xml = Xml::parse(text);
    if (!xml) return xml.failure();

    LevelFile level;
    level.xml = *xml;
    // The list deduces one function pointer type, so every step needs this same signature. Moving
    // a step can break those that read its fields.
    for (const auto step : {readLimits, createFishesArray, readOccupants, readOil, readFish, readSubmarines,
                            createTarget, checkPen}) {
        if (const auto done = step(level); !done) return done.failure();
    }
    return level;
}

bool LevelFile::hasFishWith(const char* attribute) const {
    return std::ranges::any_of(placedFish, [&](const Xml& fish) { return fish.has(attribute); });
}

std::string LevelFile::sentence() const {
    // Moves win over time when the file gives both. The number is quoted from the file's own text.
    const std::string limit = isMovesLevel() ? xml.get("moves") + " moves!" : xml.get("time") + " sec!";
    return task(*this) + "\nYou have " + limit;
}

}  // namespace quintara
