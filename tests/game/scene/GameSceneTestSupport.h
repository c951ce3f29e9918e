#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneInspector.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/storage/Json.h"
#include "engine/storage/Storage.h"
#include "game/save/RecordJson.h"
#include "game/save/SaveKeys.h"
#include "game/world/TimeController.h"
#include "support/GameSceneHarness.h"
#include "support/MoveIn.h"

namespace testing_support {

// Counts the areas' calls to set the time of day up: each opening of an
// area makes one (the tint loop's own are not counted). Once the scene is
// built it stands in TimeController::ins for the scene's own controller and
// hands every call on to it.
class TimeSetUpCounter {
public:
    explicit TimeSetUpCounter(GameSceneHarness& scene) {
        scene.afterBuild = [this] {
            catnook::TimeController& time = *catnook::TimeController::ins;
            time.GetWorld().CreateObject("TimeSetUpCounter")->AddComponent<Counting>(time, calls_);
        };
    }
    int Calls() const { return calls_; }

private:
    class Counting : public catnook::TimeController {
    public:
        Counting(catnook::TimeController& time, int& calls) : time_(time), calls_(calls) { Publish(); }
        using TimeController::SetUp;
        void SetUp() override {
            ++calls_;
            time_.SetUp();
        }

    private:
        catnook::TimeController& time_;
        int& calls_;
    };

    int calls_ = 0;
};

// A player who chose the characters before: the scene starts on the house.
inline catnook::GameManager& StartWithCharacters(GameSceneHarness& scene) {
    engine::Storage& storage = scene.storage();
    storage.SetInt(catnook::SaveKeys::IsConfigCharacter, 1);
    storage.SetString(catnook::SaveKeys::PlayerCharacter,
                      engine::DumpJson(engine::Json(MovedInCharacters())));
    return scene.Start();
}

// A new player through the first run: the characters chosen on the choice
// screen, the house furnished with the starting pieces and open on the lounge.
inline catnook::GameManager& StartFurnished(GameSceneHarness& scene) {
    catnook::GameManager& game = scene.Start();
    scene.harness().Advance(0.5);
    MoveIn(scene.harness());
    scene.harness().Advance(1.0);
    return game;
}

// `seconds` frames of one second each: one tick a frame.
inline void Seconds(GameSceneHarness& scene, int seconds) {
    for (int i = 0; i < seconds; ++i) scene.harness().GetApp().StepFrame(1.0f);
}

// A tap where a player would touch this control (its centre) or this
// object of the house (the centre of its collider). A control or an object
// that a tap there would not reach (covered by the interface) fails the test
// instead.
inline void TapOn(GameSceneHarness& scene, const engine::GameObject& object) {
    engine::World& world = scene.harness().GetWorld();
    const engine::SceneInspector inspector(world);
    if (object.IsUi()) {
        const auto rect = inspector.ScreenRect(object);
        ASSERT_TRUE(rect) << object.Name() << " has no place on screen";
        ASSERT_TRUE(inspector.IsTapReachable(object)) << object.Name() << " cannot be tapped";
        scene.harness().Do().TapScreen(rect->Center());
        return;
    }
    const auto centre = inspector.ColliderWorldCenter(object);
    ASSERT_TRUE(centre) << object.Name() << " has no collider to tap";
    ASSERT_EQ(world.Canvas().ControlAt(world.Camera().WorldToScreen(*centre)), nullptr)
        << object.Name() << " is under the interface";
    scene.harness().TapWorld(*centre);
}

// The first visit to the garden, the bedroom or the rooftop shows its help
// a second after the area opens (shortly after a one-second travel): it is
// skipped, as a player in a hurry would.
inline void SkipAreaHelp(GameSceneHarness& scene) {
    scene.harness().Advance(0.3);
    ASSERT_NE(scene.harness().Find("dialogTutorial"), nullptr) << "no help to skip";
    scene.harness().Tap("skipBtn");
    scene.harness().Advance(0.1);
}

// The save as the next start reads it: the game saves (a pause does), then a
// second manager loads it with the game's own loader. The running scene
// keeps its manager published.
inline std::unique_ptr<catnook::GameManager> SavedGame(GameSceneHarness& scene) {
    catnook::GameManager& running = scene.game();
    scene.harness().GetApp().GetLifecycle().Pause();
    scene.harness().GetApp().GetLifecycle().Resume();
    auto saved = std::make_unique<catnook::GameManager>(scene.storage(), running.settings());
    saved->LoadDataOffline();
    catnook::GameManager::ins = &running;
    return saved;
}

}  // namespace testing_support
