#pragma once

#include "game/common/Enums.h"
#include "game/save/OfflineProgress.h"
#include "game/save/PlayerAreaMap.h"

namespace catnook {

// What the game manager drives in the scene it is the centre of: the systems
// above core (the interface, the controllers, the people, the tick) that it
// starts at fixed moments of the scene's start. The scene builder implements
// it and sets it as `GameManager::scene`; without a scene the manager is the
// player state alone.
class IGameScene {
public:
    virtual ~IGameScene() = default;

    // UI.OnStart: publish the interface, covered in white while the save loads.
    virtual void StartInterface(AreaType areaType) = 0;
    // UI.FadeOnStart: the save is ready, the house is uncovered.
    virtual void UncoverInterface() = 0;
    // OnStart of, in this order: the pools, day and night, the visitors, the
    // cats, the people, the lounge (on the saved lounge map), the food floor,
    // the garden, the bedroom and the rooftop.
    virtual void StartControllers(PlayerMapData& loungeMap) = 0;
    // The first-run character choice (UIChooseCharacter.OnShow).
    virtual void ShowCharacterChoice() = 0;
    // The heads-up display shows.
    virtual void ShowHud() = 0;
    // The two people take the chosen characters and sit down
    // (HumanController.SetUp, then UpdatePosition).
    virtual void SeatPeople() = 0;
    // GameController.OnStart: the tick and the taps.
    virtual void StartLoop() = 0;
    // CatController.PutCat: every cat of the current area takes its place.
    virtual void PutCats() = 0;
    // What the offline update reads from the controllers.
    virtual OfflineProgress::Sources OfflineSources() const = 0;
};

}  // namespace catnook
