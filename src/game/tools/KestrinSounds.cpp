/*
 * Plays effects and music through the platform's audio, from a single instance made when it is
 * first asked for. Sounding effects are kept as a queue of channels, while music has one channel,
 * with 0 for none. The switches `Prefs::sounds` and `Prefs::music` are read only when a sound is
 * about to start, so turning one off does not by itself stop what already sounds.
 */
#include "game/tools/KestrinSounds.h"

#include <algorithm>
#include <stdexcept>

#include "game/consts/Prefs.h"
#include "game/tools/Services.h"
#include "game/tools/Sounds.h"

namespace quintara {
namespace {

// Turns a slider position into a fraction: 40 gives 0.4, while 150 is cut to 1 and -5 to 0.
double volumeOf(double sliderValue) {
    return std::clamp(sliderValue / 100, 0.0, 1.0);
}

}  // namespace

KestrinSounds& KestrinSounds::getInstance() {
    if (!instance_) {
        // `make_unique` needs a public constructor, so this flag, raised just around the call, is
        // what tells it from a direct construction.
        allowInstance_ = true;
        instance_ = std::make_unique<KestrinSounds>();
        allowInstance_ = false;
    }
    return *instance_;
}

KestrinSounds::KestrinSounds()
    : soundVol(volumeOf(Prefs::player().getInt("soundsVolume"))),
      audio_(platform().audio),
      music_(Sounds::musicSound),
      musVol_(volumeOf(Prefs::player().getInt("musicVolume"))) {
    if (!allowInstance_) {
        throw std::logic_error("Error: Use KestrinSounds.getInstance() instead of the new keyword.");
    }
    for (const std::string_view effect : Sounds::kEffects) audio_.preload(Sounds::effectSound(effect));
}

KestrinSounds::~KestrinSounds() {
    stopMusic();
    stopAllSFX();
}

void KestrinSounds::playSFX(std::string_view soundName, int loop) {
    const auto& effects = Sounds::kEffects;
    if (!Prefs::sounds || std::find(effects.begin(), effects.end(), soundName) == effects.end()) return;

    // Ended channels must go before the count is taken, or finished effects would fill the queue
    // and a sounding one would be stopped for nothing. If 25 still sound, the front one is stopped
    // and the new one makes 25 again.
    std::erase_if(mSoundChannels_, [this](Audio::Channel channel) { return !audio_.isPlaying(channel); });
    if (mSoundChannels_.size() >= MAX_SOUND_CHANNELS) {
        audio_.stop(mSoundChannels_.front());
        mSoundChannels_.pop_front();
    }
    mSoundChannels_.push_back(audio_.play(Sounds::effectSound(soundName), loop, soundVol));
}

void KestrinSounds::stopAllSFX() {
    for (const Audio::Channel channel : mSoundChannels_) audio_.stop(channel);
    mSoundChannels_.clear();
}

void KestrinSounds::playMusic() {
    if (Prefs::music && mMusicChannel_ == 0) mMusicChannel_ = audio_.play(music_, Audio::kEndless, musVol_);
}

void KestrinSounds::stopMusic() {
    if (mMusicChannel_ != 0) audio_.stop(mMusicChannel_);
    // `playMusic` does nothing while this is not 0, so without the reset the music could not start
    // again.
    mMusicChannel_ = 0;
}

// The stop must come first, since `playMusic` leaves a held channel alone and the old track would
// go on. With music switched off, the new track is only remembered for the next `playMusic`.
void KestrinSounds::changeMusic(std::string_view type) {
    stopMusic();
    music_ = type == MusicType::GAME_MUSIC ? Sounds::gameMusicSound : Sounds::musicSound;
    playMusic();
}

void KestrinSounds::musicVolume(double num) {
    musVol_ = volumeOf(num);
    if (mMusicChannel_ != 0) audio_.setVolume(mMusicChannel_, musVol_);
}

}  // namespace quintara
