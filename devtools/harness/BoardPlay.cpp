/*
 * Turns a sketch of characters into a level file, opens it in the game, and draws lines on the
 * board. The sketch becomes XML cell by cell, goes into the storage as the level's file and is
 * shown at once, without a way through the map. In the other direction, each cell of the level's
 * view becomes one character again, so that a board can be compared with rows of text. Touch
 * positions come from that view too, so a level must be shown before a line is drawn.
 */
#include "harness/BoardPlay.h"

#include <fmt/core.h>

#include <stdexcept>

#include "game/consts/Prefs.h"
#include "game/items/Booster.h"
#include "game/items/MenuButtons.h"
#include "game/screens/flow/LevelBeginScreen.h"

namespace quintara {
namespace {

constexpr int kOutOfReach = 1'000'000;
/// In the order of the piece codes.
constexpr std::string_view kFishSigns = "rypgbi";
// Matches the first five letters of kFishSigns by position: 'g' and greenFish both have index 3.
// The sixth letter, 'i', has no colour here, so at() throws for it.
constexpr std::array kColourNames{"redFish", "yellowFish", "purpleFish", "greenFish", "blueFish"};

const std::map<char, const char*> kElements{{'O', "doubleDirt"}, {'C', "crab"}, {'J', "medusa"},
                                            {'S', "shark"},      {'#', "wall"}, {'-', "emptyRow"},
                                            {'_', "emptyFish"}};

std::string elementsAt(char sign, int column, int row, int counter) {
    const auto element = [&](const char* name, const std::string& more = "") {
        return fmt::format(R"(<{} posX="{}" posY="{}" {}/>)", name, column, row, more);
    };
    const auto fish = [&](std::size_t colour) {
        return element("fish", fmt::format(R"(type="{}")", kColourNames.at(colour)));
    };
    switch (sign) {
    case '?': return "";
    // Repeats a block of two by two cells in four colours, so equal fish do not touch, not even
    // diagonally. Even rows alternate yellow and purple, odd rows green and blue; red, index 0,
    // cannot come out.
    case '.': return fish(1 + column % 2 + 2 * (row % 2));
    case 'R': return fish(0) + element("dirt");
    case 'c': return element("fish", fmt::format(R"(conch="{}")", counter));
    case 'e': return element("fish", fmt::format(R"(crown="{}")", counter));
    case 'U': return element("bathyscaphe", R"(name="0")");
    // For a sign in neither table, find answers npos and at() throws std::out_of_range, so a
    // mistyped sketch does not turn into some other fish.
    default: return kElements.contains(sign) ? element(kElements.at(sign)) : fish(kFishSigns.find(sign));
    }
}

char signOf(const PlayView::Cell& cell) {
    // The first entry that holds decides, so the order matters: a captured fish reads as 'c'
    // whatever else its cell has. Oil shows only under a red fish; under another colour the cell
    // reads as that colour.
    const std::pair<bool, char> signs[] = {{cell.captured, 'c'},
                                           {cell.exotic, 'e'},
                                           {cell.superOil, 'O'},
                                           {cell.crab, 'C'},
                                           {cell.jellyfish, 'J'},
                                           {cell.submarine, 'U'},
                                           {cell.shark, 'S'},
                                           {cell.wall, '#'},
                                           {cell.closed, '-'},
                                           {!cell.fish, '_'},
                                           {cell.oil && cell.fish == AnimalType::RED, 'R'}};
    for (const auto& [holds, sign] : signs) {
        if (holds) return sign;
    }
    // The colours count from 1 and the signs from 0. There is a fish here, since a cell without
    // one has already answered '_'.
    return kFishSigns[static_cast<std::size_t>(*cell.fish) - 1];
}

// Searches depth first, so the booster may be nested at any depth. The first of the type is taken,
// and null means there is none.
Booster* findBooster(const Sprite& parent, BoosterType type) {
    for (const auto& child : parent.children()) {
        if (auto* booster = dynamic_cast<Booster*>(child.get()); booster && booster->type == type)
            return booster;
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        if (Booster* found = sprite ? findBooster(*sprite, type) : nullptr) return found;
    }
    return nullptr;
}

}  // namespace

std::string Sketch::toFileText() const {
    const int height = std::max(kWindowRows, static_cast<int>(rows.size()));
    std::string body = elements;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Rows missing from the sketch become filler down to the window's height. A row that
            // is too short makes at() throw, while characters beyond the last column are ignored.
            body += elementsAt(row < std::ssize(rows) ? rows[row].at(column) : '.', column, row, counter);
        }
    }

    std::map<std::string, int> root = attributes;
    // insert leaves existing keys alone, so the sketch's own attributes win: with moves set to 5,
    // the 20 here is dropped.
    root.insert({{"height", height},
                 {"moves", 20},
                 {"redFish", 1},
                 {"star1Score", 1000},
                 {"star2Score", 2000},
                 {"star3Score", 3000}});
    const auto text = [&] {
        std::string head;
        for (const auto& [name, value] : root) head += fmt::format(R"( {}="{}")", name, value);
        return fmt::format("<level{}>{}</level>", head, body);
    };
    // When the parser refuses the level as it stands, the score out of reach is added as a goal,
    // unless the sketch sets levelScore itself. text() reads root anew on each call, so the last
    // one includes the addition.
    if (!LevelFile::parse(text())) root.insert({"levelScore", kOutOfReach});
    return text();
}

void Sketch::store(GameDriver& game, int level) const {
    if (const auto stored = game.storage.write(LevelFile::path(level), toFileText()); !stored) {
        throw std::runtime_error(stored.error());
    }
}

Spots straight(Spot first, int length, Spot step) {
    Spots line;
    for (int i = 0; i < length; ++i)
        line.push_back({first.column + i * step.column, first.row + i * step.row});
    return line;
}

Spots snake(int row, int length) {
    Spots line;
    for (int i = 0; i < length; ++i) {
        const int turns = i / kColumns;
        // Odd turns run backwards, which keeps consecutive cells adjacent. With seven columns, a
        // snake from row 2 has its seventh cell at column 6 of row 2, its eighth right below at
        // column 6 of row 3, and its ninth at column 5.
        line.push_back({turns % 2 == 0 ? i % kColumns : kColumns - 1 - i % kColumns, row + turns});
    }
    return line;
}

void openSketch(GameDriver& game, const Sketch& sketch, int level) {
    if (!game.isRunning()) game.start();
    sketch.store(game, level);
    game.main().currentLevel = level;
    game.main().showGame();
    game.frame();
    // A refusal shows in the diagnostic log, so its last line becomes the error.
    if (game.device.logged("cannot be played")) throw std::runtime_error(game.device.logLines.back());
}

void playSketch(GameDriver& game, const Sketch& sketch, int level) {
    openSketch(game, sketch, level);
    // However many sketches are played, there is energy for this one.
    Prefs::player().set("life", 1);
    game.waitUntil([&] { return game.canTouch(game.main().gameBeginScreen->playBtn); });
    // Pressed and released by hand because tap would also let a frame pass; the caller gets the
    // game at the very moment of the touch.
    game.press(GameDriver::centerOf(*game.main().gameBeginScreen->playBtn));
    game.release();
}

PlayView viewOf(const GameDriver& game) {
    return game.main().gameScreen->view();
}

std::vector<std::string> rowsOf(const PlayView& view) {
    std::vector<std::string> rows(kWindowRows);
    // Appends in the order of the view, which relies on the cells of a row coming from left to
    // right.
    for (const auto& cell : view.cells) rows[cell.row] += signOf(cell);
    return rows;
}

Booster& barBooster(const GameDriver& game, BoosterType type) {
    return *findBooster(*game.main().gameScreen, type);
}

void traceLine(GameDriver& game, const Spots& line) {
    // One view serves the whole line, since no frame passes between the touches. The line must
    // have at least one cell.
    const PlayView view = viewOf(game);
    game.press(view.at(line.front().column, line.front().row).center);
    for (const Spot& spot : std::span(line).subspan(1)) game.moveTo(view.at(spot.column, spot.row).center);
}

void drawLine(GameDriver& game, const Spots& line) {
    traceLine(game, line);
    game.release();
}

double awaitInput(GameDriver& game) {
    return game.waitUntil([&] { return viewOf(game).inputOn; });
}

}  // namespace quintara
