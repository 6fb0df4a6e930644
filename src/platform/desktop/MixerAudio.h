#pragma once

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/Audio.h"
#include "platform/Device.h"

namespace quintara {

/// Sound through SDL's mixer. Effects are decoded once and kept; an endless sound is streamed, and takes
/// the place of the endless one before it. Without a sound device, nothing plays.
class MixerAudio final : public Audio {
public:
    MixerAudio(std::filesystem::path package, Device& device);
    ~MixerAudio() override;

    void preload(const std::string& path) override { effect(path); }
    Channel play(const std::string& path, int plays, double volume) override;
    void setVolume(Channel channel, double volume) override;
    void stop(Channel channel) override;
    bool isPlaying(Channel channel) const override;

private:
    static constexpr int kVoices = 32;

    /// Null for a sound that cannot be played.
    Mix_Chunk* effect(const std::string& path);
    Channel playEffect(const std::string& path, int plays, double volume);
    Channel playMusic(const std::string& path, double volume);
    /// The mixer's voice on which the channel sounds now, or -1.
    int voiceOf(Channel channel) const;
    bool isMusic(Channel channel) const { return music_ && channel == musicChannel_; }
    void logFailure(const std::string& what);

    std::filesystem::path package_;
    Device& device_;
    bool open_ = false;
    Channel lastChannel_ = 0;
    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects_;
    std::array<Channel, kVoices> voices_{};  ///< What each voice played last.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    Channel musicChannel_ = 0;
};

}  // namespace quintara
