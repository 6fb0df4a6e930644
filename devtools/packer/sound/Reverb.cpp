#include "Reverb.h"

#include <array>
#include <numeric>

namespace quintara::packer::sound {
namespace {

/// In frames; primes, so that the echoes do not pile up on each other.
constexpr std::array<std::size_t, 8> kEchoDelays{1087, 1283, 1511, 1741, 1979, 2269, 2591, 2903};
constexpr std::array<std::size_t, 4> kDiffuserDelays{149, 211, 379, 523};
constexpr float kDiffusion = 0.6F;
/// How much of a change passes a wall in one frame: less makes a darker room.
constexpr float kBrightness = 0.55F;
constexpr float kOutputGain = 0.4F;

class Delay {
public:
    explicit Delay(std::size_t frames) : samples_(frames) {}

    float oldest() const { return samples_[next_]; }

    void push(float sample) {
        samples_[next_] = sample;
        if (++next_ == samples_.size()) next_ = 0;
    }

private:
    std::vector<float> samples_;
    std::size_t next_ = 0;
};

/// One path from wall to wall, which loses level and treble on the way.
struct Echo {
    Delay delay;
    float gain;
    float arriving = 0;
};

/// Smears a sample in time with all-pass filters, so that a sharp attack does not come back as a rattle.
float diffuse(std::vector<Delay>& diffusers, float sample) {
    for (Delay& diffuser : diffusers) {
        const float fed = sample + kDiffusion * diffuser.oldest();
        sample = diffuser.oldest() - kDiffusion * fed;
        diffuser.push(fed);
    }
    return sample;
}

/// One step of a feedback delay network, whose Householder matrix feeds every path into all the others.
Frame reflect(std::vector<Echo>& echoes, float sample) {
    float sum = 0;
    for (Echo& echo : echoes) {
        echo.arriving += kBrightness * (echo.gain * echo.delay.oldest() - echo.arriving);
        sum += echo.arriving;
    }
    const float shared = sample - 2 * sum / kEchoDelays.size();
    Frame heard;
    for (std::size_t i = 0; i < echoes.size(); ++i) {
        echoes[i].delay.push(echoes[i].arriving + shared);
        (i % 2 == 0 ? heard.left : heard.right) +=
            (i % 4 < 2 ? kOutputGain : -kOutputGain) * echoes[i].arriving;
    }
    return heard;
}

}  // namespace

Audio reverberate(const Audio& input, double decaySeconds) {
    std::vector<Delay> diffusers(kDiffuserDelays.begin(), kDiffuserDelays.end());
    std::vector<Echo> echoes;
    for (const std::size_t frames : kEchoDelays) {
        const double share = static_cast<double>(frames) / kSampleRate / decaySeconds;
        echoes.push_back({Delay(frames), static_cast<float>(gainOf(kDecayDecibels * share))});
    }

    Audio output = input;
    output.resize(input.size() + framesIn(decaySeconds));
    for (Frame& frame : output)
        frame = reflect(echoes, diffuse(diffusers, std::midpoint(frame.left, frame.right)));
    return output;
}

}  // namespace quintara::packer::sound
