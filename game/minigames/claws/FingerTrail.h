#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace catnook {

// The sparkles left behind the finger while it swipes: a dot every little
// way along the path, each shrinking and fading out. The dots are a fixed
// ring of objects under this one, made when it wakes.
class FingerTrail : public engine::Behaviour {
public:
    static constexpr int kDots = 16;
    static constexpr float kLife = 0.3f;
    // World units between two dots.
    static constexpr float kSpacing = 0.12f;

    // Set in the scene.
    engine::SpriteId dot = engine::kNoSprite;
    int sortingOrder = 0;

    // Starts a trail at `at` / carries it on to `at` / lets the last dots fade.
    void Play(engine::Vec2 at);
    void MoveTo(engine::Vec2 at);
    void Stop() { playing_ = false; }
    // No dots at all.
    void Clear();
    bool IsPlaying() const { return playing_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Drop(engine::Vec2 at);

    struct Dot {
        engine::SpriteRenderer* renderer;
        float age;
    };
    std::vector<Dot> dots_;
    size_t next_ = 0;
    engine::Vec2 last_;
    bool playing_ = false;
};

}  // namespace catnook
