/*
 * Runs the audio manager against real SDL audio on the dummy driver, with generated effects and
 * shipped music copied into a temporary folder. The fixture opens the device and collects log
 * lines; Make then builds a manager whose sound and music switches read the fixture's own flags.
 * Tests flip a flag or set a volume, ask for sounds and look at the channels and the music player
 * directly. A flipped music flag reaches the piece being played only through ChangeMusic.
 */
#include "game/common/AudioManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"
#include "support/Wav.h"

namespace {

using namespace catnook;
using testing_support::WriteWav;

// A sounds folder with a few long clips (effects are read by their
// content, whatever their extension) and a device on the dummy driver.
class AudioManagerTest : public ::testing::Test {
protected:
    // The driver is chosen in the initialiser list because the device is opened in the body below.
    // As the first member, driver_ is also the last one destroyed, after the device has closed.
    AudioManagerTest() : driver_("SDL_AUDIODRIVER", "dummy") {
        const auto clips = folder_.path() / "clips";
        const auto music = folder_.path() / "music";
        std::filesystem::create_directories(clips);
        std::filesystem::create_directories(music);
        for (const char* name : {"Click", "Click_1", "Click_2", "Meow", "Heart", "Reward", "Bolt"})
            WriteWav(clips / (std::string(name) + ".ogg"), 5);
        // Music is streamed and told apart by its name: take real pieces.
        const auto ours = std::filesystem::path(CATNOOK_SOURCE_CONTENT_DIR) / "audio" / "music";
        // Just four pieces are copied, so the other music types have no file here. They still get
        // an entry in musicInfos, as the first test checks.
        for (const char* name : {"bgs", "music_main_bg", "bgMusic", "BGM_World1"})
            std::filesystem::copy_file(ours / (std::string(name) + ".ogg"), music / (std::string(name) + ".ogg"));
        device_ = std::make_unique<engine::AudioDevice>();
        // Set before Make loads anything, so messages about missing files land in log.
        engine::Log::SetSink([this](engine::Log::Level, std::string_view line) { log.emplace_back(line); });
    }
    // The sink holds a pointer to this fixture and must be removed before log is destroyed.
    ~AudioManagerTest() override { engine::Log::SetSink({}); }

    // The switches are lambdas over soundOn and musicOn, not copies of their values, so a test can
    // change a flag after the manager exists. The manager also keeps using the device, so it has
    // to be destroyed first; as a local of the test body it goes before the fixture.
    std::unique_ptr<AudioManager> Make(int maxAudio) {
        auto manager = std::make_unique<AudioManager>(
            *device_, AudioManager::Switches{[this] { return soundOn; }, [this] { return musicOn; }}, maxAudio);
        manager->LoadClips(folder_.path());
        manager->OnStart();
        return manager;
    }

    // Counts busy effect channels only; the music has its own player and is checked apart.
    int Playing(const AudioManager& audio) const {
        int playing = 0;
        for (const auto& channel : audio.audioSources) playing += channel.IsPlaying();
        return playing;
    }

    testing_support::ScopedEnvironment driver_;
    testing_support::TempFolder folder_;
    std::unique_ptr<engine::AudioDevice> device_;
    std::vector<std::string> log;
    bool soundOn = true;
    bool musicOn = true;
};

TEST_F(AudioManagerTest, LoadsOneEntryPerTypeAndTheVariants) {
    auto audio = Make(4);
    ASSERT_TRUE(device_->IsOpen());
    EXPECT_EQ(audio->clipInfos.size(), static_cast<size_t>(kClipTypeCount));
    EXPECT_EQ(audio->musicInfos.size(), static_cast<size_t>(kMusicTypeCount));
    // Click, Click_1 and Click_2 make three variants, while Meow has no numbered files and stays
    // at one.
    EXPECT_EQ(audio->clicks.size(), 3u);
    EXPECT_EQ(audio->meows.size(), 1u);
    EXPECT_FALSE(audio->clipInfos[static_cast<int>(ClipType::Heart)].clip.IsEmpty());
    EXPECT_TRUE(audio->clipInfos[static_cast<int>(ClipType::swan)].clip.IsEmpty());
    EXPECT_EQ(AudioManager::ins, audio.get());
    // Each missing file is said once.
    int swanLines = 0;
    for (const std::string& line : log) swanLines += line.find("swan.ogg") != std::string::npos;
    EXPECT_EQ(swanLines, 1);
}

// The three typed sounds and both variant calls have files, so silence here can come only from the
// switch.
TEST_F(AudioManagerTest, SoundOffPlaysNothingAtAll) {
    soundOn = false;
    auto audio = Make(4);
    for (ClipType type : {ClipType::Heart, ClipType::Click, ClipType::Meow}) audio->PlayAudio(type);
    audio->PlayClick();
    audio->PlayMeow();
    EXPECT_EQ(Playing(*audio), 0);
}

// With a limit of 2, Heart opens the first channel and Click the second. Reward finds both busy,
// and since the clips are long neither frees up during the test.
TEST_F(AudioManagerTest, ChannelsGrowToMaxAudioThenSoundsAreDropped) {
    auto audio = Make(2);
    audio->PlayAudio(ClipType::Heart);
    EXPECT_EQ(audio->audioSources.size(), 1u);
    audio->PlayAudio(ClipType::Click);
    audio->PlayAudio(ClipType::Reward);  // no free channel: dropped
    EXPECT_EQ(audio->audioSources.size(), 2u);
    EXPECT_EQ(Playing(*audio), 2);
    EXPECT_EQ(audio->GetAudio(), nullptr);
}

TEST_F(AudioManagerTest, AMissingClipLeavesItsChannelFree) {
    auto audio = Make(2);
    audio->PlayAudio(ClipType::swan);
    EXPECT_EQ(Playing(*audio), 0);
    // Getting the front channel back shows that the failed play used up none of the two.
    EXPECT_EQ(audio->GetAudio(), &audio->audioSources.front());
}

TEST_F(AudioManagerTest, TheMusicSwitchStopsAndRestarts) {
    auto audio = Make(2);
    audio->PlayHomeMusic();
    EXPECT_TRUE(audio->musicAudio.IsPlaying());
    // A copy, so it still names the first piece after the player has been stopped and started.
    const engine::MusicClip home = audio->musicAudio.clip();
    // PlayHomeMusic may choose one of several pieces, so the test accepts three candidates and
    // compares the loaded music handles.
    const auto isHome = [&](MusicType type) { return audio->musicInfos[static_cast<int>(type)].clip.music() == home.music(); };
    EXPECT_TRUE(isHome(MusicType::bgs) || isHome(MusicType::music_main_bg) || isHome(MusicType::bgMusic));

    musicOn = false;
    audio->ChangeMusic();
    EXPECT_FALSE(audio->musicAudio.IsPlaying());
    audio->PlayMusic(MusicType::BGM_World1);  // off: nothing starts
    EXPECT_FALSE(audio->musicAudio.IsPlaying());
    musicOn = true;
    audio->ChangeMusic();
    EXPECT_TRUE(audio->musicAudio.IsPlaying());
    // The World1 piece asked for while the music was off is not remembered; the home piece comes
    // back.
    EXPECT_EQ(audio->musicAudio.clip().music(), home.music());
}

TEST_F(AudioManagerTest, TheVolumesScaleWhatPlaysAndTheMusicsAtOnce) {
    auto audio = Make(2);
    audio->PlayHomeMusic();
    ASSERT_TRUE(audio->musicAudio.IsPlaying());
    EXPECT_NEAR(audio->musicAudio.Volume(), 1.0f, 0.01f);
    audio->SetMusicVolume(0.5f);
    EXPECT_NEAR(audio->musicAudio.Volume(), 0.5f, 0.01f) << "the piece playing follows at once";
    audio->PlayMusic(MusicType::BGM_World1);
    EXPECT_NEAR(audio->musicAudio.Volume(), 0.5f, 0.01f) << "and so does the next piece";

    audio->SetEffectsVolume(0.25f);
    audio->PlayAudio(ClipType::Heart);
    EXPECT_NEAR(audio->audioSources.at(0).Volume(), 0.25f, 0.01f);
    audio->SetEffectsVolume(2.0f);
    // A volume above the range is held at the top: 2.0 becomes 1.0.
    EXPECT_FLOAT_EQ(audio->EffectsVolume(), 1.0f);
    audio->PlayClick();
    // Heart still occupies channel 0, so the click is found on channel 1, at the volume set just
    // before it.
    EXPECT_NEAR(audio->audioSources.at(1).Volume(), 1.0f, 0.01f);

    // The switch mutes; its volume waits for it.
    musicOn = false;
    audio->ChangeMusic();
    // Set while nothing plays, the 0.75 must be kept and applied when ChangeMusic starts the piece
    // again.
    audio->SetMusicVolume(0.75f);
    EXPECT_FALSE(audio->musicAudio.IsPlaying());
    musicOn = true;
    audio->ChangeMusic();
    EXPECT_TRUE(audio->musicAudio.IsPlaying());
    EXPECT_NEAR(audio->musicAudio.Volume(), 0.75f, 0.01f);
}

TEST_F(AudioManagerTest, WorksSilentlyWithoutADevice) {
    // The working device is closed before the driver name changes, then a new one is opened that
    // must fail. Make passes on whatever device_ holds at that time, so the swap comes before it.
    device_.reset();
    testing_support::ScopedEnvironment none("SDL_AUDIODRIVER", "no-such-driver");
    device_ = std::make_unique<engine::AudioDevice>();
    ASSERT_FALSE(device_->IsOpen());
    auto audio = Make(2);
    audio->PlayAudio(ClipType::Heart);
    audio->PlayHomeMusic();
    EXPECT_EQ(Playing(*audio), 0);
    EXPECT_FALSE(audio->musicAudio.IsPlaying());
}

}  // namespace
