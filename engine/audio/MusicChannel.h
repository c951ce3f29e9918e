#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MusicClip.h"

namespace engine {

// The one music channel: a clip that loops until stopped.
class MusicChannel {
public:
    explicit MusicChannel(AudioDevice& device) : device_(device) {}

    void SetClip(const MusicClip& clip) { clip_ = clip; }
    void SetVolume(float volume);
    // What the mixer plays music at, 0..1; 0 while the device is closed.
    float Volume() const;
    // From the beginning of the clip.
    void Play();
    void Stop();
    bool IsPlaying() const;
    const MusicClip& clip() const { return clip_; }

private:
    AudioDevice& device_;
    MusicClip clip_;
    float volume_ = 1.0f;
};

}  // namespace engine
