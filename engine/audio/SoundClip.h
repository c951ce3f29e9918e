#pragma once

#include <memory>

struct Mix_Chunk;

namespace engine {

// A sound effect decoded into memory. An empty clip plays nothing.
class SoundClip {
public:
    SoundClip() = default;
    explicit SoundClip(std::shared_ptr<Mix_Chunk> chunk) : chunk_(std::move(chunk)) {}

    bool IsEmpty() const { return !chunk_; }
    Mix_Chunk* chunk() const { return chunk_.get(); }

private:
    std::shared_ptr<Mix_Chunk> chunk_;
};

}  // namespace engine
