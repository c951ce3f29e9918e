/*
 * Passes the manager's start-up calls on to the scene's controllers and interface through the
 * pointers held in GameSceneSystems. ShowHud also picks the area screen from the manager's current
 * area, and OfflineSources gathers what the offline update reads from the food floor, visitor and
 * cat controllers. No state is kept besides those pointers, which have to be set before the calls
 * that use them.
 */
#include "game/scene/GameSceneSystems.h"

#include "engine/scene/GameObject.h"
#include "game/areas/BedroomController.h"
#include "game/areas/GardenController.h"
#include "game/areas/LoungeController.h"
#include "game/areas/RooftopController.h"
#include "game/common/Poolers.h"
#include "game/core/GameManager.h"
#include "game/people/HumanController.h"
#include "game/people/UIChooseCharacter.h"
#include "game/pets/CatController.h"
#include "game/pets/FoodFloorController.h"
#include "game/pets/VisitorController.h"
#include "game/pets/CatFoodData.h"
#include "game/pets/WildCatInfo.h"
#include "game/scene/GameController.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "game/world/TimeController.h"

namespace catnook {

void GameSceneSystems::StartInterface(AreaType areaType) { ui->OnStart(areaType); }

void GameSceneSystems::UncoverInterface() { ui->FadeOnStart(); }

// Runs in the written order, the pool first and the area controllers last; only the lounge is
// handed a map, by reference.
void GameSceneSystems::StartControllers(PlayerMapData& loungeMap) {
    pool->OnStart();
    timeController->OnStart();
    visitorController->OnStart();
    catController->OnStart();
    humanController->OnStart();
    loungeController->OnStart(loungeMap);
    foodFloorController->OnStart();
    gardenController->OnStart();
    bedroomController->OnStart();
    rooftopController->OnStart();
}

void GameSceneSystems::ShowCharacterChoice() { chooseCharacter->OnShow(); }

void GameSceneSystems::ShowHud() {
    if (ui->general) ui->general->Object().SetActive(true);
    // The house opens on its area without a flash: that area's back button comes with the display.
    if (GameManager::ins) ui->ShowAreaScreen(GameManager::ins->areaType);
}

void GameSceneSystems::SeatPeople() {
    humanController->SetUp();
    humanController->UpdatePosition();
}

void GameSceneSystems::StartLoop() { gameController->OnStart(); }

void GameSceneSystems::PutCats() { catController->PutCat(); }

namespace {
// What the offline update reads of the strays the cat controller offers.
std::vector<OfflineProgress::WildCatChance> WildCatChances(const std::vector<WildCatInfo>& strays) {
    std::vector<OfflineProgress::WildCatChance> chances;
    // The item lists go in by position: lounge, garden, bedroom, rooftop. No strays gives an empty
    // list.
    for (const WildCatInfo& stray : strays)
        chances.push_back({stray.index, stray.probabilityExist, stray.loungeCondition.itemTypes,
                           stray.gardenCondition.itemTypes, stray.bedroomCondition.itemTypes,
                           stray.rooftopCondition.itemTypes});
    return chances;
}
}  // namespace

OfflineProgress::Sources GameSceneSystems::OfflineSources() const {
    OfflineProgress::Sources sources;
    // Full times are copied now, in data order; without food data the list stays empty.
    if (foodFloorController->foodData)
        for (const CatFoodInfo& food : foodFloorController->foodData->data) sources.foodFullTimes.push_back(food.fullTime);
    // Both callbacks ask their controller when called, not now. They hold the controller pointer
    // instead of this object, so the controllers must outlive the sources.
    sources.getNoHasInMap = [visitors = visitorController] { return visitors->GetNoHasInMap(); };
    sources.getNotHasWildCat = [cats = catController] { return WildCatChances(cats->GetNotHasWildCat()); };
    return sources;
}

}  // namespace catnook
