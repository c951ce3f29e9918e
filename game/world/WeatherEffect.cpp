#include "game/world/WeatherEffect.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace catnook {

namespace {
// Into [0, length): particles leave at one edge and come back at the other.
float Wrap(float value, float length) {
    if (length <= 0) return 0;
    const float r = std::fmod(value, length);
    return r < 0 ? r + length : r;
}
}  // namespace

WeatherEffect::Settings WeatherEffect::Snow(engine::Rect area, int sortingOrder) {
    return {"weather/snowflake", 70, {0.15f, -0.55f}, 0.25f, area, 0.45f, 1.0f, sortingOrder};
}

WeatherEffect::Settings WeatherEffect::Rain(engine::Rect area, int sortingOrder) {
    return {"weather/raindrop", 110, {-1.2f, -7.5f}, 0.0f, area, 0.7f, 1.0f, sortingOrder};
}

float WeatherEffect::Scatter(int index, int salt) const {
    // Steps by irrational fractions spread evenly over [0, 1) whatever the
    // count; a different one for each use, so positions, sizes and phases
    // do not line up with each other.
    static constexpr float kSteps[] = {0.6180339887f, 0.7548776662f, 0.5698402910f, 0.4142135624f, 0.3247179572f};
    const float step = 0.5f + kSteps[salt % 5] * static_cast<float>(index + 1);
    return step - std::floor(step);
}

void WeatherEffect::Awake() {
    const Settings& s = settings_;
    for (int i = 0; i < s.count; ++i) {
        engine::GameObject* p = GetWorld().CreateObject(s.sprite, &Object());
        p->AddComponent<engine::SpriteRenderer>()->SetSprite(s.sprite);
        p->SetSortingOrder(s.sortingOrder);
        const float scale = s.minScale + (s.maxScale - s.minScale) * Scatter(i, 3);
        p->SetLocalScale({scale, scale});
        particles_.push_back(p);
        // Smaller flakes are farther away: they fall slower.
        const float depth = s.maxScale > 0 ? scale / s.maxScale : 1;
        state_.push_back({{s.area.x + s.area.w * Scatter(i, 1), s.area.y + s.area.h * Scatter(i, 2)},
                          6.2831853f * Scatter(i, 4), 0.6f + 0.4f * depth});
    }
    Update();
}

void WeatherEffect::Update() {
    time_ += GetWorld().Time().DeltaTime();
    const Settings& s = settings_;
    for (size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = state_[i];
        const float sway = s.sway * std::sin(p.phase + time_ * 1.3f);
        const float x = p.start.x - s.area.x + s.velocity.x * p.speed * time_ + sway;
        const float y = p.start.y - s.area.y + s.velocity.y * p.speed * time_;
        particles_[i]->SetLocalPosition({s.area.x + Wrap(x, s.area.w), s.area.y + Wrap(y, s.area.h)});
    }
}

}  // namespace catnook
