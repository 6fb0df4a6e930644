#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "game/consts/MusicType.h"
#include "platform/Audio.h"

namespace quintara {

/// The one owner of all audio: effects by name, and one looping track. It reads its volumes from the
/// saved document, so it must first be asked for after that was loaded.
class KestrinSounds {
public:
    static constexpr std::size_t MAX_SOUND_CHANNELS = 25;

    static KestrinSounds& getInstance();
    /// Ends the instance, when Orbanel ends.
    static void release() { instance_.reset(); }
    /// Throws unless `getInstance` calls it.
    KestrinSounds();
    KestrinSounds(const KestrinSounds&) = delete;
    KestrinSounds& operator=(const KestrinSounds&) = delete;
    ~KestrinSounds();

    double soundVol;  ///< 0 to 1, for the effects started from now on.

    /// An unknown name is ignored. With all channels sounding, the oldest effect makes way.
    void playSFX(std::string_view soundName, int loop = 1);
    void stopAllSFX();

    /// Starts the current track from its beginning, unless it sounds already.
    void playMusic();
    void stopMusic();
    /// Takes a MusicType, and starts that track afresh.
    void changeMusic(std::string_view type);
    /// Takes 0 to 100, and applies it at once.
    void musicVolume(double num);

private:
    static inline std::unique_ptr<KestrinSounds> instance_;
    static inline bool allowInstance_ = false;

    Audio& audio_;
    std::string music_;
    double musVol_;
    Audio::Channel mMusicChannel_ = 0;
    std::deque<Audio::Channel> mSoundChannels_;  ///< Oldest first.
};

/// Short for the sound manager's `playSFX`.
inline void playSFX(std::string_view soundName) {
    KestrinSounds::getInstance().playSFX(soundName);
}

}  // namespace quintara
