#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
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
// on the house to the tapped furniture, bowl or hint marker.
class GameController : public engine::Behaviour {
public:
    static constexpr int kHumanUpdateTime = 600;
    static constexpr int kFirstKhoOTime = 120;
    static constexpr int kKhoOTime = 1800;

    static GameController* ins;
    // Taps on the house are handled only while set (per area, and by the edit mode).
    static bool isCanEdit;

    explicit GameController(const engine::Input& input) : input_(input) {}
    ~GameController() override;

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
