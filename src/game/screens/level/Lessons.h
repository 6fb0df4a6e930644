#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace quintara {

/// One step of a level's lesson.
struct LessonStep {
    struct Spot {
        int column;
        int row;

        bool operator==(const Spot&) const = default;
    };
    /// A stretch of the hand's way, in cells.
    struct Stroke {
        Point by;
        double seconds;
    };
    /// What brings a step on.
    enum class Cue {
        Next,   ///< The end of the step before it or, for the first, the beginning of play.
        Play,   ///< PLAY itself. The step lasts until play begins, after the intro scroll.
        Token,  ///< The landing of a token, which flies to the first open cell. Until then nothing is
                ///< covered.
    };

    int level;
    const char* message;
    std::vector<Spot> open = {};  ///< The cells left uncovered.
    double seconds = 0;           ///< How long it lasts; without, until a line is resolved.
    Cue cue = Cue::Next;
    Point handStart = {};  ///< Within the first open cell, in cells.
    std::vector<Stroke> hand = {};
};

/// The steps of a level's lesson, in order; most levels have none.
std::vector<LessonStep> lessonOf(int level);

}  // namespace quintara
