/*
 * Photographs the playing board: tours lay out a Sketch, whose rows are strings of cell
 * characters, play lines on it and take pictures at set moments. `drawLine` plays a line to its
 * end, while `traceLine` keeps the finger down until `release`. All tours here are named "board",
 * so a picture's name must be unique among them, or two would claim the same PNG. Waits count from
 * the step before, so changing one shifts the pictures after it.
 */
#include "game/consts/Prefs.h"
#include "game/items/Booster.h"
#include "game/items/MenuButtons.h"
#include "game/screens/level/Lessons.h"
#include "harness/BoardPlay.h"
#include "screenshots/Tour.h"

namespace quintara {
namespace {

const std::map<std::string, int> kAllColours{
    {"yellowFish", 1}, {"purpleFish", 1}, {"greenFish", 1}, {"blueFish", 1}};

/// Starts play and lets the challenge's banner pass.
void settleInto(GameDriver& game, const Sketch& sketch) {
    playSketch(game, sketch);
    // The same 2.1 seconds that `line` below spends as 1 + 1.1, with its picture of the banner in
    // between.
    game.wait(2.1);
}

const Tour line("board", [](GameDriver& game, const Shoot& shoot) {
    Sketch sketch{{"???????", "???????", "?rr????", "r??r???", "r??rr??", "?r???r?", "???????", "???????"},
                  kAllColours,
                  R"(<redFish count="3" combination="4"/><blueFish count="20" combination="1"/>)"};
    playSketch(game, sketch);
    game.wait(1);
    shoot("challenge-banner");
    game.wait(1.1);
    shoot("at-rest");
    game.tap(barBooster(game, BoosterType::ADD_SCORE).icon);
    // Points are column and row. The path takes all nine r cells of the sketch, each a neighbour
    // of the last, diagonals included: (1, 5) to (0, 4) is one such step.
    traceLine(game, {{1, 5}, {0, 4}, {0, 3}, {1, 2}, {2, 2}, {3, 3}, {3, 4}, {4, 4}, {5, 5}});
    game.wait(0.2);
    shoot("long-line");
    // The long line can only be pictured while the finger is still down; the scores follow from
    // letting go.
    game.release();
    game.wait(0.25);
    shoot("scores");
});

const Tour blast("board", [](GameDriver& game, const Shoot& shoot) {
    settleInto(game,
               {{"rrrrrrr", "rrrrrrr", "rrrrrrr", "rrrrrrr", "rrrrrrr", "r#rrr#r", "rrrRrrr", "RrrCrrR"}});
    drawLine(game, snake(0, 19));
    awaitInput(game);
    // Kept in a local of its own because `super` below refers into its cells.
    const PlayView view = viewOf(game);
    const auto& super =
        *std::ranges::find_if(view.cells, [](const auto& cell) { return cell.mark != BonusType::NONE; });
    // Runs towards the farther side, so that three cells fit on a board seven wide: from column 2
    // it covers 2, 3 and 4, from column 6 it covers 6, 5 and 4.
    traceLine(game, straight({super.column, super.row}, 3, {super.column < 3 ? 1 : -1, 0}));
    game.wait(0.2);
    shoot("blast-preview");
});

const Tour pieces("board", [](GameDriver& game, const Shoot& shoot) {
    settleInto(game,
               {{"-.?U?.-", "???????", "?J???J?", "??c?e??", "#?????#", "?O?C?O?", "RR???RR", "-R???R-"},
                kAllColours,
                "",
                12});
    game.tap(barBooster(game, BoosterType::MEDUSA).icon);
    shoot("pieces");
    game.tap(barBooster(game, BoosterType::CRAB).addBtn);
    shoot("booster-popup");
    // The popup goes before the next tap, which is meant for the bar.
    game.main().gameScreen->closeAllBoosterPopup();
    game.tap(barBooster(game, BoosterType::SHARK).icon);
    shoot("booster-hint");
});

const Tour goals("board", [](GameDriver& game, const Shoot& shoot) {
    // Each row begins with the three cells that the line below takes, so one line serves all six
    // sketches. In "rrc.c.." it ends on the first c and does not touch the second.
    const std::pair<const char*, Sketch> sketches[] = {
        {"super-oil", {{"rrr.O.."}}},
        {"submarines", {{"rrr.U.."}, {{"moves", 0}, {"time", 90}}}},
        {"captured", {{"rrc.c.."}, {}, "", 3}},
        {"exotic", {{"rre.e.."}, {}, "", 3}},
        {"three-colours",
         {{"rrr...."}, {}, R"(<redFish count="1" combination="3"/><blueFish count="20" combination="1"/>
            <greenFish count="25" combination="1"/>)"}},
        {"five-colours",
         {{"rrr...."}, {}, R"(<redFish count="1" combination="3"/><blueFish count="20" combination="1"/>
            <greenFish count="25" combination="1"/><purpleFish count="2" combination="5"/><yellowFish count="30" combination="1"/>)"}},
    };
    for (const auto& [name, sketch] : sketches) {
        playSketch(game, sketch);
        drawLine(game, straight({0, 0}, 3));
        game.wait(2.1);
        // `name` is a plain character pointer, so one side has to be a string for + to join them.
        shoot(std::string("goal-") + name);
    }
});

const Tour pen("board", [](GameDriver& game, const Shoot& shoot) {
    settleInto(game, {{"???????", "???????", "???????", ".......", ".......", "...S..."}, {{"redFish", 0}}});
    // Lines of 6, 6 and 3 cells, each finished before the next begins. The line of 21 after them
    // is as long as the three full rows of seven together.
    for (int move = 0; move < 3; ++move) {
        drawLine(game, snake(0, move == 2 ? 3 : 6));
        awaitInput(game);
    }
    drawLine(game, snake(0, 21));
    game.wait(0.3);
    shoot("pen-tokens");
    awaitInput(game);
    shoot("pen-half-built");
});

const Tour tall("board", [](GameDriver& game, const Shoot& shoot) {
    Sketch sketch{std::vector<std::string>(12, "???????"), kAllColours};
    // The eleventh of twelve rows, next to the bottom one.
    sketch.rows[10] = "?O?O?O?";
    playSketch(game, sketch);
    game.wait(1);
    shoot("tall-intro");
    game.wait(4.7);
    shoot("tall-notice");
    awaitInput(game);
    shoot("tall-arrow");
});

const Tour lessons("board", [](GameDriver& game, const Shoot& shoot) {
    game.start();
    for (int level = 1; level <= kLevelCount; ++level) {
        // Levels without a lesson take no picture, so the numbers in the file names have gaps.
        if (lessonOf(level).empty()) continue;
        game.main().currentLevel = level;
        game.main().showGame();
        game.frame();
        game.main().closeGameBeginScreen();
        game.main().gameScreen->scrollingGame();
        game.wait(2.3);
        shoot("lesson-" + std::to_string(level));
    }
});

const Tour ending("board", [](GameDriver& game, const Shoot& shoot) {
    Sketch sketch{{"rrr????", "???????", "???????", "???????", "???????", "???????", "???????", "???????"},
                  kAllColours};
    // Only one line is drawn, so five of the six moves are still unused when the level's end is
    // pictured.
    sketch.attributes.insert(
        {{"moves", 6}, {"levelScore", 600}, {"star2Score", 20000}, {"star3Score", 40000}});
    settleInto(game, sketch);
    drawLine(game, straight({0, 0}, 3));
    // Each time counts from the picture before: the five fall at 0.6, 2.2, 3.5, 4.9 and 5.95
    // seconds after the line. The first pair fixes the type that the other braces convert to.
    for (const auto& [seconds, name] : {std::pair{0.6, "warning"},
                                        {1.6, "level-complete"},
                                        {1.3, "fishing-time"},
                                        {1.4, "fishing-tokens"},
                                        {1.05, "fishing-blast"}}) {
        game.wait(seconds);
        shoot(name);
    }
});

const Tour ohNo("board", [](GameDriver& game, const Shoot& shoot) {
    settleInto(game, {{"JJJJJJ.", "#######", ".......", ".......", "rrr...."}});
    // Takes the only three r cells, in row 4.
    drawLine(game, straight({0, 4}, 3));
    game.wait(2.5);
    shoot("oh-no");
});

}  // namespace
}  // namespace quintara
