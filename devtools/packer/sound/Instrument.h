// An instrument is a few layers of tone and filtered noise, each with its own envelope and pitch curve.
#pragma once

#include <vector>

namespace quintara::packer::sound {

/// Times are in seconds, intervals in semitones. A layer has a `decay`, a `release` or both.
struct Layer {
    enum class Source { Tone, Noise };

    Source source = Source::Tone;
    std::vector<double> harmonics{1};  ///< Of a tone: amplitudes, from the fundamental up.
    double resonance = 1;              ///< Of noise: its band's centre frequency over its width.
    double ratio = 1;                  ///< The layer's frequency over the note's.
    double level = 0;                  ///< Decibels.
    double attack = 0.003;
    double decay = 0;     ///< 0 keeps the level for as long as the note is held.
    double release = 0;   ///< The fade after the note's end; 0 rings on whatever the note's length.
    double bend = 0;      ///< How far from its pitch the layer starts.
    double glide = 0.05;  ///< The time in which the bend shrinks to about a third.
    double vibrato = 0;
    double tremolo = 0;  ///< The share of the level that wavers, 0 to 1.
    double rate = 5;     ///< Of vibrato and tremolo, in hertz.
};

using Instrument = std::vector<Layer>;

/// The mono samples of one note held for `seconds`. They start and end in silence.
std::vector<float> playNote(const Instrument& instrument, double hertz, double seconds);

}  // namespace quintara::packer::sound
