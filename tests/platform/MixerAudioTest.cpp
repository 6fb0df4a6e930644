/*
 * Checks MixerAudio against SDL_mixer's own state: the first test plays sounds on the dummy
 * driver, the second has no usable driver. Both set SDL_AUDIODRIVER before constructing
 * MixerAudio, so the choice is in place when audio opens.
 */
#include "platform/desktop/MixerAudio.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/testing/TestPlatform.h"

namespace quintara {
namespace {

constexpr const char* kEffect = "sounds/click.mp3";
constexpr const char* kMusic = "sounds/music.mp3";

TEST(MixerAudio, AChannelNamesOnePlayingEvenWhenItsVoiceIsUsedAgain) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    TestDevice device;
    MixerAudio audio(TestPackage::root(), device);

    const auto music = audio.play(kMusic, Audio::kEndless, 0.5);
    const auto ended = audio.play(kEffect, 1, 1);
    ASSERT_NE(ended, 0U);
    while (audio.isPlaying(ended)) std::this_thread::sleep_for(std::chrono::milliseconds(5));

    // The 1000 plays keep this effect sounding while the stale value is tried on it.
    const auto effect = audio.play(kEffect, 1000, 0.25);
    audio.setVolume(ended, 1);
    audio.stop(ended);
    EXPECT_FALSE(audio.isPlaying(ended));
    EXPECT_TRUE(audio.isPlaying(effect));
    // A leak from setVolume(ended, 1) would give 128 here; 0.25 of 128 is 32.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    const auto nextMusic = audio.play(kMusic, Audio::kEndless, 1);
    // The replaced music's channel must not halt its successor, though SDL_mixer has just one
    // music stream.
    audio.stop(music);
    EXPECT_TRUE(audio.isPlaying(nextMusic) && Mix_PlayingMusic());
    audio.stop(nextMusic);
    audio.stop(effect);
    EXPECT_FALSE(Mix_PlayingMusic() || Mix_Playing(-1));

    EXPECT_EQ(audio.play("sounds/missing.mp3", 1, 1), 0U);
    EXPECT_TRUE(device.logged("sounds/missing.mp3"));
}

TEST(MixerAudio, WithoutADeviceNothingPlays) {
    SDL_setenv("SDL_AUDIODRIVER", "none", 1);
    TestDevice device;
    MixerAudio audio(TestPackage::root(), device);
    audio.preload(kEffect);
    for (const int plays : {1, Audio::kEndless}) {
        const auto channel = audio.play(kEffect, plays, 1);
        audio.setVolume(channel, 1);
        EXPECT_FALSE(audio.isPlaying(channel));
        audio.stop(channel);
    }
    // One line in total covers the preload and both plays, so failures must not log per call.
    EXPECT_EQ(device.logLines.size(), 1U);
}

}  // namespace
}  // namespace quintara
