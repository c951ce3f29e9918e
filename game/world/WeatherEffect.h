#pragma once

#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

namespace catnook {

// Falling snow or rain over an area: a fixed set of particle sprites under
// this object that fall through `area` and come back in at its top. It runs
// only while its object is shown, so the areas switch it with their weather.
class WeatherEffect : public engine::Behaviour {
public:
    struct Settings {
        std::string sprite;
        int count = 0;
        engine::Vec2 velocity;  // units a second
        float sway = 0;         // sideways drift, units either side
        engine::Rect area;      // local units the particles fall through
        float minScale = 1, maxScale = 1;
        int sortingOrder = 0;
    };

    // Soft flakes drifting down; a slanted shower of drops.
    static Settings Snow(engine::Rect area, int sortingOrder);
    static Settings Rain(engine::Rect area, int sortingOrder);

    explicit WeatherEffect(Settings settings) : settings_(std::move(settings)) {}

    const Settings& settings() const { return settings_; }
    const std::vector<engine::GameObject*>& Particles() const { return particles_; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Particle {
        engine::Vec2 start;  // where it came in
        float phase = 0;     // of the sway
        float speed = 1;     // times the effect's velocity
    };
    // A fixed, even scatter: the same pattern every time, and no draw on the
    // game's random source.
    float Scatter(int index, int salt) const;

    Settings settings_;
    std::vector<engine::GameObject*> particles_;
    std::vector<Particle> state_;
    float time_ = 0;
};

}  // namespace catnook
