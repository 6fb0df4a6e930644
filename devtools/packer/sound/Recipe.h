// A sound's recipe, read and checked: which instrument plays what, in which room, how loud.
#pragma once

#include <filesystem>
#include <vector>

#include "Instrument.h"
#include "Score.h"

namespace quintara::packer::sound {

/// What one instrument plays.
struct Part {
    Instrument instrument;
    std::vector<Note> notes;
    double at = 0;         ///< Beats before the first step.
    double step = 1;       ///< Beats in a step.
    double transpose = 0;  ///< Semitones.
    double level = 0;      ///< Decibels.
    double pan = 0;        ///< -1 is left, 1 is right.
    double spread = 0;     ///< How far successive notes stand to either side of `pan`.
    double reverb = 0.2;   ///< The share that is sent into the room.
};

struct Recipe {
    std::vector<Part> parts;
    double loudness = -18;  ///< RMS of the loudest tenth of a second, in dBFS.
    double room = 0.7;      ///< Seconds that the reverberation takes to die away.
    double tempo = 60;      ///< Beats a minute.
    double bar = 4;         ///< Beats in a bar.
    double loop = 0;        ///< Bars in a track that loops; 0 for a sound that ends.

    bool loops() const { return loop > 0; }
    double secondsOf(double beats) const { return beats * 60 / tempo; }
};

/// Throws std::runtime_error on anything in `file`, or in the shared files beside it, that is not understood.
Recipe readRecipe(const std::filesystem::path& file);

}  // namespace quintara::packer::sound
