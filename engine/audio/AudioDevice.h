#pragma once

#include <filesystem>
#include <optional>

#include "engine/audio/MusicClip.h"
#include "engine/audio/SoundClip.h"

namespace engine {

// The sound output. When no device opens (no sound card, no driver) the
// game goes on silently: clips load empty and channels never play.
// One at a time per process.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return open_; }

    // Nothing when the file is missing or not a sound; an empty clip while
    // the device is closed. A sound is decoded when it first plays.
    std::optional<SoundClip> LoadSound(const std::filesystem::path& file) const;
    std::optional<MusicClip> LoadMusic(const std::filesystem::path& file) const;

    // Makes room for at least `count` effect channels.
    void ReserveEffectChannels(int count);

private:
    bool open_ = false;
    int channels_ = 0;
};

}  // namespace engine
