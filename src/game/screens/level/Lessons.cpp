/*
 * Holds the tutorial steps of the levels that have any, and hands out those of one level. A call
 * builds the complete table and then strikes out the other levels' steps, so the caller owns a
 * fresh list that it may change. A level without a lesson gives an empty list.
 */
#include "game/screens/level/Lessons.h"

namespace quintara {

std::vector<LessonStep> lessonOf(int level) {
    using Cue = LessonStep::Cue;
    // Steps of one level must stand in the order in which the list is to give them. In this table
    // a step without `open` cells has either `seconds` or a `cue`, and no step has both `open` and
    // `seconds`. The pairs in `hand` are offsets, each from the point before: in the second step
    // they add up to 4 and 3, which leads from the first open cell {1, 3} to the last, {5, 6}.
    // When the open cells of such a step change, the offsets have to change with them.
    std::vector<LessonStep> steps{
        {.level = 1,
         .message = "Slide your finger in any direction over a group of three or more fish to make a match!",
         .open = {{2, 4}, {3, 4}, {4, 4}},
         .handStart = {0, 0.5},
         .hand = {{{3, 0}, 1}}},
        {.level = 1,
         .message = "A longer line scores higher!",
         .open = {{1, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 6}, {5, 6}},
         .handStart = {0.5, 0.5},
         .hand = {{{0, 1}, 0.35}, {{1, 1}, 0.35}, {{1, 1}, 0.35}, {{2, 0}, 1}}},

        {.level = 3,
         .message = "Connect a long line of fish of the same color to create a Super Fish!",
         .open = {{0, 4}, {1, 3}, {2, 2}, {3, 2}, {4, 2}, {5, 3}, {6, 4}}},
        {.level = 3,
         .message = "Super Fish appear in the last row you touch.",
         .open = {{1, 3}, {2, 2}, {0, 4}},
         .cue = Cue::Token},
        {.level = 3,
         .message = "The longer the line, the more Super Fish appear!",
         .open = {{0, 5}, {0, 6}, {1, 7}, {2, 6}, {3, 5}, {4, 6}, {5, 7}, {6, 7}, {6, 6}, {6, 5}}},
        {.level = 3, .message = "Match the Super Fish to remove whole rows or columns!", .seconds = 2},

        {.level = 4,
         .message = "You have limited moves on each level. Reach the level goal before you run out of moves!",
         .seconds = 3},
        {.level = 5,
         .message = "Match the Red fish to clear the oil slicks below them!",
         .open = {{2, 2}, {3, 2}, {4, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 5}, {4, 5}, {4, 4}, {4, 3}}},
        {.level = 9,
         .message = "Match the captured fish to help free it from the sly seashell!",
         .open = {{4, 3}, {5, 3}, {6, 3}, {6, 4}, {6, 5}}},

        {.level = 21,
         .message = "Connect enough fish in one move of the right color to complete this level!",
         .seconds = 3},
        {.level = 21, .message = "But watch out - you have limited moves on this level!", .seconds = 3},

        {.level = 26,
         .message = "Save this Rare Exotic Fish from its dangerous environment!\n"
                    "But watch out – this fish is fast and moves all the time!",
         .open = {{0, 5}, {0, 6}, {0, 7}}},
        {.level = 28,
         .message = "Use the submarine to safely reach the bottom.\nClear fish below the sub to keep it "
                    "moving down!",
         .seconds = 3},

        {.level = 38,
         .message = "This Level is longer – clear fish to get to the bottom.\n"
                    "Remove all the Super oil slicks to complete the level!",
         .cue = Cue::Play},
        {.level = 38, .message = "Clear fish next to a Super oil slicks to remove it!", .seconds = 3},

        {.level = 43, .message = "Build a shark grating to complete this level!", .seconds = 3},
        {.level = 49,
         .message = "Clear fish next to the Jelly-Fish to remove it!\n"
                    "Be careful - Jelly-Fish move around and eat adjacent fish every turn!",
         .seconds = 3},
        {.level = 62,
         .message = "Connect enough fish of the right color to complete this level!",
         .seconds = 3},
    };
    // The steps that stay keep their order: level 3 gets its four as written above, level 38 its
    // two, and level 2 none.
    std::erase_if(steps, [level](const LessonStep& step) { return step.level != level; });
    return steps;
}

}  // namespace quintara
