#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/areas/AreaVisualData.h"
#include "game/areas/IController.h"
#include "game/areas/ItemInMap.h"
#include "game/areas/Map.h"
#include "game/areas/VisualItem.h"
#include "game/areas/FloorPatternItem.h"
#include "game/common/Prefab.h"
#include "game/save/PlayerAreaMap.h"

namespace engine {
class GameObject;
}

namespace catnook {

class FloorPatternGenerate;

// The lounge, the starting area: its furniture slots built from the saved
// map, moving, placing and storing furniture, the seats it offers, its floor
// and wall patterns, the weather at its windows and the television with its
// once-only heart reward. Lives on the lounge's root object.
class LoungeController : public engine::Behaviour, public IController {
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

    static LoungeController* ins;

    ~LoungeController() override;

    // Publishes ins and builds the slots from the saved map.
    void OnStart(PlayerMapData& savedMap);
    // Rebuilds every slot from the saved map: all visuals back to the pool,
    // patterns and weather redrawn, each saved item spawned. A saved slot the
    // content cannot show is logged and emptied, its item back in storage.
    // Later placements write to this saved map.
    void Init(PlayerMapData& savedMap);

    // --- IController
    void SetVisualItem(int posId) override;
    void OnExitCollider2D() override;
    void OnOpenCollider2D() override;
    void OnSelectItem(int index) override;
    void OnCancelSelect(int index) override;
    void OnMoveMineObject(int index) override;
    void OnSelectItemFromShop(int itemType, int itemIndex) override;
    void OnOpenMap() override;
    void OnCancelPutItemFromShop(int itemType, int itemIndex) override;
    void SetVisualItemFromShop(int posId) override;
    void HiddenHint() override;
    void GeneratePattern() override;
    bool CheckHasItem(int itemType) override;
    std::optional<int> PutHumanPosition(HumanItem& human, int itemType, bool isMain) override;
    void PutHumanPosition(HumanItem& human, int itemType, int itemIndex, bool isMain) override;
    std::optional<CatPositionInMap> PutCat() override;
    std::optional<CatPositionInMap> PutCat(int itemType, int itemIndex) override;
    std::optional<VisitorPositionInMap> PutVisitor(int itemType, int itemIndex, VisitorType type) override;
    AreaType GetAreaType() override { return AreaType::Main; }
    void HiddenMap() override;
    void ShowMap() override;
    void OnChangeFloorWallOnEdit(int revoType, int index) override;
    void OnUnlockNewWallOrFloor(int type, int index) override;
    void OnPutMineFloorOrWall(int type, int index) override;
    void OnCancelPutFloorOrWall(int type) override;
    void OnPutFromMine(int renoType, int index) override;

    // Shows the hints of every position of `type` and remembers the type.
    void ShowHint(int type);
    // Shows these slots' hints; the items standing on them fade.
    void ShowHint(const std::vector<int>& ids);
    // Every placed item at full alpha.
    void ShowItem();
    // Snow falls when today is snowy; otherwise the rain shows on rainy days.
    void ChangeOnSnow();
    // The television's picture and reward, while the lounge is shown.
    void UpdateTelevision();
    void UpdateTv(bool isCanGetLove, bool isShowTv);

    Map map;
    const MainHomeData* visualData = nullptr;
    int itemShowId = 0;
    // The visual every placed item is spawned from.
    const Prefab item = VisualItem::Template();
    engine::GameObject* parent = nullptr;
    std::vector<ItemInMap> itemInMaps;
    int idItem = 0;
    int selectIndex = 0;
    engine::GameObject* mainContent = nullptr;
    FloorPatternGenerate* floor = nullptr;
    FloorPatternGenerate* wall = nullptr;
    // [0] off, [1] on (someone on the sofa), [2] reward waiting.
    std::array<SpriteName, 3> televisions;
    engine::GameObject* snow = nullptr;
    engine::GameObject* heavy = nullptr;
    // The heart over the television while its reward waits.
    const Prefab tvLove = TvLoveTemplate();
    // Each surface's own tile template.
    const Prefab floorPattern = FloorPatternItem::Template();
    const Prefab wallPattern = FloorPatternItem::Template();

    static constexpr const char* kTvLoveSprite = "lounge/markers/tv_heart";

private:
    // Who sat on the furniture that was taken away, to be placed again.
    struct OccupantFlags {
        bool visitor = false;
        bool cat = false;
        bool people = false;
        void Add(const VisualItem& visual);
        bool Any() const { return visitor || cat || people; }
        // VisitorController.PutVisitor, CatController.PutCat, HumanController.UpdatePosition.
        void Replace() const;
    };

    // An object named "TvLove" with the heart's sprite.
    static Prefab TvLoveTemplate();

    const LoungeData* Data(int type) const;
    // The configuration of a placed slot's item and its position index
    // (first match of its anchor), or null when the content has no such place.
    const BearingPosition* OccupantBearing(const ItemInMap& slot) const;
    bool IsOccupied(int slot) const;
    // A visual of type T, variant v at position p, anchored on posId.
    VisualItem* Spawn(const LoungeData& data, int itemIndex, int p, int posId);
    // Takes the occupant of slot s off the map, whole, back to storage.
    void ClearOccupant(int s);
    // Every slot of the footprint holds the new item, run-time and saved.
    void WriteFootprint(const BearingPosition& bearing, int type, int itemIndex, int posId, VisualItem* visual);
    void EmptyFootprint(const std::vector<int>& footprint);
    void SetOwnedState(int type, int itemIndex, ItemState state);
    void RemoveGuests(int type, int itemIndex);
    // Why the content cannot show saved slot k, or empty when it can; a
    // fault of the item itself (not only of this slot) sets itemFault.
    std::string Misfit(const LoungeMapItem& saved, int k, bool& itemFault) const;
    void SeatHuman(HumanItem& human, const ItemInMap& slot, bool isMain);

    PlayerMapData* savedMap_ = nullptr;
};

}  // namespace catnook
