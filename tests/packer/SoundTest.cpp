/*
 * Renders small sound recipes to MP3, decodes them again and measures the wave, so that pitch,
 * timing, loudness and clicks are judged on what a listener would hear. The fixture writes the
 * shared instruments and one recipe file, renderMp3 turns that file into bytes, and decode() gives
 * samples to the measuring functions. The score reader is also tested by itself, without sound,
 * and faulty recipes are checked by the text of their errors.
 */
#include "sound/Sound.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <lame/lame.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <fstream>
#include <future>
#include <numbers>
#include <span>
#include <tuple>

#include "sound/Score.h"

namespace quintara::packer {
namespace {

constexpr double kRate = 44100;
/// Encoding roughens a smooth wave by less than this; a click is tens of times more.
constexpr double kCodecNoise = 0.003;

/// The left channel as a player yields it: without the ends that the file's tag says to drop.
std::vector<double> decode(std::vector<std::uint8_t> mp3) {
    constexpr int kDecoderDelay = 529;
    constexpr std::size_t kChunk = 512;
    std::array<short, 1152> left{};
    std::array<short, 1152> right{};
    mp3data_struct header{};
    int delay = 0;
    int padding = 0;
    std::vector<double> samples;
    hip_t decoder = hip_decode_init();
    const auto feed = [&](std::uint8_t* bytes, std::size_t size) {
        const int count =
            hip_decode1_headersB(decoder, bytes, size, left.data(), right.data(), &header, &delay, &padding);
        for (int i = 0; i < count; ++i) samples.push_back(left[i] / 32768.0);
        return count > 0;
    };
    // The decoder hands out at most one frame of 1152 samples per call, so frames can still be
    // waiting when the input has run out; the empty feeds after this loop fetch them.
    for (std::size_t at = 0; at < mp3.size(); at += kChunk) feed(&mp3[at], std::min(kChunk, mp3.size() - at));
    while (feed(mp3.data(), 0)) {}
    hip_decode_exit(decoder);
    // The decoder lags by 529 samples, so both cuts move later by that much. With 40 frames, or
    // 46080 samples, a delay of 576 and a padding of 1404, the cuts fall at 1105 and 45205 and
    // leave 44100. The padding must be at least 529, or the second cut would lie past the end.
    return {samples.begin() + delay + kDecoderDelay, samples.end() - padding + kDecoderDelay};
}

// The span points into the given vector, which must outlive it and reach at least 0.1 s beyond
// `from`: 0.3 gives samples 13230 to 17640.
std::span<const double> tenthOfASecond(const std::vector<double>& samples, double from) {
    return std::span(samples).subspan(std::lround(from * kRate), std::lround(kRate / 10));
}

// Multiplies the samples by a turning unit vector and adds them up: a wave of the same pitch adds
// up whatever its phase, others cancel out. Twice the mean length is the wave's peak. A tenth of a
// second holds 44 whole turns of 440 Hz, so the reading there is sharp; 261.6 Hz makes 26.16 turns
// and reads a little less exactly.
double amplitudeAt(double hertz, std::span<const double> samples) {
    std::complex<double> sum;
    double phase = 0;
    for (const double sample : samples)
        sum += sample * std::polar(1.0, phase += 2 * std::numbers::pi * hertz / kRate);
    return 2 * std::abs(sum) / static_cast<double>(samples.size());
}

/// The sharpest corner in the wave, which is what a click is.
double sharpestCorner(const std::vector<double>& samples) {
    double sharpest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i) {
        // The second difference of a smooth wave is tiny: 440 Hz with peak 0.14 reaches about 0.14
        // * 0.0627 * 0.0627 = 0.0006. A jump of 0.1 between two samples gives about 0.1.
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    }
    return sharpest;
}

// Gives each test a folder named after the process, so that test programs running at the same time
// do not share one. recipe() overwrites the same effect.xml on each call, so an earlier recipe
// must be rendered before the next is written.
class SoundTest : public testing::Test {
protected:
    SoundTest() {
        std::filesystem::create_directories(folder_ / "shared");
        std::ofstream(folder_ / "shared/instruments.xml") << R"(<shared>
            <instrument name="sine"><tone attack="0.01" release="0.02"/></instrument>
            <instrument name="hiss"><noise decay="0.2"/></instrument></shared>)";
    }
    ~SoundTest() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path recipe(const std::string& attributes, const std::string& content) const {
        const std::filesystem::path file = folder_ / "effect.xml";
        std::ofstream(file) << fmt::format("<sound {}>{}</sound>", attributes, content);
        return file;
    }

private:
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / fmt::format("quintara-sound-{}", getpid());
};

TEST(SoundScore, ReadsNotesChordsRestsMarksAndPhrases) {
    std::vector<std::tuple<int, double, double, double>> notes;
    for (const sound::Note& note :
         sound::readScore("C4 .:0.5 F#4+Bb3!:2.5 | $echo*2 |", {{"echo", "A5?? ."}}, 4)) {
        notes.emplace_back(note.pitch, note.start, note.length, note.level);
    }
    // The rest moves the chord to 1 + 0.5 = 1.5, and its 2.5 beats end on the bar line at 4. The
    // phrase lasts 2 beats, so its repeat starts at 6. One ! adds 3 to both notes of the chord,
    // and each ? takes off 6.
    const decltype(notes) expected{
        {60, 0, 1, 0}, {66, 1.5, 2.5, 3}, {58, 1.5, 2.5, 3}, {81, 4, 1, -12}, {81, 6, 1, -12}};
    EXPECT_EQ(notes, expected);
}

TEST_F(SoundTest, AnEffectHasItsPitchesTimingAndLoudnessAndNoClick) {
    auto samples =
        decode(renderMp3(recipe(R"(loudness="-20" tempo="120")",
                                R"(<part instrument="sine" step="0.5" reverb="0">A4 . A5?</part>)")));
    // Loudness -20 is a mean level of 10^(-20/20) = 0.1, and a sine peaks at the square root of 2
    // times that. At tempo 120 half a beat lasts 0.25 s, so the windows below fall inside A4, the
    // rest and A5; the ? halves the last.
    const double full = 0.1 * std::numbers::sqrt2;
    EXPECT_NEAR(amplitudeAt(440, tenthOfASecond(samples, 0.1)), full, 0.005);
    EXPECT_NEAR(amplitudeAt(440, tenthOfASecond(samples, 0.3)), 0, 0.001);
    EXPECT_NEAR(amplitudeAt(880, tenthOfASecond(samples, 0.6)), full / 2, 0.005);
    EXPECT_NEAR(static_cast<double>(samples.size()) / kRate, 0.8, 0.02);

    // Silence on both sides turns a wave that starts or stops away from zero into a corner that
    // can be measured.
    samples.insert(samples.begin(), 2, 0);
    samples.insert(samples.end(), 2, 0);
    EXPECT_LT(sharpestCorner(samples), kCodecNoise);
}

TEST_F(SoundTest, ALoopHasExactlyItsBarsAndANoteRingsAcrossItsSeam) {
    // Four beats at tempo 240 last one second. C4 starts on beat 3 and lasts two, so its second
    // half must sound at the start of the loop.
    const auto once =
        decode(renderMp3(recipe(R"(loop="1" tempo="240")", R"(<part instrument="sine">.:3 C4:2</part>)")));
    ASSERT_EQ(once.size(), 44100U);
    EXPECT_GT(amplitudeAt(261.6, tenthOfASecond(once, 0)), 0.1);

    auto twice = once;
    // Two copies end to end put the seam in the middle, where a break in the wave shows as a
    // corner.
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_LT(sharpestCorner(twice), kCodecNoise);
}

TEST_F(SoundTest, TheSameRecipeGivesTheSameBytesOnEveryThread) {
    // Noise is the hard case: random numbers drawn from state that renders share would make the
    // bytes depend on which thread came first.
    const auto file =
        recipe(R"(loudness="-30")", R"(<part instrument="hiss" step="0.1" spread="0.5">C6 G6</part>)");
    std::array<std::future<std::vector<std::uint8_t>>, 4> renders;
    for (auto& render : renders) render = std::async(std::launch::async, renderMp3, file);
    const auto expected = renderMp3(file);
    for (auto& render : renders) EXPECT_EQ(render.get(), expected);
}

TEST_F(SoundTest, AFaultyRecipeIsRefusedWithItsFileAndItsFault) {
    // Each case holds the attributes, the content and a part of the expected message. In the last,
    // the fifth C4 begins at beat 4, when the single bar is over; a note that merely rings past
    // the end is accepted, as the loop test shows.
    const std::array<const char*, 3> cases[] = {
        {"", "<part", "at byte"},
        {"", "<prat/>", "<sound> cannot hold <prat>"},
        {"volume='3'", "", "no attribute 'volume'"},
        {"tempo='90bpm'", "", "'90bpm' is not a number"},
        {"", "<part instrument='sine' pan='2'>C4</part>", "pan is 2"},
        {"", "<part instrument='tuba'>C4</part>", "'tuba': no such instrument"},
        {"", "<part instrument='sine'>H4</part>", "'H4' is not a note"},
        {"", "<part instrument='sine'>C4:4 | C4:3 |</part>", "inside bar 2"},
        {"", "<part instrument='sine'>$verse</part>", "no phrase is named 'verse'"},
        {"", "<phrase name='a'>$a</phrase><part instrument='sine'>$a</part>", "'a' holds itself"},
        {"", "<instrument name='sine'/>", "'sine': defined twice"},
        {"", "<instrument name='drone'><tone/></instrument>", "needs a decay or a release"},
        {"", "<part instrument='sine'>.</part>", "silent"},
        {"loudness='-3'", "<part instrument='sine'>C4</part>", "too high"},
        {"loop='1'", "<part instrument='sine'>C4*5</part>", "after the 1 bars"},
    };
    for (const auto& [attributes, content, fault] : cases) {
        try {
            renderMp3(recipe(attributes, content));
            ADD_FAILURE() << "accepted in spite of: " << fault;
        } catch (const std::runtime_error& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, "effect.xml", error.what());
            EXPECT_PRED_FORMAT2(testing::IsSubstring, fault, error.what());
        }
    }
}

}  // namespace
}  // namespace quintara::packer
