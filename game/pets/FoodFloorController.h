#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"
#include "game/core/IController.h"
#include "game/areas/Map.h"
#include "game/common/Prefab.h"
#include "game/pets/BowlInMap.h"
#include "game/pets/BowlItem.h"
#include "game/pets/CatBowlData.h"
#include "game/pets/CatFoodData.h"
#include "game/save/PlayerFoodFloorData.h"
#include "game/ui/UIFoodStatusItem.h"

namespace engine {
class GameObject;
}

namespace catnook {

struct FoodFloorContent;

// The food floor: the area where the cats eat. Its 11 slots hold bowls that
// the player places in edit mode and fills with food bought with hearts; a
// filled bowl feeds three meals and spoils after 2.5 hours. Every change to a
// slot goes to the live bowl list and to the saved food floor at once.
class FoodFloorController : public engine::Behaviour,
                            public IController,
                            public engine::SceneSingleton<FoodFloorController> {
public:
    static constexpr int kFoodPortions = 3;
    // Where a bowl's time bar stands, from its slot's marker: just under the
    // bowl, whose drawing stands on the marker, so it stays clear of the row in front.
    static constexpr engine::Vec2 kStatusOffset{-0.05f, -0.2f};

    // Builds the area under its object from the content, which must outlive
    // it: the background, the slot markers and the parents of the bowls and
    // the time bars.
    void SetUp(const FoodFloorContent& content, const CatBowlData& bowls, const CatFoodData& foods);

    // Publishes ins and builds the bowls from the saved food floor.
    void OnStart();
    // Rebuilds every slot from the saved data.
    void Init(const PlayerFoodFloorData& data);

    // The live state of a slot; null (logged) for a slot that does not exist.
    BowlInMap* GetBowl(int slot);
    // Fills the bowl of `slot` with food kind `food`: three portions for 9000 s.
    void SetFood(int slot, int food);
    void SpawnFoodStatus(int slot, BowlItem& bowl);
    // A cat ate one portion from the bowl of `slot`. Virtual so that a test
    // can stand in for the food floor under the cats.
    virtual void CheckCatEatComplete(int slot);
    // One second of every filled bowl's food.
    void UpdateFoodStatus();

    void ShowItem();    // every bowl at alpha 1
    void HiddenItem();  // every bowl at alpha 0.3
    void ShowHint();    // bowls faded and every slot's marker shown

    void SetVisualItem(int slot) override;
    void OnExitCollider2D() override {}
    void OnOpenCollider2D() override;
    void OnSelectItem(int slot) override;
    void OnCancelSelect(int slot) override;
    void OnMoveMineObject(int slot) override;
    void OnSelectItemFromShop(int itemType, int itemIndex) override;
    void OnOpenMap() override;
    void OnCancelPutItemFromShop(int, int) override {}
    void SetVisualItemFromShop(int slot) override;
    void HiddenHint() override;
    void GeneratePattern() override {}
    bool CheckHasItem(int) override { return false; }
    std::optional<int> PutHumanPosition(HumanItem&, int, bool) override { return 0; }
    // Nobody sits here; the people controller keeps them out of sight.
    void PutHumanPosition(HumanItem&, int, int, bool) override {}
    std::optional<CatPositionInMap> PutCat() override { return std::nullopt; }
    std::optional<CatPositionInMap> PutCat(int, int) override { return std::nullopt; }
    std::optional<VisitorPositionInMap> PutVisitor(int, int, VisitorType) override { return std::nullopt; }
    AreaType GetAreaType() override { return AreaType::FoodFloor; }
    void HiddenMap() override;
    void ShowMap() override;
    void OnChangeFloorWallOnEdit(int, int) override {}
    void OnUnlockNewWallOrFloor(int, int) override {}
    void OnPutMineFloorOrWall(int, int) override {}
    void OnCancelPutFloorOrWall(int) override {}
    void OnPutFromMine(int renoType, int index) override;

    Map map;
    std::vector<BowlInMap> bowls;
    int bowlId = 0;  // kind of the bowl being placed
    const CatBowlData* bowlData = nullptr;
    const CatFoodData* foodData = nullptr;
    Prefab item = BowlItem::Template();
    Prefab foodStatus = UIFoodStatusItem::Template();
    engine::GameObject* parent = nullptr;
    engine::GameObject* uiContent = nullptr;
    int idItem = 0;       // bowl kind chosen for placement or being moved
    int selectIndex = 0;  // slot of the bowl being moved

    // --- for the tutorial, which listens (ClickPanel.OnClickBowl and EditBowlComplete)
    // A bowl was tapped during the first run and its food popup opened; the
    // action refills that bowl from the popup.
    engine::Event<std::function<void()>> onClickBowl;
    // The first bowl was placed from the shop during the first run.
    engine::Event<> onEditBowlComplete;

private:
    // The saved slot, or null (logged) when the save has no such slot.
    FoodInMapItem* Saved(int slot);
    bool IsBowlKind(int kind) const;
    // A new figure of bowl kind `kind` standing on `slot`.
    BowlItem* SpawnBowl(int slot, int kind);
    // The food is eaten up or spoilt: picture and bar go, the bowl stays.
    void RemoveFood(int slot);
    void SetColliders(bool on);
};

}  // namespace catnook
