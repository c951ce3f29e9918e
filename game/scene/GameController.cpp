/*
 * Drives the simulation once a second and turns taps on the house into clicks. The tick calls
 * whichever controllers are set and runs two slower countdowns. Taps are handled in LateUpdate,
 * where the last tapped item and marker are remembered so that a repeated tap can reach the object
 * underneath.
 */
#include "game/scene/GameController.h"

#include <string>

#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/areas/HintItem.h"
#include "game/areas/IClick.h"
#include "game/common/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/people/HumanController.h"
#include "game/pets/CatController.h"
#include "game/pets/FoodFloorController.h"
#include "game/pets/VisitorController.h"
#include "game/ui/UI.h"

namespace catnook {

namespace {
constexpr const char* kItemTag = "Item";
constexpr const char* kPlatformTag = "Platform";
}  // namespace

void GameController::OnStart() {
    Publish();
    // Stopping the old routine first keeps a second OnStart from leaving two ticks running, which
    // would double the speed of the countdowns.
    StopRoutine(tick_);
    tick_ = StartRoutine(Tick());
}

engine::Routine GameController::Tick() {
    // One wait, reused every second.
    const engine::WaitSeconds second{1.0f};
    for (;;) {
        co_await second;
        UpdateOneSecond();
    }
}

void GameController::UpdateOneSecond() {
    // Both countdowns are in ticks. People move every 600, about ten minutes; UpdateKhoO first
    // runs at tick 120 and then every 1800.
    --humanUpdateTime;
    --timeUpdateKhoO;
    if (visitorController) visitorController->UpdateVisitor();
    if (catController) {
        catController->UpdateWildCat();
        catController->UpdateCat();
    }
    if (foodFloorController) foodFloorController->UpdateFoodStatus();
    if (humanUpdateTime <= 0) {
        // Restarted even without a controller, so the countdown does not run on below zero.
        humanUpdateTime = kHumanUpdateTime;
        if (humanController) {
            humanController->UpdatePosition();
            // The people's move happens under a flash.
            if (humanController->isHasUpdate && ui) ui->PlayFlash();
        }
    }
    if (timeUpdateKhoO <= 0) {
        timeUpdateKhoO = kKhoOTime;
        if (catController) catController->UpdateKhoO();
    }
}

void GameController::LateUpdate() {
    const GameManager* game = GameManager::ins;
    if (!game || !game->isCanEdit || !input_.Pointer().released) return;
    // A tap on an interface control stays there.
    if (GetWorld().Canvas().SelectedObject()) return;
    HandleTap();
}

void GameController::PlayClick() {
    if (audioManager) audioManager->PlayAudio(ClipType::Click);
}

void GameController::HandleTap() {
    engine::World& world = GetWorld();
    const engine::Camera& camera = cam ? *cam : world.Camera();
    const std::vector<engine::Collider*> hits = world.QueryPoint(camera.ScreenToWorld(input_.Pointer().position));
    if (hits.empty()) return;
    // With nothing underneath, the object takes every tap, remembered or not.
    if (hits.size() == 1) {
        TapOne(*hits[0]);
        return;
    }
    engine::GameObject& top = hits[0]->Object();
    const int id0 = top.InstanceId();
    // Either memory counts as tapped before. With item A over item B, the first tap clicks A and
    // stores its id; the second and third go to B, because A's id is stored again each time.
    // Tapping some other item replaces it.
    if (id0 != lastItemId && id0 != lastPlatformId) {
        TapOne(*hits[0]);
        return;
    }
    // The top object was tapped last time: this tap reaches the one below it,
    // and the top one stays remembered so the next tap does too.
    engine::GameObject& below = hits[1]->Object();
    if (below.Tag() == kPlatformTag) {
        if (HintItem* hint = below.GetComponent<HintItem>()) {
            PlayClick();
            hint->SetVisual();
            lastPlatformId = id0;
        }
    } else if (top.Tag() == kItemTag) {
        if (IClick* click = below.GetComponent<IClick>()) {
            PlayClick();
            click->OnClick();
            lastItemId = id0;
        }
    }
}

// The id is stored only when the component was found and called, so an object that did not react
// is not passed over on the next tap.
void GameController::TapOne(engine::Collider& hit) {
    engine::GameObject& object = hit.Object();
    if (object.Tag() == kPlatformTag) {
        if (HintItem* hint = object.GetComponent<HintItem>()) {
            PlayClick();
            hint->SetVisual();
            lastPlatformId = object.InstanceId();
        }
    } else if (object.Tag() == kItemTag) {
        if (IClick* click = object.GetComponent<IClick>()) {
            PlayClick();
            click->OnClick();
            lastItemId = object.InstanceId();
        }
    }
}

}  // namespace catnook
