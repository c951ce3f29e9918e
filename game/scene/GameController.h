#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineRunner.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace catnook {

class AudioManager;
class CatController;
class FoodFloorController;
class HumanController;
class UI;
class VisitorController;

// The simulation tick, once a second, and the tap handler that hands a tap
// on the house to the tapped furniture, bowl or hint marker. Taps count
// only while the manager's isCanEdit is set.
class GameController : public engine::Behaviour, public engine::SceneSingleton<GameController> {
public:
    static constexpr int kHumanUpdateTime = 600;
    static constexpr int kFirstKhoOTime = 120;
    static constexpr int kKhoOTime = 1800;

    explicit GameController(const engine::Input& input) : input_(input) {}

    // Publishes ins and starts the tick (again from its first second when it ran).
    void OnStart();

    engine::Camera* cam = nullptr;
    int lastItemId = 0;
    int lastPlatformId = 0;
    int humanUpdateTime = kHumanUpdateTime;
    int timeUpdateKhoO = kFirstKhoOTime;

    // What the tick and the taps reach; set in the scene.
    VisitorController* visitorController = nullptr;
    CatController* catController = nullptr;
    FoodFloorController* foodFloorController = nullptr;
    HumanController* humanController = nullptr;
    AudioManager* audioManager = nullptr;
    UI* ui = nullptr;

protected:
    // After every other behaviour, and always after the interface saw the pointer.
    void LateUpdate() override;

private:
    engine::Routine Tick();
    void UpdateOneSecond();
    void HandleTap();
    // The one-hit rule: a marker gets SetVisual, an item OnClick.
    void TapOne(engine::Collider& hit);
    void PlayClick();

    const engine::Input& input_;
    engine::RoutineHandle tick_;
};

}  // namespace catnook
