#pragma once

#include <gtest/gtest.h>

#include <set>
#include <type_traits>
#include <utility>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/support/SceneFixture.h"
#include "game/areas/FootprintCheck.h"
#include "game/areas/HintItem.h"
#include "game/common/Poolers.h"
#include "game/ui/UIEditMode.h"
#include "support/RecordingSystems.h"
#include "support/TestGame.h"

namespace catnook::test {

inline PlayerGardenData& SavedOf(GameManager& game, GardenItemType) { return game.Garden(); }
inline PlayerBedroomData& SavedOf(GameManager& game, BedroomItemType) { return game.Bedroom(); }
inline std::vector<PlayerGardenItem>& OwnedOf(GameManager& game, GardenItemType) { return game.GardenItems(); }
inline std::vector<PlayerBedroomItem>& OwnedOf(GameManager& game, BedroomItemType) { return game.BedroomItems(); }
inline PlayerRooftopData& SavedOf(GameManager& game, RooftopItemType) { return game.Rooftop(); }
inline std::vector<PlayerRooftopItem>& OwnedOf(GameManager& game, RooftopItemType) { return game.RooftopItems(); }

// One piece of a house as the test saves it: its type, variant and anchor.
struct Placed {
    int type;
    int variant;
    int anchor;
};

// An area bought with hearts, its controller on a root object in a world
// with pools, hint markers, an edit bar and a game state whose saved map and
// owned items the tests fill; the area is unlocked and current, the day
// sunny, and the guests, the time of day and the people record what the
// area asks of them.
template <class Controller>
class FurnishedAreaFixture : public engine::test::SceneFixture {
protected:
    using ItemType = typename Controller::ItemType;
    using AreaData = std::remove_cvref_t<decltype(*std::declval<Controller&>().visualData)>;

    FurnishedAreaFixture(AreaData areaData, Map areaMap, const std::vector<std::string>& spriteNames)
        : data(std::move(areaData)) {
        for (const std::string& name : spriteNames) Register(name);
        for (const char* name : {"hint", "arrow"}) Register(name);

        area = root->AddComponent<Controller>();
        area->map = std::move(areaMap);
        area->visualData = &data;
        area->parent = world.CreateObject("Items", root);
        area->snow = world.CreateObject("Snow", root);
        area->heavy = world.CreateObject("Rain", root);
        HintItem::CreateForMap(area->map, world, root, "hint", "arrow", 100);

        Saved().items.resize(static_cast<size_t>(area->map.Count()));
        const AreaType here = area->GetAreaType();
        std::vector<PlayerArea> areas;
        for (int a = 0; a < kAreaTypeCount; ++a) areas.push_back({static_cast<AreaType>(a), AreaState::Unlock});
        game.Areas(areas);
        game.Weathers({WeatherType::Sunny});
        game.areaType = here;

        area->guests.onPutVisitor.AddListener([this] { calls.push_back("PutVisitor"); });
        area->guests.onPutCat.AddListener([this] { calls.push_back("PutCat"); });
        world.CreateObject("TimeController")->AddComponent<testing_support::RecordingTime>(calls);
        people = world.CreateObject("HumanController")->AddComponent<testing_support::RecordingPeople>(calls);
        human = &HumanItem::Create(world, "Human", nullptr);
        editMode = world.CreateObject("UIEditMode")->AddComponent<UIEditMode>();
        editMode->OnStart();
        editMode->hasMoveMine = world.CreateObject("hasMoveMine");
        editMode->hasMoveMine->SetActive(false);
    }

    // The bar closed, with no handlers left, between two placements of one test.
    void ResetEditMode() {
        editMode->isOnEditMode = editMode->isEditFromShop = false;
        editMode->onPutComplete.clear();
        editMode->onPutCancel.clear();
        editMode->onPutMine.clear();
    }
    static void Run(const std::vector<UIEditMode::OnPutComplete>& handlers) {
        for (const auto& handler : handlers) handler();
    }

    void Register(const std::string& name) {
        engine::SpriteInfo info;
        info.name = name;
        info.size = {100, 100};
        sprites.Register(info);
    }

    PlayerAreaMap<ItemType>& Saved() { return SavedOf(game, ItemType{}); }
    std::vector<PlayerItem<ItemType>>& OwnedItems() { return OwnedOf(game, ItemType{}); }

    // Saved as a player's house would be, footprint and owned record
    // included; the area is then opened as the player travels there.
    void Build(const std::vector<Placed>& placed) {
        for (const Placed& p : placed) {
            const auto& config = data.data[static_cast<size_t>(p.type)];
            const auto& bearing = config.bearings[static_cast<size_t>(*config.PositionIndex(p.anchor))];
            for (int c : bearing.posConfigOnPuts)
                Saved().items[static_cast<size_t>(c)] = {true, static_cast<ItemType>(p.type), p.variant, p.anchor};
            OwnedItems().push_back({static_cast<ItemType>(p.type), p.variant, ItemState::Equipped});
        }
        area->OnStart();
        area->OnOpenMap();
        calls.clear();
    }

    // "slot=type@anchor" for every occupied slot, from the run-time slots;
    // fails the test when the saved map or the footprints disagree.
    std::string Layout() {
        EXPECT_EQ(SavedMapProblems(area->itemInMaps, Saved()), std::vector<std::string>{});
        EXPECT_EQ(FootprintProblems(area->itemInMaps, data), std::vector<std::string>{});
        std::string out;
        for (size_t s = 0; s < area->itemInMaps.size(); ++s) {
            const auto& slot = area->itemInMaps[s];
            if (!slot.isHasItem) continue;
            if (!out.empty()) out += ' ';
            out += std::to_string(s) + "=" + std::to_string(slot.type) + "@" + std::to_string(slot.putIndex);
        }
        return out;
    }

    ItemState Owned(int type, int variant = 0) {
        for (const auto& item : OwnedItems())
            if (static_cast<int>(item.type) == type && item.itemIndex == variant) return item.state;
        ADD_FAILURE() << "type " << type << " is not owned";
        return ItemState::Unlock;
    }
    VisualItem& At(int slot) { return *area->itemInMaps[static_cast<size_t>(slot)].item; }
    std::string SpriteAt(int slot) { return world.Sprites().Info(At(slot).sr->Sprite()).name; }
    bool HintShown(int slot) const {
        return area->map.mapPos[static_cast<size_t>(slot)].hintItem->Object().ActiveSelf();
    }

    testing_support::TestGame t;
    GameManager& game = t.game();
    AreaData data;
    Poolers* pools = [this] {
        auto* p = world.CreateObject("Poolers")->AddComponent<Poolers>();
        p->OnStart();
        return p;
    }();
    engine::GameObject* root = world.CreateObject("Area");
    Controller* area = nullptr;
    UIEditMode* editMode = nullptr;
    std::vector<std::string> calls;
    testing_support::RecordingPeople* people = nullptr;
    // A figure for the areas to seat.
    HumanItem* human = nullptr;
};

}  // namespace catnook::test
