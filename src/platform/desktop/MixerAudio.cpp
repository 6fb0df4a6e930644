/*
 * Plays endless sounds on SDL_mixer's single music stream and counted ones on a fixed set of
 * voices. Each sound that starts takes a fresh number from `lastChannel_`, so the number of a
 * sound that has ended or been replaced matches nothing, and calls with it have no effect. Zero
 * means that nothing was started.
 */
#include "platform/desktop/MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace quintara {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;  ///< 23 ms.

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64; values outside are clamped.
int mixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudio::MixerAudio(std::filesystem::path package, Device& device)
    : package_(std::move(package)), device_(device) {
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0;
    if (open_) {
        // The mixer starts with fewer voices, and its voice numbers must match the indices of
        // `voices_`.
        Mix_AllocateChannels(kVoices);
    } else {
        logFailure("No sound device, so the game is silent");
    }
}

MixerAudio::~MixerAudio() {
    // Music and effects are freed by mixer calls, so they must go before the mixer closes rather
    // than with the members afterwards.
    music_.reset();
    effects_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::Channel MixerAudio::play(const std::string& path, int plays, double volume) {
    if (!open_) return 0;
    return plays == kEndless ? playMusic(path, volume) : playEffect(path, plays, volume);
}

void MixerAudio::setVolume(Channel channel, double volume) {
    if (isMusic(channel)) Mix_VolumeMusic(mixerVolume(volume));
    if (const int voice = voiceOf(channel); voice >= 0) Mix_Volume(voice, mixerVolume(volume));
}

void MixerAudio::stop(Channel channel) {
    if (isMusic(channel)) music_.reset();
    if (const int voice = voiceOf(channel); voice >= 0) Mix_HaltChannel(voice);
}

bool MixerAudio::isPlaying(Channel channel) const {
    return isMusic(channel) || voiceOf(channel) >= 0;
}

Mix_Chunk* MixerAudio::effect(const std::string& path) {
    if (!open_) return nullptr;
    // The null entry stays when loading fails, so a bad file is tried and logged once.
    const auto [entry, isNew] = effects_.try_emplace(path, nullptr, Mix_FreeChunk);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV((package_ / path).c_str()));
        if (!entry->second) logFailure("Cannot play " + path);
    }
    return entry->second.get();
}

Audio::Channel MixerAudio::playEffect(const std::string& path, int plays, double volume) {
    Mix_Chunk* chunk = effect(path);
    // When all voices are busy this is -1, and the new effect is dropped rather than cutting off
    // another.
    const int voice = Mix_GroupAvailable(-1);
    if (!chunk || voice < 0) return 0;

    Mix_Volume(voice, mixerVolume(volume));
    // The mixer counts repeats after the first play, so 3 plays become 2, and zero plays still
    // sound once.
    Mix_PlayChannel(voice, chunk, std::max(plays, 1) - 1);
    return voices_.at(voice) = ++lastChannel_;
}

Audio::Channel MixerAudio::playMusic(const std::string& path, double volume) {
    // The previous music is freed, and so stopped, even if the new file cannot be loaded.
    music_.reset(Mix_LoadMUS((package_ / path).c_str()));
    Mix_VolumeMusic(mixerVolume(volume));
    if (!music_ || Mix_PlayMusic(music_.get(), -1) != 0) {
        logFailure("Cannot play " + path);
        music_.reset();
        return 0;
    }
    return musicChannel_ = ++lastChannel_;
}

int MixerAudio::voiceOf(Channel channel) const {
    const auto voice = static_cast<int>(std::ranges::find(voices_, channel) - voices_.begin());
    // A voice keeps its number after its sound ends, hence the check with the mixer. Zero is
    // excluded because unused voices hold it.
    return channel != 0 && voice < kVoices && Mix_Playing(voice) ? voice : -1;
}

void MixerAudio::logFailure(const std::string& what) {
    device_.log(what + ": " + SDL_GetError());
}

}  // namespace quintara
