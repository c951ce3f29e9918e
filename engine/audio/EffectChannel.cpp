/*
 * Plays sound clips on one numbered mixer channel, doing nothing while the device is closed.
 */
#include "engine/audio/EffectChannel.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace engine {

EffectChannel::EffectChannel(AudioDevice& device, int index) : device_(device), index_(index) {
    // Channels count from 0, so index 3 needs four of them.
    device_.ReserveEffectChannels(index + 1);
}

void EffectChannel::Play(const SoundClip& clip, float volume) {
    if (!device_.IsOpen()) return;
    Mix_Chunk* chunk = clip.chunk();
    if (!chunk) return;
    // A volume of 0.5 becomes 64 of the mixer's 128; values outside 0 to 1 are clamped first.
    Mix_Volume(index_, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    Mix_PlayChannel(index_, chunk, 0);
}

bool EffectChannel::IsPlaying() const { return device_.IsOpen() && Mix_Playing(index_) != 0; }

float EffectChannel::Volume() const {
    // Passing -1 reads the volume without changing it.
    return device_.IsOpen() ? static_cast<float>(Mix_Volume(index_, -1)) / MIX_MAX_VOLUME : 0.0f;
}

}  // namespace engine
