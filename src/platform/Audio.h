#pragma once

#include <cstdint>
#include <string>

namespace quintara {

/// Sound output. Sounds are named by their path in the package; volumes run from 0 to 1.
class Audio {
public:
    /// One playing of a sound. A value is never used twice; 0 is no channel.
    using Channel = std::uint64_t;
    static constexpr int kEndless = -1;

    virtual ~Audio() = default;

    /// Mix with other applications' sound and obey the silent switch, where the device has such things.
    virtual void setAmbientMode() {}
    /// Gets a sound ready, so that its first playing starts without delay.
    virtual void preload(const std::string& path) = 0;
    /// Plays a sound `plays` times in a row, or without end and without a gap for `kEndless`.
    virtual Channel play(const std::string& path, int plays, double volume) = 0;
    virtual void setVolume(Channel channel, double volume) = 0;
    virtual void stop(Channel channel) = 0;
    /// False once the channel has ended or was stopped.
    virtual bool isPlaying(Channel channel) const = 0;
};

}  // namespace quintara
