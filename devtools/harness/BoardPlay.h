#pragma once

// Small levels drawn as text, and playing on the board by touches.

#include <map>
#include <string>
#include <vector>

#include "game/consts/BoosterType.h"
#include "game/screens/level/Game.h"
#include "game/screens/level/PlayView.h"
#include "harness/GameDriver.h"

namespace quintara {

class Booster;

/// A level as rows of seven characters, from the top. Rows that are left out are filler.
///
///     r y p g b  a fish of that colour      .  filler: fish that are never red and form no line
///     R  a red fish on an oil slick         ?  a piece of the draw set
///     c  a captured red fish                e  an exotic red fish
///     O  super oil    C  crab     J  jellyfish    U  submarine    S  shark
///     #  wall         -  hole     _  no fish yet
struct Sketch {
    std::vector<std::string> rows = {};
    /// Root attributes, over the defaults: 20 moves, red as the only new colour, stars at 1000, 2000 and
    /// 3000, and, unless the level has another goal, a score that is out of reach.
    std::map<std::string, int> attributes = {};
    std::string elements = {};  ///< More of them, as in a file.
    int counter = 5;            ///< Of the captured and the exotic fish.

    std::string toFileText() const;
    /// Makes it the stored file of a level, in a game that is installed.
    void store(GameDriver& game, int level) const;
};

/// A level without a lesson, on which no booster is locked for being too early.
constexpr int kPlainLevel = 10;

/// A cell of the window.
struct Spot {
    int column;
    int row;
};
using Spots = std::vector<Spot>;

/// `length` cells from `first` on, each `step` from the last.
Spots straight(Spot first, int length, Spot step = {1, 0});
/// `length` cells from the left end of `row`, along it and then back along the row below, and so on.
Spots snake(int row, int length);

/// Stores the sketch as a level and goes straight to its pre-level panel, starting the game if need be.
void openSketch(GameDriver& game, const Sketch& sketch, int level = kPlainLevel);
/// The same, and taps PLAY.
void playSketch(GameDriver& game, const Sketch& sketch, int level = kPlainLevel);

PlayView viewOf(const GameDriver& game);
/// The window in the characters of a Sketch, with "i" for a rod. Filler shows as the colours it has.
std::vector<std::string> rowsOf(const PlayView& view);
/// The widget in the level's booster bar.
Booster& barBooster(const GameDriver& game, BoosterType type);

/// Presses on the first cell and moves through the others, and leaves the finger down. No time passes.
void traceLine(GameDriver& game, const Spots& line);
/// The same, and lifts the finger.
void drawLine(GameDriver& game, const Spots& line);
/// Waits until the board takes input, and answers the seconds that took.
double awaitInput(GameDriver& game);

}  // namespace quintara
