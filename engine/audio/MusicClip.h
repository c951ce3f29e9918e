#pragma once

#include <memory>

typedef struct _Mix_Music Mix_Music;

namespace engine {

// A music piece, streamed while it plays. An empty clip plays nothing.
class MusicClip {
public:
    MusicClip() = default;
    explicit MusicClip(std::shared_ptr<Mix_Music> music) : music_(std::move(music)) {}

    bool IsEmpty() const { return !music_; }
    Mix_Music* music() const { return music_.get(); }

private:
    std::shared_ptr<Mix_Music> music_;
};

}  // namespace engine
