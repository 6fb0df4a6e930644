#include "Mp3.h"

#include <fmt/format.h>
#include <lame/lame.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string_view>

namespace quintara::packer::sound {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// From 0, the best and largest, to 9.
constexpr float kVariableBitRateQuality = 3;
/// One mp3 frame.
constexpr std::size_t kOverlapFrames = 1152;

int checked(int result) {
    if (result < 0) throw std::runtime_error(fmt::format("the mp3 encoder failed with error {}", result));
    return result;
}

Bytes encode(const Audio& audio) {
    // Every new encoder rewrites tables that all encoders read.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);

    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    if (!lame) throw std::runtime_error("the mp3 encoder did not start");
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_VBR(lame, vbr_default);
    lame_set_VBR_quality(lame, kVariableBitRateQuality);
    checked(lame_init_params(lame));

    std::vector<float> samples;
    for (const Frame frame : audio) samples.insert(samples.end(), {frame.left, frame.right});
    const int frames = static_cast<int>(audio.size());
    const int room = frames + frames / 4 + LAME_MAXMP3BUFFER;
    Bytes mp3(static_cast<std::size_t>(room));
    int size =
        checked(lame_encode_buffer_interleaved_ieee_float(lame, samples.data(), frames, mp3.data(), room));
    size += checked(lame_encode_flush(lame, mp3.data() + size, room - size));
    mp3.resize(static_cast<std::size_t>(size));
    lame_get_lametag_frame(lame, mp3.data(), mp3.size());  // Fills the frame left blank at the start.
    return mp3;
}

std::uint16_t crc16(std::span<const std::uint8_t> bytes) {
    constexpr std::uint16_t kPolynomial = 0xA001;
    std::uint16_t crc = 0;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kPolynomial : 0);
    }
    return crc;
}

void addBigEndian(std::span<std::uint8_t> number, std::size_t amount) {
    for (auto byte = number.rbegin(); byte != number.rend(); ++byte) {
        amount += *byte;
        *byte = static_cast<std::uint8_t>(amount);
        amount >>= 8;
    }
}

/// Makes decoders drop `frames` more at each end. The encoder's tag holds the two counts, its delay and its
/// padding, in 12 bits each, and ends with a checksum of the file up to there.
void hideEnds(Bytes& mp3, std::size_t frames) {
    constexpr std::string_view kTagName = "LAME";
    constexpr std::size_t kCountsOffset = 21;
    constexpr std::size_t kChecksumOffset = 34;
    const auto tag = std::search(mp3.begin(), mp3.end(), kTagName.begin(), kTagName.end());
    if (tag == mp3.end()) throw std::runtime_error("the mp3 encoder wrote no tag");

    addBigEndian({tag + kCountsOffset, 3}, frames << 12 | frames);
    const std::uint16_t checksum = crc16({mp3.begin(), tag + kChecksumOffset});
    tag[kChecksumOffset] = static_cast<std::uint8_t>(checksum >> 8);
    tag[kChecksumOffset + 1] = static_cast<std::uint8_t>(checksum);
}

}  // namespace

Bytes encodeMp3(const Audio& audio, bool loops) {
    if (!loops) return encode(audio);

    // The encoder takes what lies beyond the ends for silence, and would blur that step into the seam.
    // So it is given the loop with a little of its end before it and of its start after it.
    Audio overlapped(audio.end() - kOverlapFrames, audio.end());
    overlapped.insert(overlapped.end(), audio.begin(), audio.end());
    overlapped.insert(overlapped.end(), audio.begin(), audio.begin() + kOverlapFrames);
    Bytes mp3 = encode(overlapped);
    hideEnds(mp3, kOverlapFrames);
    return mp3;
}

}  // namespace quintara::packer::sound
