/*
 * Passes music volume, looping playback and stop requests on to SDL_mixer's single music stream,
 * and while the device is closed does no more than remember the volume.
 */
#include "engine/audio/MusicChannel.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace engine {

void MusicChannel::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_.IsOpen()) Mix_VolumeMusic(static_cast<int>(volume_ * MIX_MAX_VOLUME));
}

void MusicChannel::Play() {
    if (!device_.IsOpen()) return;
    if (clip_.IsEmpty()) {
        Mix_HaltMusic();
        return;
    }
    // Applied again here because a SetVolume made while the device was closed only stored the
    // value.
    Mix_VolumeMusic(static_cast<int>(volume_ * MIX_MAX_VOLUME));
    Mix_PlayMusic(clip_.music(), -1);
}

void MusicChannel::Stop() {
    if (device_.IsOpen()) Mix_HaltMusic();
}

float MusicChannel::Volume() const {
    return device_.IsOpen() ? static_cast<float>(Mix_VolumeMusic(-1)) / MIX_MAX_VOLUME : 0.0f;
}

bool MusicChannel::IsPlaying() const { return device_.IsOpen() && Mix_PlayingMusic() != 0; }

}  // namespace engine
