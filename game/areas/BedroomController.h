#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/SceneSingleton.h"
#include "game/areas/FloorPatternItem.h"
#include "game/areas/FurnitureAreaController.h"

namespace catnook {

class FloorPatternGenerate;

// The bedroom, bought with hearts: the furnished area with its own floor and
// wall patterns (the owned patterns are the whole house's) and its curtains
// in front. A move that unseats someone flashes the screen. Its slots are
// first built when the player opens it.
class BedroomController : public FurnitureAreaController<BedroomData>,
                          public engine::SceneSingleton<BedroomController> {
public:
    BedroomController();

    // Publishes ins with an empty slot list.
    void OnStart();

    void OnOpenMap() override;
    void OnCancelSelect(int index) override;
    void GeneratePattern() override;
    void OnChangeFloorWallOnEdit(int revoType, int index) override;
    void OnUnlockNewWallOrFloor(int type, int index) override;
    void OnPutMineFloorOrWall(int type, int index) override;
    void OnCancelPutFloorOrWall(int type) override;
    void OnPutFromMine(int renoType, int index) override;

    // The front layer: the curtains stand here, at their own place.
    engine::GameObject* mainContent = nullptr;
    FloorPatternGenerate* floor = nullptr;
    FloorPatternGenerate* wall = nullptr;
    // Each surface's own tile template.
    const Prefab floorPattern = FloorPatternItem::Template();
    const Prefab wallPattern = FloorPatternItem::Template();

    // The pane of the windows' pictures, local to the piece: the day's sky
    // shows through it.
    static constexpr engine::Rect kWindowPane{-1.04f, -1.06f, 2.08f, 2.04f};

protected:
    std::optional<FrontPlacement> FrontPlacementOf(BedroomItemType type) const override;
    // A window gets the view through its pane; any other piece hides the one
    // its pooled visual may still carry.
    void OnSpawned(const BedroomVisualData& data, int itemIndex, VisualItem& visual) override;
    void OnDisplacedLeaving(const BedroomItemInMap& occupant, int posId) override;
};

}  // namespace catnook
