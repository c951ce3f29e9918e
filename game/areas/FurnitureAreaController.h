#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineRunner.h"
#include "game/areas/AreaVisualData.h"
#include "game/areas/GuestSignals.h"
#include "game/areas/ICatSeats.h"
#include "game/core/IController.h"
#include "game/areas/ItemInMap.h"
#include "game/areas/Map.h"
#include "game/areas/OccupantFlags.h"
#include "game/areas/VisualItem.h"
#include "game/common/Prefab.h"
#include "game/save/PlayerAreaMap.h"
#include "game/save/TutorialCheck.h"

namespace engine {
class GameObject;
}

namespace catnook {

// What the furnished areas (lounge, garden, bedroom, rooftop) do alike: the
// slots built from the saved map, moving, placing and storing furniture,
// selection and hints, and the seats they offer to cats, visitors and
// people. Each area derives from it and adds only its own rules, through
// the Rules it is built with and the virtual steps below. Lives on the
// area's root object; instantiated for the four area assets in the .cpp.
template <class AreaData>
class FurnitureAreaController : public engine::Behaviour, public IController {
public:
    using Config = typename AreaData::Entry;
    using ItemType = typename Config::Type;
    using Slot = AreaItemInMap<ItemType>;
    using SavedMap = PlayerAreaMap<ItemType>;
    using SavedItem = MapItem<ItemType>;

    // Rebuilds every slot from the saved map: all visuals back to the pool,
    // patterns and weather redrawn, each saved item spawned. A saved slot the
    // content cannot show is logged and emptied, its item back in storage.
    // Later placements write to this saved map.
    void Init(SavedMap& savedMap);

    // --- IController, the same in every furnished area
    void SetVisualItem(int posId) override;
    void OnExitCollider2D() override;
    void OnOpenCollider2D() override;
    void OnSelectItem(int index) override;
    void OnCancelSelect(int index) override;
    void OnMoveMineObject(int index) override;
    void OnSelectItemFromShop(int itemType, int itemIndex) override;
    void OnCancelPutItemFromShop(int, int) override {}
    void SetVisualItemFromShop(int posId) override;
    void HiddenHint() override;
    void GeneratePattern() override {}
    bool CheckHasItem(int itemType) override;
    std::optional<int> PutHumanPosition(HumanItem& human, int itemType, bool isMain) override;
    void PutHumanPosition(HumanItem& human, int itemType, int itemIndex, bool isMain) override;
    std::optional<CatPositionInMap> PutCat() override;
    std::optional<CatPositionInMap> PutCat(int itemType, int itemIndex) override;
    std::optional<VisitorPositionInMap> PutVisitor(int itemType, int itemIndex, VisitorType type) override;
    AreaType GetAreaType() override { return rules_.area; }
    void HiddenMap() override;
    void ShowMap() override;
    // Areas without patterns do nothing here.
    void OnChangeFloorWallOnEdit(int, int) override {}
    void OnUnlockNewWallOrFloor(int, int) override {}
    void OnPutMineFloorOrWall(int, int) override {}
    void OnCancelPutFloorOrWall(int) override {}
    void OnPutFromMine(int, int) override {}

    // Shows the hints of every position of `type` and remembers the type.
    void ShowHint(int type);
    // Shows these slots' hints; the items standing on them fade.
    void ShowHint(const std::vector<int>& ids);
    // Every placed item at full alpha.
    void ShowItem();
    // Snow falls when today is snowy; otherwise the rain shows on rainy days.
    virtual void ChangeOnSnow();

    // Today's weather (the first of the saved days) is snow.
    static bool IsSnowToday();

    Map map;
    const AreaData* visualData = nullptr;
    int itemShowId = 0;
    // The visual every placed item is spawned from.
    const Prefab item = VisualItem::Template();
    engine::GameObject* parent = nullptr;
    std::vector<Slot> itemInMaps;
    int idItem = 0;
    int selectIndex = 0;
    engine::GameObject* snow = nullptr;
    engine::GameObject* heavy = nullptr;
    // Answers whether cats sit on the area's items; set in the scene. Without
    // it every seat counts as free.
    const ICatSeats* catSeats = nullptr;

    // --- what the area tells the parts of the game above it
    GuestSignals guests;
    // A shop placement during the first run (the tutorial's ClickPanel.EditComplete).
    engine::Event<> onEditComplete;
    // The area's one-time help dialog ("DialogTutorial" with the area's
    // DialogType); the action marks it seen once the player has read it.
    // The tutorial's help dialogs listen.
    engine::Event<AreaType, std::function<void()>> onShowAreaTutorial;

protected:
    // How an area's shared algorithms differ, by area.
    struct Rules {
        AreaType area = AreaType::Main;
        const char* name = "";  // the controller's name in log lines
        // Locked, the area tells the people it has nothing (the lounge never is).
        bool isLockHidingItems = false;
        // After a move, the hints go and the items show before the edit bar hears of it.
        bool isHintsBeforeEditStep = false;
        // A move that unseats someone flashes the screen before they are placed again.
        bool isFlashOnMove = false;
        // The edit bar hears of a shop placement as soon as it shows, not on confirming.
        bool isPutCompleteOnSpawn = false;
        // A shop placement during the first run tells the tutorial.
        bool isTellingTutorial = false;
    };
    // Where a front item stands instead of under `parent`.
    struct FrontPlacement {
        engine::GameObject* layer = nullptr;
        float drop = 0.0f;  // this much lower than its place
    };
    // A shop placement not yet confirmed: whom it unseats and which visuals
    // it has turned invisible.
    struct Pending {
        OccupantFlags flags;
        std::vector<const VisualItem*> displaced;
    };

    explicit FurnitureAreaController(Rules rules) : rules_(rules) {}

    // Opening an area bought with hearts: the slots rebuilt from the saved
    // map, then visitors, cats, the time of day and the people; a second
    // later its help dialog, until the player has seen it once (`seen`).
    void OpenFrom(SavedMap& savedMap, bool TutorialCheck::*seen);

    // --- the areas' own rules
    // Front items stand under another layer; the others under `parent`.
    virtual std::optional<FrontPlacement> FrontPlacementOf(ItemType) const { return std::nullopt; }
    // The picture of a variant as it is spawned now.
    virtual SpriteName IconOf(const Config& data, int itemIndex) const;
    // A visual was spawned for a variant, at a rebuild or a placement (the
    // pool hands visuals back for any type).
    virtual void OnSpawned(const Config&, int, VisualItem&) {}
    // A saved item was spawned while the slots were rebuilt.
    virtual void OnRebuilt(const Config&, int, VisualItem&) {}
    // Every saved item of the area was spawned.
    virtual void OnRebuiltAll() {}
    // Whether a placed item counts when the people ask for its type.
    virtual bool CountsForPeople(const Slot&) const { return true; }
    // Takes off the map what placing the type at posId (position p) clears.
    virtual void ClearPlace(int posId, const Config& data, int p, OccupantFlags& flags);
    // Hides what a shop placement at posId (position p) will clear on confirming.
    virtual void DisplacePlace(int posId, const Config& data, int p, Pending& pending);
    // A displaced occupant of a confirmed shop placement at posId leaves now.
    virtual void OnDisplacedLeaving(const Slot&, int) {}

    // --- shared steps the rules are made of
    const Config* Data(int type) const;
    // The configuration's position of a placed slot's anchor (first match),
    // or null when the content has no such place.
    const BearingPosition* OccupantBearing(const Slot& slot) const;
    bool IsOccupied(int slot) const;
    // A visual of the type's variant at position p, anchored on posId.
    VisualItem* Spawn(const Config& data, int itemIndex, int p, int posId);
    // Takes the occupant of slot s off the map, whole, back to storage.
    void ClearOccupant(int s);
    // The occupant of slot c turns invisible until the player confirms the
    // placement (then it goes back to storage) or cancels it.
    void Displace(int c, bool removeGuests, int posId, Pending& pending);
    void EmptyFootprint(const std::vector<int>& footprint);
    void SetOwnedState(int type, int itemIndex, ItemState state);
    // The saved wild cats and visitors on the item leave with it.
    void RemoveGuests(int type, int itemIndex);
    void Log(const std::string& line) const;
    void LogError(const std::string& line) const;
    const Rules& AreaRules() const { return rules_; }

private:
    // Every slot of the footprint holds the new item, run-time and saved.
    void WriteFootprint(const BearingPosition& bearing, int type, int itemIndex, int posId, VisualItem* visual);
    // Why the content cannot show saved slot k, or empty when it can; a
    // fault of the item itself (not only of this slot) sets itemFault.
    std::string Misfit(const SavedItem& saved, int k, bool& itemFault) const;
    void SeatHuman(HumanItem& human, const Slot& slot, bool isMain);
    // The drawn slots whose piece is shown: a piece hidden for the day (the
    // garden's snow-only decoration) keeps its slots but seats nobody and
    // cannot be tapped.
    std::vector<Slot> SeatingSlots() const;
    // The type to move or place and its position at posId, or null (logged).
    const Config* PlaceOf(int posId, const char* verb, int& p) const;
    engine::Routine ShowTutorialLater(bool TutorialCheck::*seen);
    // Puts the slots and the states of the area's owned pieces back as they
    // are now, and seats everyone again; empty without a saved map.
    std::function<void()> UndoToNow();

    Rules rules_;
    SavedMap* savedMap_ = nullptr;
    engine::RoutineHandle tutorialRoutine_;
};

}  // namespace catnook
