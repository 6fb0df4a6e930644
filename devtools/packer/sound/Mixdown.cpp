/*
 * Turns a recipe into finished stereo sound. The notes of all parts are added into two buffers,
 * one heard directly and one sent through the reverb, and the two are joined. A loop then gets its
 * overhang folded back onto its start, while any other sound has its tail cut and faded. Loudness
 * is set last, since folding can raise the peaks that it checks. A recipe that can't be met ends
 * in a std::runtime_error.
 */
#include "Mixdown.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "Reverb.h"

namespace quintara::packer::sound {
namespace {

constexpr double kLoudnessSeconds = 0.1;
/// The mp3 may overshoot a little, and has to stay below -1 dBFS.
constexpr double kHighestPeakDecibels = -2;
/// An effect is over once it stays this far below its peak.
constexpr double kTailDecibels = -48;
constexpr double kTailFadeSeconds = 0.04;

// Pitch 69 gives 440 Hz, and 12 steps up double it: 81 gives 880.
double hertzOf(double pitch) {
    constexpr double kConcertAPitch = 69;
    constexpr double kConcertAHertz = 440;
    return kConcertAHertz * std::exp2((pitch - kConcertAPitch) / 12);
}

void add(Frame& sum, Frame frame) {
    sum.left += frame.left;
    sum.right += frame.right;
}

Frame scaled(Frame frame, double gain) {
    return {static_cast<float>(frame.left * gain), static_cast<float>(frame.right * gain)};
}

float magnitude(Frame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

float peakOf(const Audio& audio) {
    float peak = 0;
    for (const Frame frame : audio) peak = std::max(peak, magnitude(frame));
    return peak;
}

/// The gain of each side for a sound at `pan`, of equal power everywhere.
Frame panned(double pan) {
    // A pan of -1 is all left and 1 all right; in the middle both sides get 0.707, whose squares
    // add up to 1. The clamp catches a pan pushed out of range by the spread.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

void addNote(Audio& audio, const std::vector<float>& samples, std::size_t start, Frame gains) {
    audio.resize(std::max(audio.size(), start + samples.size()));
    for (const float sample : samples) add(audio[start++], scaled(gains, sample));
}

void addPart(Audio& direct, Audio& intoRoom, const Part& part, const Recipe& recipe) {
    // A tune comes back to the same few notes, so each is synthesised once.
    std::map<std::pair<int, double>, std::vector<float>> played;
    double side = -1;
    for (const Note& note : part.notes) {
        const double beat = part.at + note.start * part.step;
        // Such a note would be folded back onto the start of the loop. One that starts in time may
        // ring past the end.
        if (recipe.loops() && beat >= recipe.loop * recipe.bar) {
            throw std::runtime_error(fmt::format("a note starts after the {} bars of the loop", recipe.loop));
        }
        // Instrument, step and transposition are fixed within a part, so the written pitch and
        // length suffice as key; across parts they would not.
        std::vector<float>& samples = played[{note.pitch, note.length}];
        if (samples.empty()) {
            samples = playNote(part.instrument, hertzOf(note.pitch + part.transpose),
                               recipe.secondsOf(note.length * part.step));
        }
        const std::size_t start = framesIn(recipe.secondsOf(beat));
        // Notes alternate around the part's own place: with pan 0.2 and spread 0.5 they go to
        // -0.3, 0.7, -0.3 and so on.
        const Frame gains = scaled(panned(part.pan + side * part.spread), gainOf(part.level + note.level));
        addNote(direct, samples, start, gains);
        addNote(intoRoom, samples, start, scaled(gains, part.reverb));
        side = -side;
    }
}

Audio perform(const Recipe& recipe) {
    Audio direct;
    Audio intoRoom;
    for (const Part& part : recipe.parts) addPart(direct, intoRoom, part, recipe);
    Audio mix = reverberate(intoRoom, recipe.room);
    // Both buffers are equally long, as addPart() adds each note to both, even at reverb 0. The
    // mix must not come back shorter than that.
    for (std::size_t i = 0; i < direct.size(); ++i) add(mix[i], direct[i]);
    return mix;
}

Audio wrapRound(const Audio& audio, std::size_t frames) {
    Audio loop(frames);
    // What rings on after the end is added to the start, so that it isn't cut off at the seam: in
    // a loop of 100000 frames, frame 100250 lands on 250.
    for (std::size_t i = 0; i < audio.size(); ++i) add(loop[i % frames], audio[i]);
    return loop;
}

Audio trimTail(Audio audio) {
    const double floor = peakOf(audio) * gainOf(kTailDecibels);
    std::size_t audible = audio.size();
    while (audible > 0 && magnitude(audio[audible - 1]) < floor) --audible;
    const std::size_t fade = framesIn(kTailFadeSeconds);
    // The fade begins after the last audible frame, so it leaves the audible part alone; where too
    // little audio follows, silence is appended.
    audio.resize(audible + fade);
    for (std::size_t i = 0; i < fade; ++i) {
        Frame& frame = audio[audible + i];
        frame = scaled(frame, 1 - smoothRise(static_cast<double>(i) / static_cast<double>(fade)));
    }
    return audio;
}

double loudestRms(const Audio& audio) {
    const auto power = [](Frame frame) { return (frame.left * frame.left + frame.right * frame.right) / 2; };
    const std::size_t window = framesIn(kLoudnessSeconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < audio.size(); ++i) {
        energy += power(audio[i]);
        // Drops the frame that leaves the window, so the sum covers the last 0.1 s without being
        // added up anew.
        if (i >= window) energy -= power(audio[i - window]);
        most = std::max(most, energy);
    }
    // Divides by the full window even if the sound is shorter, so a steady sound of 0.05 s counts
    // as 3 dB quieter.
    return std::sqrt(most / static_cast<double>(window));
}

void setLoudness(Audio& audio, double decibels) {
    const double rms = loudestRms(audio);
    if (rms == 0) throw std::runtime_error("the sound is silent");
    const double gain = gainOf(decibels) / rms;
    for (Frame& frame : audio) frame = scaled(frame, gain);
    // Too high a peak is refused, not clipped: a peak of 0.9, about -0.9 dB, is 1.1 dB over.
    const double excess = 20 * std::log10(peakOf(audio)) - kHighestPeakDecibels;
    if (excess > 0)
        throw std::runtime_error(fmt::format("peaks {:.1f} dB too high: lower the loudness", excess));
}

}  // namespace

Audio mixDown(const Recipe& recipe) {
    const std::size_t loopFrames = framesIn(recipe.secondsOf(recipe.loop * recipe.bar));
    Audio audio = recipe.loops() ? wrapRound(perform(recipe), loopFrames) : trimTail(perform(recipe));
    setLoudness(audio, recipe.loudness);
    return audio;
}

}  // namespace quintara::packer::sound
