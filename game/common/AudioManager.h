#pragma once

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/EffectChannel.h"
#include "engine/audio/MusicChannel.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"
#include "game/common/ClipInfo.h"
#include "game/common/MusicInfo.h"

namespace catnook {

// Music and sound effects, with the player's two switches and this device's
// two volumes (a switch that is off mutes whatever its volume). Effect channels
// are made on demand up to maxAudio; a sound with no free channel is dropped.
class AudioManager : public engine::Behaviour, public engine::SceneSingleton<AudioManager> {
public:
    // The switches (the player's IsSoundOn and IsMusicOn).
    struct Switches {
        std::function<bool()> isSoundOn;
        std::function<bool()> isMusicOn;
    };

    AudioManager(engine::AudioDevice& device, Switches switches, int channelLimit);
    ~AudioManager() override;

    // Fills clipInfos, musicInfos, clicks and meows from the sounds folder:
    // clips/<ClipType>.ogg (variants of clicks and meows as _1, _2, ...) and
    // music/<MusicType>.ogg. A missing file is logged once and plays nothing.
    void LoadClips(const std::filesystem::path& audioFolder);

    // Publishes ins and empties the effect channels.
    void OnStart();

    // Virtual, with PlayHomeMusic: tests listen to what the game asks for.
    virtual void PlayAudio(ClipType type);
    void PlayClick();
    void PlayMeow();
    void PlayMusic(MusicType type);
    // One of the three home pieces at random.
    virtual void PlayHomeMusic();
    // After the music switch flipped: restarts or stops the music.
    void ChangeMusic();
    // 0..1 of each clip's own volume. The music's applies to the piece playing
    // at once; the effects' from the next sound.
    float MusicVolume() const { return musicVolume_; }
    void SetMusicVolume(float volume);
    float EffectsVolume() const { return effectsVolume_; }
    void SetEffectsVolume(float volume) { effectsVolume_ = std::clamp(volume, 0.0f, 1.0f); }
    // A free effect channel, or null when all maxAudio are busy.
    engine::EffectChannel* GetAudio();

    engine::MusicChannel musicAudio;
    // A deque: channels handed out stay where they are as it grows.
    std::deque<engine::EffectChannel> audioSources;
    int maxAudio;
    std::vector<ClipInfo> clipInfos;
    std::vector<MusicInfo> musicInfos;
    std::vector<ClipInfo> clicks;
    std::vector<ClipInfo> meows;

protected:
    // The scene starts running: home music.
    void Start() override { PlayHomeMusic(); }

private:
    bool SoundOn() const { return switches_.isSoundOn && switches_.isSoundOn(); }
    bool MusicOn() const { return switches_.isMusicOn && switches_.isMusicOn(); }
    void PlayOneOf(const std::vector<ClipInfo>& variants);
    void PlayEffect(engine::EffectChannel& channel, const ClipInfo& info);

    engine::AudioDevice& device_;
    Switches switches_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    // The playing piece's own volume, which the music volume scales.
    float pieceVolume_ = 1.0f;
};

}  // namespace catnook
