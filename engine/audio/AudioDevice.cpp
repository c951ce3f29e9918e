#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No sound: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("No sound: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(0);
    open_ = true;
}

AudioDevice::~AudioDevice() {
    if (!open_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<SoundClip> AudioDevice::LoadSound(const std::filesystem::path& file) const {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    if (!open_) return SoundClip();
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        Log::Error("Cannot read the sound " + file.string() + ": " + Mix_GetError());
        return std::nullopt;
    }
    return SoundClip(std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk));
}

std::optional<MusicClip> AudioDevice::LoadMusic(const std::filesystem::path& file) const {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    if (!open_) return MusicClip();
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music) {
        Log::Error("Cannot read the music " + file.string() + ": " + Mix_GetError());
        return std::nullopt;
    }
    return MusicClip(std::shared_ptr<Mix_Music>(music, Mix_FreeMusic));
}

void AudioDevice::ReserveEffectChannels(int count) {
    if (!open_ || count <= channels_) return;
    channels_ = Mix_AllocateChannels(count);
}

}  // namespace engine
