#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/areas/AreaContent.h"
#include "game/areas/AreaContentLoader.h"
#include "game/common/Poolers.h"
#include "game/core/GameManager.h"
#include "game/pets/FoodFloorController.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/InterfaceFixture.h"

namespace testing_support {

// The interface and a new player's food floor built from the real content,
// the current area, with its own edit bar whose handler lists and flags are
// kept here.
class FoodFloorFixture : public InterfaceFixture {
protected:
    FoodFloorFixture() {
        game.game().InitData();
        engine::World& world = harness.GetWorld();
        world.CreateObject("Poolers")->AddComponent<catnook::Poolers>()->OnStart();
        floor = world.CreateObject("FoodFloor")->AddComponent<catnook::FoodFloorController>();
        floor->SetUp(floorContent, bowlKinds, foods);
        floor->OnStart();
        house = floor;
        UseHouse();
    }
    catnook::UIEditMode* MakeEditBar() {
        engine::World& world = harness.GetWorld();
        auto* bar = world.CreateObject("UIEditMode")->AddComponent<catnook::UIEditMode>();
        bar->OnStart();
        bar->hasMoveMine = world.CreateObject("hasMoveMine");
        bar->hasMoveMine->SetActive(false);
        return bar;
    }

    catnook::FoodInMapItem& Saved(int slot) { return game.game().FoodFloor().items[static_cast<size_t>(slot)]; }
    catnook::BowlInMap& Live(int slot) { return *floor->GetBowl(slot); }

    static void Run(std::vector<std::function<void()>>& handlers) {
        for (auto& h : handlers) h();
        handlers.clear();
    }
    // Buys bowl kind `kind` in the shop and confirms it on `slot`.
    void PlaceFromShop(int kind, int slot) {
        isOnEditMode = isEditFromShop = true;
        floor->OnSelectItemFromShop(-1, kind);
        floor->SetVisualItemFromShop(slot);
        Run(onPutComplete);
        onPutCancel.clear();
        isOnEditMode = isEditFromShop = false;
    }

    catnook::FoodFloorContent floorContent =
        catnook::ReadFoodFloorContent(catnook::ContentReader(ContentDir(), "areas/foodfloor.json", References()));
    catnook::CatBowlData bowlKinds =
        catnook::ReadCatBowlData(catnook::ContentReader(ContentDir(), "pets/bowls.json", References()));
    catnook::FoodFloorController* floor = nullptr;
    catnook::UIEditMode* editMode = MakeEditBar();
    // The edit bar's own state, as the areas see it.
    bool& isOnEditMode = editMode->isOnEditMode;
    bool& isEditFromShop = editMode->isEditFromShop;
    std::vector<std::function<void()>>& onPutComplete = editMode->onPutComplete;
    std::vector<std::function<void()>>& onPutCancel = editMode->onPutCancel;
};

}  // namespace testing_support
