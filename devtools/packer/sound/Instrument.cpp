/*
 * Synthesises one note by adding up its layers. For each layer, addLayer() works out pitch and
 * level sample by sample and asks a Tone or a Noise for the wave, then adds the result to a buffer
 * that grows to the longest layer. Both sources carry state from one sample to the next, so next()
 * has to be called once per sample and in order.
 */
#include "Instrument.h"

#include <algorithm>
#include <random>

#include "Audio.h"

namespace quintara::packer::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestHertz = 16000;
constexpr double kShortestFadeSeconds = 0.005;

/// A sum of harmonics, less those too high to be sampled.
class Tone {
public:
    explicit Tone(const Layer& layer) : harmonics_(layer.harmonics) {}

    double next(double hertz) {
        // The phase is summed up instead of taken from the time, so a gliding pitch causes no
        // jumps.
        phase_ += kTurn * hertz / kSampleRate;
        double sum = 0;
        for (std::size_t i = 0; i < harmonics_.size(); ++i) {
            const auto multiple = static_cast<double>(i + 1);
            // A fundamental of 5000 Hz keeps its harmonics up to 15000 Hz; the fourth, at 20000,
            // is left out.
            if (hertz * multiple < kHighestHertz) sum += harmonics_[i] * std::sin(phase_ * multiple);
        }
        return sum;
    }

private:
    const std::vector<double>& harmonics_;
    double phase_ = 0;
};

/// White noise through a state-variable filter's band pass, about as loud as a tone whatever the band.
class Noise {
public:
    Noise(const Layer& layer, unsigned seed) : damping_(1 / layer.resonance), random_(seed) {}

    double next(double hertz) {
        // The standard fixes the engine's numbers but not a distribution's, hence the scaling by hand.
        const double white = 2 * static_cast<double>(random_()) / std::mt19937::max() - 1;
        // The limit keeps the tangent finite and positive, as it runs off to infinity at half the
        // sample rate.
        const double slope = std::tan(std::numbers::pi * std::min(hertz, kHighestHertz) / kSampleRate);
        const double band = (bandState_ + slope * (white - lowState_)) / (1 + slope * (slope + damping_));
        bandState_ = 2 * band - bandState_;
        lowState_ += 2 * slope * band;
        // The noise let through grows in power with slope / damping, which this evens out.
        return band * std::sqrt(damping_ / slope);
    }

private:
    double damping_;
    std::mt19937 random_;
    double bandState_ = 0;
    double lowState_ = 0;
};

double soundingSeconds(const Layer& layer, double heldSeconds) {
    const double released = heldSeconds + layer.release;
    const double decayed = layer.attack + layer.decay;
    if (layer.decay == 0) return released;
    return layer.release == 0 ? decayed : std::min(released, decayed);
}

double envelope(const Layer& layer, double time, double end) {
    // Even without a release the end is faded, so that it doesn't click; a very short sound fades
    // over its whole length.
    const double fade = std::min(std::max(layer.release, kShortestFadeSeconds), end);
    const double decayed = layer.decay == 0 ? 0 : std::max(time - layer.attack, 0.0) / layer.decay;
    // Half a decay time after the attack, the level is down by 30 dB. The attack has to be above
    // 0, as it divides.
    return smoothRise(time / layer.attack) * gainOf(layer.level + kDecayDecibels * decayed) *
           smoothRise((end - time) / fade);
}

template <typename Source>
void addLayer(std::vector<float>& samples, Source source, const Layer& layer, double hertz, double seconds) {
    const double end = soundingSeconds(layer, seconds);
    const std::size_t count = framesIn(end);
    samples.resize(std::max(samples.size(), count));
    const bool wavers = layer.vibrato != 0 || layer.tremolo != 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double waver = wavers ? std::sin(kTurn * layer.rate * time) : 0;
        const double bend = layer.bend == 0 ? 0 : layer.bend * std::exp(-time / layer.glide);
        // Turns semitones into a factor: a bend of 12 starts an octave too high.
        const double wave = source.next(hertz * layer.ratio * std::exp2((bend + layer.vibrato * waver) / 12));
        // A tremolo of 0.4 moves the level between 0.6 and 1.
        const double level = envelope(layer, time, end) * (1 - layer.tremolo * (1 - waver) / 2);
        samples[i] += static_cast<float>(wave * level);
    }
}

}  // namespace

std::vector<float> playNote(const Instrument& instrument, double hertz, double seconds) {
    std::vector<float> samples;
    // Seeded from the pitch, so a note comes out the same on each run, while its noise layers
    // differ from one another.
    auto seed = static_cast<unsigned>(hertz);
    for (const Layer& layer : instrument) {
        if (layer.source == Layer::Source::Tone) {
            addLayer(samples, Tone(layer), layer, hertz, seconds);
        } else {
            addLayer(samples, Noise(layer, ++seed), layer, hertz, seconds);
        }
    }
    return samples;
}

}  // namespace quintara::packer::sound
