/*
 * Runs the audio device, its clips and its channels without real sound hardware. SDL's dummy
 * driver lets playback start and stop as usual, while an unknown driver name gives a device that
 * stays closed. The tests tell apart three outcomes of loading: nothing at all, an empty clip that
 * plays silently, and a clip whose data proves broken only when it is first played.
 */
#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/audio/EffectChannel.h"
#include "engine/audio/MusicChannel.h"
#include "support/LogLines.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"
#include "support/Wav.h"

namespace {

TEST(AudioDevice, PlaysEffectsAndMusicOnTheDummyDriver) {
    // Set before the device is constructed, since SDL picks its driver when audio is opened.
    testing_support::ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    // Declared before the device and the clips, so it is destroyed after them and the files
    // outlive their users.
    testing_support::TempFolder folder;
    engine::AudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    const auto clip = device.LoadSound(testing_support::WriteWav(folder.path() / "long.wav", 5));
    ASSERT_TRUE(clip && !clip->IsEmpty());
    engine::EffectChannel channel(device, 0);
    EXPECT_FALSE(channel.IsPlaying());
    channel.Play(*clip, 0.5f);
    // Five seconds of sound leave ample time for this check before the clip ends.
    EXPECT_TRUE(channel.IsPlaying());

    const auto music = device.LoadMusic(folder.path() / "long.wav");
    ASSERT_TRUE(music && !music->IsEmpty());
    engine::MusicChannel musicChannel(device);
    musicChannel.SetClip(*music);
    musicChannel.Play();
    EXPECT_TRUE(musicChannel.IsPlaying());
    musicChannel.Stop();
    EXPECT_FALSE(musicChannel.IsPlaying());
}

TEST(AudioDevice, MissingOrBrokenFilesLoadAsNothing) {
    testing_support::ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    testing_support::TempFolder folder;
    engine::AudioDevice device;
    EXPECT_FALSE(device.LoadSound(folder.path() / "missing.wav"));
    EXPECT_FALSE(device.LoadMusic(folder.path() / "missing.ogg"));
    std::ofstream(folder.path() / "text.wav") << "not a sound";
    EXPECT_FALSE(device.LoadSound(folder.path() / "text.wav"));
    std::ofstream(folder.path() / "short.wav") << "RIFF";  // shorter than any header
    EXPECT_FALSE(device.LoadSound(folder.path() / "short.wav"));
}

// Sounds are decoded when they first play, so a start does not wait for all of them.
TEST(AudioDevice, ASoundIsDecodedOnceWhenFirstPlayedAndABrokenOnePlaysNothing) {
    testing_support::ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    testing_support::TempFolder folder;
    engine::AudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    const auto clip = device.LoadSound(testing_support::WriteWav(folder.path() / "meow.wav", 1));
    ASSERT_TRUE(clip && !clip->IsEmpty());
    // Copied before anything is decoded: the copy asks for the chunk first, and the original must
    // then return the same pointer.
    const engine::SoundClip copy = *clip;
    ASSERT_NE(copy.chunk(), nullptr);
    EXPECT_EQ(clip->chunk(), copy.chunk());  // one decoding for every copy

    // Looks like a sound, is not one: found out at the first play, told once.
    std::ofstream(folder.path() / "cut.wav") << std::string("RIFF\x10\0\0\0WAVEjunk", 16);
    testing_support::LogLines log;
    // Loading succeeds because the RIFF and WAVE marks are in place; the four bytes of short.wav
    // above are refused at once.
    const auto cut = device.LoadSound(folder.path() / "cut.wav");
    ASSERT_TRUE(cut);
    engine::EffectChannel channel(device, 0);
    channel.Play(*cut, 1.0f);
    channel.Play(*cut, 1.0f);
    EXPECT_FALSE(channel.IsPlaying());
    // One error for two plays: the failed decoding is remembered, not tried and reported again.
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.HasError("cut.wav"));
}

TEST(AudioDevice, WithoutADeviceEverythingIsSilent) {
    testing_support::ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    testing_support::TempFolder folder;
    engine::AudioDevice device;
    EXPECT_FALSE(device.IsOpen());
    const auto clip = device.LoadSound(testing_support::WriteWav(folder.path() / "long.wav", 1));
    // Without a device a good file still gives a clip, only an empty one, so callers can tell it
    // from a missing file.
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->IsEmpty());
    engine::EffectChannel channel(device, 3);
    channel.Play(*clip, 1.0f);
    EXPECT_FALSE(channel.IsPlaying());
    engine::MusicChannel music(device);
    // No clip was set: Play must cope with that as well as with the closed device.
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
}

}  // namespace
