/*
 * Runs the real game scene and checks how the house moves between its areas: through
 * SetController, the interface and its back buttons, and after a restart. The manager's current
 * controller, areaType, isCanEdit and the areas' active objects have to change together, and a
 * refused value must leave them alone. The last test covers the manager's end-of-frame callbacks.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/areas/BedroomController.h"
#include "game/areas/GardenController.h"
#include "game/areas/LoungeController.h"
#include "game/areas/RooftopController.h"
#include "game/scene/GameController.h"
#include "game/pets/CatController.h"
#include "game/pets/FoodFloorController.h"
#include "game/ui/UI.h"
#include "game/world/TimeController.h"
#include "GameSceneTestSupport.h"

namespace {

using catnook::AreaType;
using catnook::GameManager;
using testing_support::GameSceneHarness;
using testing_support::Systems;

TEST(GameSceneAreas, SetControllerShowsOneAreaAndSetsWhetherTapsReachTheHouse) {
    GameSceneHarness scene;
    const testing_support::TimeSetUpCounter timeSetUps(scene);
    GameManager& g = testing_support::StartWithCharacters(scene);
    // Each row differs from the one before it, so every step is a real change of area; the lounge
    // comes last.
    const std::pair<AreaType, bool> table[] = {
        // The rooftop takes taps only for a name board, and none stands yet.
        {AreaType::FoodFloor, true}, {AreaType::Garden, false}, {AreaType::Rooftop, false},
        {AreaType::Bedroom, false},  {AreaType::Main, false},
    };
    const std::vector<catnook::IController*> areas = {g.loungeController, g.foodFloorController,
                                                      g.gardenController, g.rooftopController, g.bedroomController};
    // Finds an area's scene object by comparing controller pointers; whatever matches none of the
    // first four is taken as the rooftop.
    const auto object = [&g](catnook::IController* area) -> engine::GameObject& {
        if (area == g.loungeController) return Systems(g).loungeController->Object();
        if (area == g.foodFloorController) return Systems(g).foodFloorController->Object();
        if (area == g.gardenController) return Systems(g).gardenController->Object();
        if (area == g.bedroomController) return Systems(g).bedroomController->Object();
        return Systems(g).rooftopController->Object();
    };
    // The built areas set the time of day up each time they open.
    const auto opened = [&timeSetUps](catnook::IController*) { return timeSetUps.Calls(); };
    for (const auto& [area, canEdit] : table) {
        SCOPED_TRACE(static_cast<int>(area));
        catnook::IController* expected = nullptr;
        for (auto* a : areas)
            if (a->GetAreaType() == area) expected = a;
        const int before = opened(expected);
        // Start from the opposite value, so the check passes only if SetController writes the flag
        // itself.
        g.isCanEdit = !canEdit;

        g.SetController(area);
        EXPECT_EQ(g.isCanEdit, canEdit);
        EXPECT_EQ(g.areaType, area);
        EXPECT_EQ(g.GetController(), expected);
        EXPECT_EQ(opened(expected), before + 1);
        for (auto* a : areas) EXPECT_EQ(object(a).ActiveSelf(), a == expected) << object(a).Name();
    }
}

TEST(GameSceneAreas, TheHouseOpensAgainWithTheLoungesBackButton) {
    GameSceneHarness scene;
    testing_support::StartFurnished(scene);
    // The second start has to come from what the first run kept, not from objects still in memory.
    scene.Quit();
    GameManager& g = scene.Start();
    scene.harness().Advance(1.0);
    ASSERT_EQ(g.areaType, AreaType::Main);
    const catnook::UI& ui = *Systems(g).ui;
    for (int i = 0; i < catnook::kAreaTypeCount; ++i) {
        // An area may have no screen of its own; its null entry is skipped.
        if (const engine::GameObject* screen = ui.areaScreens[static_cast<size_t>(i)]) {
            EXPECT_EQ(screen->ActiveSelf(), i == static_cast<int>(AreaType::Main)) << screen->Name();
        }
    }
    scene.harness().Tap("backBtn");
    // The switch happens behind the flash, so wait for its full length and a little more.
    scene.harness().Advance(ui.timeFlash + 0.5);
    EXPECT_EQ(g.areaType, AreaType::FoodFloor) << "the lounge's back button goes to the food floor";
}

TEST(GameSceneAreas, OpeningAnAreaSeatsTheCatsAtOnce) {
    GameSceneHarness scene;
    GameManager& g = testing_support::StartWithCharacters(scene);
    scene.harness().Frames(1);
    // The cat goes straight into the player's data, so no figure exists until something seats it;
    // the next check makes sure of that.
    g.PlayerUnlockCat().push_back({0, 100000, catnook::PlayerCatState::Full, 0, 0, {}, false});
    ASSERT_EQ(catnook::CatController::ins->FindFigure(0), nullptr);
    g.SetController(AreaType::Main);
    EXPECT_NE(catnook::CatController::ins->FindFigure(0), nullptr) << "the lounge told the cats to take their seats";
}

TEST(GameSceneAreas, AValueOutsideTheAreasIsRefusedNamingAreaType) {
    GameSceneHarness scene;
    GameManager& g = testing_support::StartWithCharacters(scene);
    // With five areas numbered from 0, -1 lies just below the range, 5 just past it and 99 far
    // outside.
    for (int bad : {-1, 5, 99}) {
        try {
            g.SetController(static_cast<AreaType>(bad));
            ADD_FAILURE() << bad << " was taken";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "areaType");
        }
        // The refusal must come before anything changes: the lounge is still current and still
        // shown.
        EXPECT_EQ(g.GetController(), g.loungeController);
        EXPECT_EQ(g.areaType, AreaType::Main);
        EXPECT_TRUE(Systems(g).loungeController->Object().ActiveSelf());
    }
}

TEST(GameSceneAreas, TheInterfaceSwitchesAreasThroughTheManager) {
    GameSceneHarness scene;
    GameManager& g = testing_support::StartWithCharacters(scene);
    Systems(g).ui->Open(AreaType::FoodFloor);
    // Open switches at once, with no frame in between, while the back button below needs time to
    // pass.
    EXPECT_EQ(g.GetController(), g.foodFloorController);
    scene.harness().Advance(0.5);
    scene.harness().Tap("backBtn");  // the food floor's way home, behind the flash
    scene.harness().Advance(1.0);
    EXPECT_EQ(g.GetController(), g.loungeController);
    EXPECT_FALSE(g.isCanEdit);
}

TEST(GameSceneAreas, WaitForEndOfFrameRunsOnceAtTheEndOfThisFrame) {
    GameSceneHarness scene;
    GameManager& g = testing_support::StartWithCharacters(scene);
    int runs = 0;
    g.WaitForEndOfFrame([&runs] { ++runs; });
    g.WaitForEndOfFrame(nullptr);  // nothing to run
    // Registering must not run the callback on the spot.
    EXPECT_EQ(runs, 0);
    scene.harness().Frames(1);
    EXPECT_EQ(runs, 1);
    // Two more frames show that the callback was dropped after its single run.
    scene.harness().Frames(2);
    EXPECT_EQ(runs, 1);
}

}  // namespace
