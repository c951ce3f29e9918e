#pragma once

#include <filesystem>
#include <memory>

struct Mix_Chunk;

namespace engine {

// A sound effect, decoded into memory the first time it plays: a game loads
// dozens at start and plays few of them soon. Copies share the one decoding.
// An empty clip, or one whose file turns out not to decode, plays nothing.
class SoundClip {
public:
    SoundClip() = default;
    explicit SoundClip(std::filesystem::path file);

    bool IsEmpty() const { return !state_; }
    // The decoded sound; nullptr when empty or when the file does not decode
    // (logged the first time).
    Mix_Chunk* chunk() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace engine
