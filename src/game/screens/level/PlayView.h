#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/consts/BonusType.h"
#include "game/screens/level/LevelFile.h"

namespace quintara {

/// What a player sees of a level at one moment, and no more: a copy for tests and automatic players.
struct PlayView {
    struct Cell {
        int column = 0;
        int row = 0;   ///< In the window, from 0 to 7.
        Point center;  ///< On the stage.

        std::optional<AnimalType> fish;
        BonusType mark = BonusType::NONE;
        int counter = 0;  ///< As a captured or exotic fish shows it.
        bool captured = false, exotic = false;
        bool inLine = false, token = false;
        bool idles = false;  ///< Its fish, crab or super oil plays its idle loop.
        bool oil = false, superOil = false, crab = false, jellyfish = false;
        bool submarine = false, wall = false, shark = false;
        bool closed = false;   ///< A hole, or a cell of the shark's pen.
        bool inBlast = false;  ///< Darkened by the blast that the line carries.
        bool covered = false;  ///< A lesson keeps the finger off it.
    };

    /// One colour of the collect goal.
    struct Collect : LevelFile::Collect {
        int collected = 0;
    };

    std::vector<Cell> cells;  ///< The window, row by row.
    int topRow = 0;           ///< The row of the board at the window's top.
    int rowsBelow = 0;

    bool inputOn = false;  ///< A touch on an uncovered fish would begin a line.
    bool lessonRuns = false;

    GoalKind goal = GoalKind::Score;
    int progress = 0;
    int need = 0;
    std::vector<Collect> collect;

    const Cell& at(int column, int row) const { return cells.at(row * kColumns + column); }
};

}  // namespace quintara
