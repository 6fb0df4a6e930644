#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Xml.h"
#include "game/consts/AnimalType.h"

namespace quintara {

constexpr int kColumns = 7;
/// The rows that show and play at one time; a level has at least as many.
constexpr int kWindowRows = 8;

/// The eight goals, in their order of precedence where a file would allow several.
enum class GoalKind { Oil, SuperOil, Score, Submarines, Collect, Captured, Exotic, Grating };

/// A level file that has been read and found playable. This is the one check of the format: the level
/// screen, the content update and the level tools all go through `parse`.
struct LevelFile {
    static constexpr int kMaxRows = 100;
    static constexpr int kGratingBars = 24;

    /// What a cell starts with.
    struct Cell {
        bool hole = false, wall = false, shark = false, superOil = false;
        bool jellyfish = false, submarine = false, crab = false, oil = false;
        bool hasFish = false;
        std::optional<AnimalType> colour;  ///< Of the fish; drawn by chance when the file names none.
        int conch = 0;                     ///< Above 0: the fish is captured, with this counter.
        int crown = 0;                     ///< Above 0: the fish is exotic, with this counter.
    };

    /// One colour of the collect goal: `count` groups, each of `combination` fish of one line.
    struct Collect {
        AnimalType colour;
        int count;
        int combination;
    };

    /// The level, or the reason why the text is not one.
    static Result<LevelFile> parse(std::string_view text);
    /// Where a level lies, in the storage and in the package alike.
    static std::string path(int level) { return "levels/" + std::to_string(level) + ".selklvl"; }

    Xml xml;
    int height = 0;
    int moves = 0;
    int time = 0;  ///< Seconds; the limit when there are no moves.
    std::array<int, 3> starScores{};
    std::vector<AnimalType> fishesArray;  ///< The draw set, which new pieces come from; never empty.
    std::vector<Cell> cells;              ///< Row by row from the top.
    std::vector<Xml> placedFish;  ///< The `fish` elements that are not ignored, in the order of the file.
    /// For each submarine that is not there at the start: the moves or seconds after which it is due.
    std::vector<int> submarineDrops;

    GoalKind goal = GoalKind::Score;
    int need = 0;                  ///< Above 0. For captured and exotic fish, the sum of their counters.
    int countedFish = 0;           ///< How many those fish are, when they are the goal.
    std::vector<Collect> collect;  ///< On the collect goal, in the order of the goal panel.

    bool isMovesLevel() const { return moves > 0; }
    bool isTall() const { return height > kWindowRows; }
    /// Whether the file holds an element of that name, on the board or not.
    bool has(const char* element) const { return static_cast<bool>(xml.child(element)); }
    /// Whether any of `placedFish` has that attribute.
    bool hasFishWith(const char* attribute) const;
    /// The task and the limit, as the pre-level panel words them.
    std::string sentence() const;
};

}  // namespace quintara
