#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundClip.h"

namespace engine {

// One effect channel of the mixer.
class EffectChannel {
public:
    // Channel number `index` of the device, made if it does not exist yet.
    EffectChannel(AudioDevice& device, int index);

    int index() const { return index_; }
    // Plays the clip once; volume 0..1.
    void Play(const SoundClip& clip, float volume);
    bool IsPlaying() const;
    // What the mixer plays this channel at, 0..1; 0 while the device is closed.
    float Volume() const;

private:
    AudioDevice& device_;
    int index_;
};

}  // namespace engine
