#pragma once

#include <array>

#include "engine/scene/SceneSingleton.h"
#include "game/areas/FloorPatternItem.h"
#include "game/areas/FurnitureAreaController.h"

namespace catnook {

class FloorPatternGenerate;

// The lounge, the starting area: the furnished area whose slots are built at
// start, with its own rules: the door and the door mat in front, two special
// positions with their own clearing rule, floor and wall patterns, and the
// television with its once-only heart reward. Lives on the lounge's root object.
class LoungeController : public FurnitureAreaController<MainHomeData>, public engine::SceneSingleton<LoungeController> {
public:
    // The door and the door mat stand in front, under mainContent, this much lower.
    static constexpr float kFrontItemDrop = 0.6f;
    static bool IsFrontItem(LoungeItemType type);
    // The television's heart floats this far above it.
    static constexpr float kTvLoveHeight = 0.8f;
    // Placing at one of these clears only slot 3 and fireplaces (and, from
    // the shop, wall TV shelves) of the type's first position.
    static constexpr int kSpecialPosA = 2;
    static constexpr int kSpecialPosB = 3;
    static constexpr int kSlotCleared = 3;

    LoungeController();
    ~LoungeController() override;

    // Publishes ins, builds the slots from the saved map and follows the
    // people's moves with the television.
    void OnStart(PlayerMapData& savedMap);

    // --- IController, where the lounge has its own rules
    void OnMoveMineObject(int index) override;
    void OnOpenMap() override;
    void GeneratePattern() override;
    void OnChangeFloorWallOnEdit(int revoType, int index) override;
    void OnUnlockNewWallOrFloor(int type, int index) override;
    void OnPutMineFloorOrWall(int type, int index) override;
    void OnCancelPutFloorOrWall(int type) override;
    void OnPutFromMine(int renoType, int index) override;

    // The television's picture and reward, while the lounge is shown.
    // Virtual so that a test can see the television's visual call it.
    virtual void UpdateTelevision();
    void UpdateTv(bool isCanGetLove, bool isShowTv);

    engine::GameObject* mainContent = nullptr;
    FloorPatternGenerate* floor = nullptr;
    FloorPatternGenerate* wall = nullptr;
    // [0] off, [1] on (someone on the sofa), [2] reward waiting.
    std::array<SpriteName, 3> televisions;
    // The heart over the television while its reward waits.
    const Prefab tvLove = TvLoveTemplate();
    // Each surface's own tile template.
    const Prefab floorPattern = FloorPatternItem::Template();
    const Prefab wallPattern = FloorPatternItem::Template();

    static constexpr const char* kTvLoveSprite = "lounge/markers/tv_heart";

protected:
    std::optional<FrontPlacement> FrontPlacementOf(LoungeItemType type) const override;
    void ClearPlace(int posId, const LoungeData& data, int p, OccupantFlags& flags) override;
    void DisplacePlace(int posId, const LoungeData& data, int p, Pending& pending) override;

private:
    // An object named "TvLove" with the heart's sprite.
    static Prefab TvLoveTemplate();
    void StopFollowingPeople();

    engine::Event<>::ListenerId peopleMoved_ = 0;
};

}  // namespace catnook
