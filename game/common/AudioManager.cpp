/*
 * Loads the game's sound effects and music and plays them through a growing set of effect channels
 * and one music channel. LoadClips has to run first, since the play calls search the lists it
 * fills. An effect request passes the sound switch, picks a clip by type or a random variant,
 * takes an idle channel from GetAudio and starts in PlayEffect. Music needs no channel search: a
 * new piece replaces the clip on the single channel. The switches are asked at each play request,
 * so a flipped switch counts from the next one.
 */
#include "game/common/AudioManager.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/common/EnumNames.h"

namespace catnook {

namespace {

// Indexed by the ClipType value, so the order must follow the enum. The text is also the file
// stem: entry 7 leads to clips/Meow.ogg.
constexpr std::array<const char*, kClipTypeCount> kClipNames{
    "Click", "Star_Get", "Crate_Break", "Reward", "Heart", "Bolt", "Fly", "Meow",
    "Racoon", "seagulls", "seal", "monkey", "hamster", "bear", "swan"};

engine::SoundClip SoundOrNothing(const engine::AudioDevice& device, const std::filesystem::path& file) {
    if (auto clip = device.LoadSound(file)) return *clip;
    engine::Log::Info("No sound " + file.string() + ": it plays nothing");
    return {};
}

}  // namespace

AudioManager::AudioManager(engine::AudioDevice& device, Switches switches, int channelLimit)
    : musicAudio(device), maxAudio(channelLimit), device_(device), switches_(std::move(switches)) {}

AudioManager::~AudioManager() {
    musicAudio.Stop();
}

void AudioManager::LoadClips(const std::filesystem::path& audioFolder) {
    clipInfos.clear();
    musicInfos.clear();
    clicks.clear();
    meows.clear();
    const std::filesystem::path clips = audioFolder / "clips";
    // A missing file still gets an entry with an empty clip, so an entry's index stays equal to
    // its type's value. The variants lambda relies on that.
    for (int i = 0; i < kClipTypeCount; ++i) {
        const auto type = static_cast<ClipType>(i);
        clipInfos.push_back({SoundOrNothing(device_, clips / (std::string(kClipNames[i]) + ".ogg")), 1.0f, type});
    }
    // The first variant is the plain name; further ones are numbered.
    const auto variants = [&](ClipType type, std::vector<ClipInfo>& into) {
        into.push_back(clipInfos[static_cast<size_t>(type)]);
        // The numbers must have no gaps: with _1 and _3 on disk but no _2, the loop ends at n = 2
        // and _3 is not loaded. The failed load is the normal way out, so it is not logged.
        for (int n = 1;; ++n) {
            const auto clip = device_.LoadSound(clips / (std::string(kClipNames[static_cast<int>(type)]) + "_" +
                                                         std::to_string(n) + ".ogg"));
            if (!clip) break;
            into.push_back({*clip, 1.0f, type});
        }
    };
    variants(ClipType::Click, clicks);
    variants(ClipType::Meow, meows);

    const std::filesystem::path music = audioFolder / "music";
    for (int i = 0; i < kMusicTypeCount; ++i) {
        const std::filesystem::path file = music / (std::string(EnumNames<MusicType>::values[i]) + ".ogg");
        auto clip = device_.LoadMusic(file);
        if (!clip) engine::Log::Info("No music " + file.string() + ": it plays nothing");
        musicInfos.push_back({clip.value_or(engine::MusicClip()), 1.0f, static_cast<MusicType>(i)});
    }
}

// Clearing destroys the channels, so pointers from earlier GetAudio calls must not be used
// afterwards.
void AudioManager::OnStart() {
    Publish();
    audioSources.clear();
}

void AudioManager::PlayAudio(ClipType type) {
    if (!SoundOn()) return;
    // Meows and clicks leave here for their variant lists; the other types have one clip each in
    // clipInfos.
    if (type == ClipType::Meow) return PlayMeow();
    if (type == ClipType::Click) return PlayClick();
    engine::EffectChannel* channel = GetAudio();
    if (!channel) return;
    for (const ClipInfo& info : clipInfos) {
        if (info.type == type) {
            PlayEffect(*channel, info);
            return;
        }
    }
}

void AudioManager::PlayClick() { PlayOneOf(clicks); }
void AudioManager::PlayMeow() { PlayOneOf(meows); }

void AudioManager::PlayOneOf(const std::vector<ClipInfo>& variants) {
    // The switch is checked again because PlayClick and PlayMeow can be called directly. An empty
    // list has no valid index to draw.
    if (!SoundOn() || variants.empty()) return;
    const ClipInfo& info = variants[static_cast<size_t>(engine::Random::Instance().Range(0, static_cast<int>(variants.size())))];
    if (engine::EffectChannel* channel = GetAudio()) PlayEffect(*channel, info);
}

void AudioManager::PlayEffect(engine::EffectChannel& channel, const ClipInfo& info) {
    channel.Play(info.clip, info.volume * effectsVolume_);
}

void AudioManager::PlayMusic(MusicType type) {
    if (!MusicOn()) return;
    for (const MusicInfo& info : musicInfos) {
        if (info.type == type) {
            musicAudio.SetClip(info.clip);
            // Kept so that SetMusicVolume can rescale the piece later: a piece at 0.8 with the
            // music volume at 0.5 plays at 0.4.
            pieceVolume_ = info.volume;
            musicAudio.SetVolume(pieceVolume_ * musicVolume_);
            musicAudio.Play();
            return;
        }
    }
}

void AudioManager::PlayHomeMusic() {
    constexpr std::array<MusicType, 3> kHome{MusicType::bgs, MusicType::music_main_bg, MusicType::bgMusic};
    PlayMusic(kHome[static_cast<size_t>(engine::Random::Instance().Range(0, 3))]);
}

void AudioManager::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    musicAudio.SetVolume(pieceVolume_ * musicVolume_);
}

// Call it once the switch has its new value, which MusicOn reads. It picks no piece; the channel
// plays the clip it already holds.
void AudioManager::ChangeMusic() {
    if (MusicOn()) musicAudio.Play();
    else musicAudio.Stop();
}

// Reuses the first idle channel before making another. The result is not reserved: until something
// plays on it, the next call can return the same one.
engine::EffectChannel* AudioManager::GetAudio() {
    for (engine::EffectChannel& channel : audioSources)
        if (!channel.IsPlaying()) return &channel;
    if (static_cast<int>(audioSources.size()) >= maxAudio) return nullptr;
    audioSources.emplace_back(device_, static_cast<int>(audioSources.size()));
    return &audioSources.back();
}

}  // namespace catnook
