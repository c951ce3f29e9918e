#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"
#include "game/core/VisitorPosition.h"
#include "game/core/VisitorPositionInMap.h"
#include "game/common/Enums.h"
#include "game/pets/MovePathData.h"
#include "game/pets/PutCatPosition.h"
#include "game/pets/VisitorData.h"
#include "game/pets/VisitorInPorch.h"
#include "game/save/PlayerVisitorInfo.h"

namespace engine {
class GameObject;
}

namespace catnook {

class IController;
class Prefab;
class VisitorItem;

// The animal visitors: it decides who comes to newly placed furniture and
// to a filled bowl, seats their figures in the areas, ages every visitor
// once a second and sends them home after their stay. The game manager's
// PlayerVisitorData is the truth; figures are pooled and rebuilt from it at
// every re-placement. Published in `ins`.
class VisitorController : public engine::Behaviour, public engine::SceneSingleton<VisitorController> {
public:
    // An area visitors may come to: its controller, and the visitor places
    // of an item type, by variant (null for a type with none).
    struct VisitorArea {
        IController* controller = nullptr;
        std::function<const std::vector<VisitorPosition>*(int itemType)> seats;
    };

    static constexpr double kFlashThrottleSeconds = 20.0;
    // The chance that a filled bowl brings a mouse.
    static constexpr float kMouseChance = 0.4f;
    // The chance that the monkey, done walking, climbs onto furniture.
    static constexpr float kMonkeyStaysChance = 0.6f;

    // Publishes ins.
    void OnStart();

    // Re-places every visitor figure from the records.
    void PutVisitor();
    // One figure on a seat of the area `areaType`.
    void SpawnVisitor(const VisitorPositionInMap& seat, VisitorType type, AreaType areaType, bool isCanGetLove);
    // One second of every visitor's stay; those whose time is up leave.
    void UpdateVisitor();
    bool CheckHasVisitor(VisitorType type) const;

    // A visitor may come to the item (itemType, itemIndex) just placed in
    // `area`, whose type offers `states` (by variant). isHasShow: one came.
    void CheckSpawnVisitor(IController& area, int itemType, int itemIndex, const std::vector<VisitorPosition>& states,
                           bool& isHasShow);
    // The same for an item of that area: the lounge and the bedroom only
    // once the garden is open, the garden always, the rooftop never.
    void CheckSpawnVisitorLounge(int itemType, int itemIndex, bool& isHasShow);
    void CheckSpawnVisitorGarden(int itemType, int itemIndex, bool& isHasShow);
    void CheckSpawnVisitorBedroom(int itemType, int itemIndex, bool& isHasShow);
    void CheckSpawnVisitorRooftop(int itemType, int itemIndex, bool& isHasShow);
    // The shop's entry: the area's CheckSpawnVisitor*, answering isHasShow.
    bool CheckSpawnVisitor(AreaType area, int itemType, int itemIndex);

    // For the time the game was closed: every kind not in the house, each
    // kept with its probabilityAppear, in VisitorType order.
    std::vector<VisitorType> GetNoHasInMap() const;

    // Food went into a bowl: a mouse may come to eat, or one on furniture
    // climbs down to walk to it. Virtual so that a test can see the food
    // popup call it.
    virtual void OnPutFood();

    // A tap on a figure: its sound and the reward window.
    void OnClickVisitor(VisitorItem& item);

    // The figure showing a visitor of this type, or null (visible figures first).
    VisitorItem* FindFigure(VisitorType type) const;

    std::vector<PutCatPosition> visitorPositions;
    // Set in the scene.
    const Prefab* visitorGo = nullptr;
    const VisitorData* visitorData = nullptr;
    const VisitorInPorch* visitorInPorch = nullptr;
    const MovePathData* pathData = nullptr;
    // By AreaType: the areas visitors come to (the lounge, food floor, garden, bedroom).
    std::array<VisitorArea, kAreaTypeCount> areas{};
    // Where walkers walk: the lounge's porch and the food floor.
    engine::GameObject* loungeParent = nullptr;
    engine::GameObject* foodFloorParent = nullptr;
    double timeOnShowFlash = -100.0;

private:
    void PutOnItem(const PlayerVisitorInfo& visitor);
    void PutWalker(const PlayerVisitorInfo& visitor);
    void OnWalkEnd(VisitorType type, VisitorItem& item);
    void AddRecord(VisitorType type, AreaType areaType, int itemType, int itemIndex, bool isCanGetLove);
    // Takes a seat on `area` for `state`'s visitor and records it; false when the area has none.
    bool Arrive(IController& area, int itemType, int itemIndex, const VisitorStatePosition& state);
    bool IsGardenUnlocked() const;
    bool IsOnScreen(AreaType areaType) const;
    VisitorItem* Spawn(engine::GameObject* parent);
    void Flash();
};

}  // namespace catnook
