// Reads the notation in which a recipe writes its notes, such as "C5 E5! . C4+G4:3 | $verse*2".
#pragma once

#include <map>
#include <string>
#include <vector>

namespace quintara::packer::sound {

struct Note {
    int pitch = 0;      ///< Semitones; middle C, written C4, is 60.
    double start = 0;   ///< Steps.
    double length = 0;  ///< Steps.
    double level = 0;   ///< Decibels.
};

/// Pieces of notation by name.
using Phrases = std::map<std::string, std::string>;

/// The notes of `notation` in order of their start. Throws std::runtime_error on a word that means nothing
/// and on a bar line that is not at a multiple of `stepsPerBar`.
std::vector<Note> readScore(const std::string& notation, const Phrases& phrases, double stepsPerBar);

/// The whole of `text` as a finite number. Throws std::runtime_error if it is anything else.
double readNumber(const std::string& text);

}  // namespace quintara::packer::sound
