/*
 * Lets the manager drive the scene through IGameScene without knowing the controllers behind it.
 * The component holds one plain pointer per system, and its methods forward to them.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/core/IGameScene.h"

namespace catnook {

// Forward declarations are enough because the class holds only pointers; the full types are needed
// where the methods are defined.
class BedroomController;
class CatController;
class FoodFloorController;
class GameController;
class GardenController;
class HumanController;
class LoungeController;
class Poolers;
class RooftopController;
class TimeController;
class UI;
class UIChooseCharacter;
class VisitorController;

// The game scene's systems as the manager drives them: every reference is
// set by the scene builder before the manager wakes.
class GameSceneSystems : public engine::Component, public IGameScene {
public:
    void StartInterface(AreaType areaType) override;
    void UncoverInterface() override;
    void StartControllers(PlayerMapData& loungeMap) override;
    void ShowCharacterChoice() override;
    void ShowHud() override;
    void SeatPeople() override;
    void StartLoop() override;
    void PutCats() override;
    OfflineProgress::Sources OfflineSources() const override;

    // Not owned. The methods use these pointers without a null test, so a system left unset breaks
    // the first call that reaches it.
    UI* ui = nullptr;
    Poolers* pool = nullptr;
    TimeController* timeController = nullptr;
    VisitorController* visitorController = nullptr;
    CatController* catController = nullptr;
    HumanController* humanController = nullptr;
    LoungeController* loungeController = nullptr;
    FoodFloorController* foodFloorController = nullptr;
    GardenController* gardenController = nullptr;
    BedroomController* bedroomController = nullptr;
    RooftopController* rooftopController = nullptr;
    GameController* gameController = nullptr;
    UIChooseCharacter* chooseCharacter = nullptr;
};

}  // namespace catnook
