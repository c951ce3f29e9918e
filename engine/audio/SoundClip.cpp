/*
 * Decodes a sound at the first request for it and keeps the outcome in a State that copies of the
 * clip share.
 */
#include "engine/audio/SoundClip.h"

#include <SDL_mixer.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

struct SoundClip::State {
    std::filesystem::path file;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, Mix_FreeChunk};
    bool decoded = false;
};

SoundClip::SoundClip(std::filesystem::path file) : state_(std::make_shared<State>()) {
    state_->file = std::move(file);
}

Mix_Chunk* SoundClip::chunk() const {
    if (!state_) return nullptr;
    if (!state_->decoded) {
        // Set before the load, so a file that fails is tried and logged once and later calls just
        // return nullptr.
        state_->decoded = true;
        state_->chunk.reset(Mix_LoadWAV(state_->file.c_str()));
        if (!state_->chunk) Log::Error("Cannot read the sound " + state_->file.string() + ": " + Mix_GetError());
    }
    return state_->chunk.get();
}

}  // namespace engine
