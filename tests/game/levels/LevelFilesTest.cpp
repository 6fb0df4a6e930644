// The levels that ship, as files: they must agree with the default document, the lessons and the refill.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/consts/DefaultPrefs.h"
#include "game/screens/level/LevelFile.h"
#include "platform/testing/TestPlatform.h"

namespace quintara {
namespace {

using Cell = LevelFile::Cell;
using testing::StartsWith;

// Loads the levels anew for each test, one file for each level record of the default document, and
// keeps them by number. The order of the map matters, as the search for a first appearance relies
// on it.
class LevelFiles : public testing::Test {
protected:
    void SetUp() override {
        const TestPackage package;
        for (const Xml& record : player.children("level")) {
            const int num = record.getInt("num");
            const auto text = package.read(LevelFile::path(num));
            // A fatal failure in SetUp keeps the test's body from running, so the tests can count
            // on files that were all read and parsed.
            ASSERT_TRUE(text) << text.error();
            const auto level = LevelFile::parse(**text);
            ASSERT_TRUE(level) << "level " << num << ": " << level.error();
            levels.emplace(num, *level);
        }
        // The loop notices a record without a file. Comparing the counts notices a file without a
        // record.
        ASSERT_EQ(levels.size(), package.list("levels")->size());
    }

    const Xml player = defaultPrefs().child("player");
    std::map<int, LevelFile> levels;
};

template <class Member>
bool anyCell(const LevelFile& level, Member member) {
    // The cast lets the member be a flag or a number such as conch, where 0 counts as absent.
    return std::ranges::any_of(level.cells,
                               [&](const Cell& cell) { return static_cast<bool>(cell.*member); });
}

/// Whether fish can ever be in a cell, once the blockers are gone.
bool isWater(const LevelFile& level, int column, int row) {
    // A column beyond either side counts as no water, so callers may ask for the neighbours of a
    // cell at the edge. The row is not checked and must lie on the board.
    if (column < 0 || column >= kColumns) return false;
    // The shark takes up three by three cells around its position: at column 3 and row 4 it covers
    // columns 2 to 4 and rows 3 to 5.
    const Xml shark = level.xml.child("shark");
    if (shark && std::abs(shark.getInt("posX") - column) <= 1 && std::abs(shark.getInt("posY") - row) <= 1) {
        return false;
    }
    const Cell& cell = level.cells[row * kColumns + column];
    return !cell.hole && !cell.wall;
}

TEST_F(LevelFiles, GoalAndSentenceAreThoseOfTheIconOnTheMap) {
    // Keyed by the icon's name in the level's record; at() throws below for a name that is missing
    // here. The sentence for "crown" starts with the Cyrillic letter that looks like a Latin C,
    // and a Latin one would not match it.
    const std::map<std::string, std::pair<GoalKind, testing::Matcher<std::string>>> icons = {
        {"points", {GoalKind::Score, StartsWith("Collect fish and")}},
        {"dirt", {GoalKind::Oil, StartsWith("Clear all the oil")}},
        {"doubleDirt", {GoalKind::SuperOil, StartsWith("Clear all the super oil")}},
        {"conch", {GoalKind::Captured, StartsWith("Save all")}},
        {"crown", {GoalKind::Exotic, StartsWith("\u0421atch all")}},
        {"collectFish", {GoalKind::Collect, AnyOf(StartsWith("Connect fish"), StartsWith("Collect all"))}},
        {"submarine", {GoalKind::Submarines, StartsWith("Bring")}},
        {"shark", {GoalKind::Grating, StartsWith("Build")}},
    };
    for (const auto& [num, level] : levels) {
        SCOPED_TRACE(testing::Message() << "level " << num);
        const auto& [goal, sentence] =
            icons.at(player.find("level", "num", std::to_string(num)).get("goals"));
        EXPECT_EQ(level.goal, goal);
        EXPECT_THAT(level.sentence(), sentence);
        // Reads as an implication: a level that is not tall passes, and a tall one must have this
        // goal.
        EXPECT_TRUE(!level.isTall() || level.goal == GoalKind::SuperOil) << "no other goal scrolls";
        EXPECT_FALSE(anyCell(level, &Cell::conch) && anyCell(level, &Cell::crown))
            << "an exotic fish would wander into a shell";
    }
}

TEST_F(LevelFiles, EachMechanicFirstAppearsWhereItIsTaughtOrAskedFor) {
    // The map is searched by rising number, so the first hit is the lowest level. 0 stands for
    // none, which no expectation below accepts.
    const auto firstWith = [this](const auto& has) {
        const auto found = std::ranges::find_if(levels, [&](const auto& entry) { return has(entry.second); });
        return found == levels.end() ? 0 : found->first;
    };
    // Whoever moves a mechanic to another level has to change its number here. Levels 5, 9 and 26
    // are also among those whose lessons ShippedLessons plays through.
    for (const auto& [element, num] : {std::pair{"dirt", 5},
                                       {"crab", 14},
                                       {"bathyscaphe", 28},
                                       {"doubleDirt", 38},
                                       {"shark", 43},
                                       {"medusa", 49}}) {
        const char* name = element;
        EXPECT_EQ(firstWith([name](const LevelFile& level) { return level.has(name); }), num) << name;
    }
    EXPECT_EQ(firstWith([](const LevelFile& level) { return anyCell(level, &Cell::conch); }), 9);
    EXPECT_EQ(firstWith([](const LevelFile& level) { return !level.isMovesLevel(); }), 17);
    EXPECT_EQ(firstWith([](const LevelFile& level) { return anyCell(level, &Cell::crown); }), 26);
    EXPECT_EQ(firstWith([](const LevelFile& level) { return level.isTall(); }), 38);
    // Looks at the first entry of the list alone, and must rule out an empty list before calling
    // front().
    EXPECT_EQ(firstWith([](const LevelFile& level) {
                  return !level.collect.empty() && level.collect.front().combination == 1;
              }),
              62);
}

TEST_F(LevelFiles, TheRefillReachesEveryCellAndBringsEveryColourThatIsNeeded) {
    for (const auto& [num, level] : levels) {
        SCOPED_TRACE(testing::Message() << "level " << num);
        for (int index = 0; index < std::ssize(level.cells); ++index) {
            const int column = index % kColumns;
            const int row = index / kColumns;
            // A cell is fed from the row above, straight down or from either side. One step is
            // enough to test: the feeding cell has to pass the same test, and so on up to row 0.
            // Asking for row 0 first also keeps isWater() from being called with row -1.
            EXPECT_TRUE(row == 0 || !isWater(level, column, row) || isWater(level, column - 1, row - 1) ||
                        isWater(level, column, row - 1) || isWater(level, column + 1, row - 1))
                << "nothing falls into " << column << "," << row;
            // Cells without a preset colour are skipped. A preset fish must be of a colour that
            // the level's own list holds as well.
            if (const auto colour = level.cells[index].colour) {
                EXPECT_THAT(level.fishesArray, testing::Contains(*colour));
            }
        }
        for (const auto& wanted : level.collect)
            EXPECT_THAT(level.fishesArray, testing::Contains(wanted.colour));
    }
}

TEST_F(LevelFiles, NoTwoBoardsAreAlike) {
    // Boards are alike if these ten flags agree in every cell. Colours are left out, and conch and
    // crown count as present or not, so a change in those alone does not make a new board. Another
    // flag needs a larger array size both here and below.
    std::map<std::vector<std::array<bool, 10>>, int> seen;
    for (const auto& [num, level] : levels) {
        std::vector<std::array<bool, 10>> board;
        for (const Cell& cell : level.cells) {
            board.push_back({cell.hole, cell.wall, cell.shark, cell.superOil, cell.jellyfish, cell.submarine,
                             cell.crab, cell.oil, cell.conch > 0, cell.crown > 0});
        }
        // try_emplace keeps the entry of a board that was seen before, so a repeat yields the
        // number of the earlier level and the failure names both.
        EXPECT_EQ(seen.try_emplace(board, num).first->second, num);
    }
}

}  // namespace
}  // namespace quintara
