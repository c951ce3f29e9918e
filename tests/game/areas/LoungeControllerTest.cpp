/*
 * Checks LoungeController on a small set of furniture: building, selecting, placing, storing,
 * weather, the television, seats and patterns. Build writes the saved map and owned records and
 * calls OnStart; tests then act on the lounge and read the outcome through Layout, Owned and
 * ExpectDrawnOnceEach, which compare run-time slots, saved data and pool copies. Guests, time and
 * people write to one shared list, so the order of their calls can be checked. Placement rules sit
 * in a table run by PlacementTest, and the pattern tests add two tiled surfaces in a derived
 * fixture.
 */
#include "game/areas/LoungeController.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/support/SceneFixture.h"
#include "game/areas/FloorPatternGenerate.h"
#include "game/areas/FootprintCheck.h"
#include "game/areas/HintItem.h"
#include "game/common/Poolers.h"
#include "game/ui/UIEditMode.h"
#include "support/LogLines.h"
#include "support/RecordingSystems.h"
#include "support/TestGame.h"
#include "TinyLounge.h"

namespace catnook {
namespace {

using engine::test::VecNear;
using test::T;

// Types are kept as plain ints here because Placed, the wild cats and the expected layout strings
// all use the number.
constexpr int kCua = T(LoungeItemType::Cua);
constexpr int kThamCua = T(LoungeItemType::ThamCua);
constexpr int kTreoTuong = T(LoungeItemType::TreoTuong);
constexpr int kKeDeSach = T(LoungeItemType::KeDeSach);
constexpr int kShelf = T(LoungeItemType::KeDeTiviTrenCao);
constexpr int kTiVi = T(LoungeItemType::TiVi);
constexpr int kLoSuoi = T(LoungeItemType::LoSuoi);
constexpr int kSofa = T(LoungeItemType::Sofa);
constexpr int kDongHo = T(LoungeItemType::DongHo);

// The anchor is the position an item is put at, not the list of slots it covers; Build looks the
// footprint up from it.
struct Placed {
    int type;
    int variant;
    int anchor;
};

// The tiny lounge in a world with pools, hint markers and a game state
// whose saved map and owned items the tests fill; the guests, the time of
// day and the people record what the lounge asks of them.
class LoungeControllerTest : public engine::test::SceneFixture {
protected:
    // Sprites exist for variants 0 and 1 of each type, so a test that places a higher variant must
    // register its picture first.
    LoungeControllerTest() {
        for (int t = 0; t < kLoungeItemTypeCount; ++t)
            for (int v = 0; v < 2; ++v) Register(test::TinySprite(t, v));
        for (const char* name : {"tv/off", "tv/on", "tv/reward", "hint", "arrow", LoungeController::kTvLoveSprite})
            Register(name);

        // The saved map gets its full size here because Build writes to it by index.
        game.Map().items.resize(test::kTinySlots);
        game.Areas({{AreaType::Main, AreaState::Unlock}});
        game.Weathers({WeatherType::Sunny});
        game.areaType = AreaType::Main;

        world.CreateObject("TimeController")->AddComponent<testing_support::RecordingTime>(calls);

        root = world.CreateObject("Lounge");
        lounge = root->AddComponent<LoungeController>();
        lounge->guests.onPutVisitor.AddListener([this] { calls.push_back("PutVisitor"); });
        lounge->guests.onPutCat.AddListener([this] { calls.push_back("PutCat"); });
        lounge->map = test::TinyLoungeMap();
        lounge->visualData = &data;
        lounge->parent = world.CreateObject("Items", root);
        lounge->mainContent = world.CreateObject("MainContent", root);
        lounge->televisions = {"tv/off", "tv/on", "tv/reward"};
        lounge->snow = world.CreateObject("Snow", root);
        lounge->heavy = world.CreateObject("Rain", root);
        // Has to follow the assignment of map, because it stores a marker pointer in each position
        // of the map it is given.
        HintItem::CreateForMap(lounge->map, world, root, "hint", "arrow", 100);
        editMode = world.CreateObject("UIEditMode")->AddComponent<UIEditMode>();
        editMode->OnStart();
    }

    // Runs the handlers in the order they were added and leaves the list filled, so a second Run
    // would repeat them.
    static void Run(std::vector<UIEditMode::OnPutComplete>& handlers) {
        for (const auto& handler : handlers) handler();
    }

    void Register(const std::string& name) {
        engine::SpriteInfo info;
        info.name = name;
        info.size = {100, 100};
        sprites.Register(info);
    }

    // Saved as a player's house would be, footprint and owned record included, then built.
    void Build(const std::vector<Placed>& placed) {
        for (const Placed& p : placed) {
            const auto& config = data.data[static_cast<size_t>(p.type)];
            // PositionIndex is dereferenced without a check, so the anchor must be one of the
            // type's positions. Tests of bad anchors fill the saved map themselves.
            const auto& bearing = config.bearings[static_cast<size_t>(*config.PositionIndex(p.anchor))];
            // Each covered slot gets the same record with the same anchor: a sofa at 10 writes
            // slots 9 and 10, both pointing to 10. Where two footprints overlap, the later entry
            // in the list wins.
            for (int c : bearing.posConfigOnPuts)
                game.Map().items[static_cast<size_t>(c)] = {true, static_cast<LoungeItemType>(p.type), p.variant,
                                                            p.anchor};
            game.LoungeItems().push_back({static_cast<LoungeItemType>(p.type), p.variant, ItemState::Equipped});
        }
        // This starts the lounge but does not open it, and calls is not emptied.
        lounge->OnStart(game.Map());
    }

    // "slot=type@anchor" for every occupied slot, from the run-time slots;
    // fails the test when the saved map or the footprints disagree.
    std::string Layout() const {
        EXPECT_EQ(SavedMapProblems(lounge->itemInMaps, game.Map()), std::vector<std::string>{});
        EXPECT_EQ(FootprintProblems(lounge->itemInMaps, data), std::vector<std::string>{});
        std::string out;
        for (size_t s = 0; s < lounge->itemInMaps.size(); ++s) {
            const auto& slot = lounge->itemInMaps[s];
            // Empty slots are left out, and an item covering two slots is printed twice, so a sofa
            // at 8 reads 8=2@8 9=2@8. The variant is not part of the text; a test that depends on
            // it must check itemIndex as well.
            if (!slot.isHasItem) continue;
            if (!out.empty()) out += ' ';
            out += std::to_string(s) + "=" + std::to_string(slot.type) + "@" + std::to_string(slot.putIndex);
        }
        return out;
    }

    // The pool's list also holds copies that are not in use, so activity tells which ones are in
    // the scene. A shop preview counts too, although it holds no slot yet.
    std::vector<VisualItem*> ActiveVisuals() const {
        std::vector<VisualItem*> active;
        for (PoolItem* copy : pools->GetList(lounge->item))
            if (copy->Object().ActiveSelf()) active.push_back(dynamic_cast<VisualItem*>(copy));
        return active;
    }
    // Every placed item is drawn once, visibly; nothing else is drawn.
    void ExpectDrawnOnceEach() const {
        // A set, because the slots of one footprint share a pointer and must count as one item.
        std::set<VisualItem*> placed;
        for (const auto& slot : lounge->itemInMaps)
            if (slot.isHasItem) placed.insert(slot.item);
        const auto active = ActiveVisuals();
        // Comparing the sets works both ways: it catches an active copy that belongs to no slot as
        // well as a placed item whose copy is inactive.
        EXPECT_EQ(std::set<VisualItem*>(active.begin(), active.end()), placed);
        for (VisualItem* visual : placed) EXPECT_TRUE(visual->sr->Enabled()) << "slot " << visual->indexOfMap;
    }
    // Returns the first record with this type and variant, so a second one with the same pair
    // would go unnoticed. A missing record fails the test instead of passing as Unlock.
    ItemState Owned(int type, int variant = 0) const {
        for (const auto& item : game.LoungeItems())
            if (T(item.type) == type && item.itemIndex == variant) return item.state;
        ADD_FAILURE() << "type " << type << " is not owned";
        return ItemState::Unlock;
    }
    VisualItem& At(int slot) { return *lounge->itemInMaps[static_cast<size_t>(slot)].item; }
    bool HintShown(int slot) const { return lounge->map.mapPos[static_cast<size_t>(slot)].hintItem->Object().ActiveSelf(); }
    void AddWildCatOn(int type, int variant) {
        PlayerWildCatInfo cat;
        cat.areaType = AreaType::Main;
        cat.itemType = type;
        cat.itemIndex = variant;
        game.PlayerWildCatData().data.push_back(cat);
    }
    // Keeps the order in which the cats were added, so expected lists must follow the order of the
    // house.
    std::vector<int> WildCatPlaces() const {
        std::vector<int> types;
        for (const auto& cat : game.PlayerWildCatData().data) types.push_back(cat.itemType);
        return types;
    }

    testing_support::TestGame t;
    GameManager& game = t.game();
    MainHomeData data = test::TinyLounge();
    // Member initialisers run before the constructor body, so the pools are ready when the lounge
    // is added.
    Poolers* pools = [this] {
        auto* p = world.CreateObject("Poolers")->AddComponent<Poolers>();
        p->OnStart();
        return p;
    }();
    engine::GameObject* root = nullptr;
    LoungeController* lounge = nullptr;
    UIEditMode* editMode = nullptr;
    std::vector<std::string> calls;
    // Takes a reference to calls, which must therefore be declared above it.
    testing_support::RecordingPeople* people =
        world.CreateObject("HumanController")->AddComponent<testing_support::RecordingPeople>(calls);
    bool& someoneOnSofa = people->onSofa;
    // Whether taps reach the house, as the lounge sets it.
    bool& canEdit = game.isCanEdit;
};

// --- placing and moving

enum class Action { Move, ShopConfirm, ShopCancel };

// One placement and everything it should leave behind. The house is built first, then the action
// is carried out with type and variant; from matters for a move and is -1 for items from the shop.
struct PlacementCase {
    const char* name;
    std::vector<Placed> house;
    Action action;
    int type;     // the moved or placed type
    int variant;
    int from;     // the moved item's anchor
    int to;
    const char* layout;            // after the action
    std::vector<int> storedTypes;  // owned records back to Unlock
    // Listed apart from storedTypes because the two need not match: in the second case the shelf
    // goes to storage while the wild cat recorded on its type stays.
    std::vector<int> wildCatsLeft; // wild cats stay only on these types
};

// These items stand on positions the clock clears at 12, namely 1, 3, 4 and 6, with the clock
// itself already there.
const std::vector<Placed> kAroundTheClock = {
    {kTreoTuong, 0, 1}, {kKeDeSach, 0, 3}, {kShelf, 0, 4}, {kLoSuoi, 0, 6}, {kDongHo, 0, 12}};
const std::vector<Placed> kAroundTheClockWithoutIt = {
    {kTreoTuong, 0, 1}, {kKeDeSach, 0, 3}, {kShelf, 0, 4}, {kLoSuoi, 0, 6}};
// The fireplace at 6 also covers slot 7, so four items give five entries.
constexpr const char* kAroundTheClockLayout = "1=22@1 3=7@3 4=25@4 6=4@6 7=4@6";

// Position 2 follows rules of its own, so it is tried beside the ordinary position 12. From the
// same house, a move to 2 keeps the items at 1 and 4, a shop placement at 2 keeps the one at 1,
// and a shop placement at 12 keeps none. Each cancelled placement must give back the starting
// layout.
const PlacementCase kPlacementCases[] = {
    {"moving to position 2 clears slot 3 and the fireplace only", kAroundTheClock, Action::Move, kDongHo, 0, 12, 2,
     "1=22@1 2=16@2 4=25@4", {kKeDeSach, kLoSuoi}, {}},
    {"placing from the shop at position 2 also clears the wall TV shelf", kAroundTheClockWithoutIt,
     Action::ShopConfirm, kDongHo, 1, -1, 2, "1=22@1 2=16@2", {kKeDeSach, kShelf, kLoSuoi},
     {kTreoTuong, kShelf, kLoSuoi}},
    {"placing from the shop at an ordinary position clears its whole set", kAroundTheClockWithoutIt,
     Action::ShopConfirm, kDongHo, 1, -1, 12, "12=16@12", {kTreoTuong, kKeDeSach, kShelf, kLoSuoi}, {}},
    {"a cancelled placement at position 2 changes nothing", kAroundTheClockWithoutIt, Action::ShopCancel, kDongHo,
     1, -1, 2, kAroundTheClockLayout, {}, {kTreoTuong, kKeDeSach, kShelf, kLoSuoi}},
    {"a cancelled placement at an ordinary position changes nothing", kAroundTheClockWithoutIt, Action::ShopCancel,
     kDongHo, 1, -1, 12, kAroundTheClockLayout, {}, {kTreoTuong, kKeDeSach, kShelf, kLoSuoi}},
    {"moving onto a set that holds the old footprint", {{kSofa, 0, 8}, {kTreoTuong, 0, 1}}, Action::Move, kSofa, 0,
     8, 10, "1=22@1 9=2@10 10=2@10", {}, {kTreoTuong}},
    {"an item on the special position itself is cleared, not covered", {{kTreoTuong, 0, 2}}, Action::ShopConfirm,
     kDongHo, 0, -1, 2, "2=16@2", {kTreoTuong}, {}},
    {"moving onto the special position clears the item standing there", {{kTreoTuong, 0, 2}, {kDongHo, 0, 12}},
     Action::Move, kDongHo, 0, 12, 2, "2=16@2", {kTreoTuong}, {}},
};

class PlacementTest : public LoungeControllerTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, LeavesTheSlotsTheOwnedItemsAndTheGuestsRight) {
    const PlacementCase& c = GetParam();
    Build(c.house);
    // Each item gets a wild cat, so wildCatsLeft shows exactly which types lost theirs.
    for (const Placed& p : c.house) AddWildCatOn(p.type, p.variant);
    const std::string before = Layout();
    At(c.house.front().anchor).isHasCat = true;  // someone to re-place if it goes

    if (c.action == Action::Move) {
        editMode->isOnEditMode = true;
        // Selecting comes first because it records the item to move and shows the markers for its
        // positions; SetVisualItem is given just the target.
        lounge->OnSelectItem(c.from);
        EXPECT_TRUE(HintShown(c.to));
        lounge->SetVisualItem(c.to);
    } else {
        editMode->isOnEditMode = editMode->isEditFromShop = true;
        lounge->OnSelectItemFromShop(c.type, c.variant);
        lounge->SetVisualItemFromShop(c.to);
        // Until a handler runs, the new item is a preview. Writing to the slots earlier would
        // leave a cancel with something to undo.
        EXPECT_EQ(Layout(), before) << "nothing is written before the player confirms";
        EXPECT_FALSE(HintShown(c.to));
        Run(c.action == Action::ShopConfirm ? editMode->onPutComplete : editMode->onPutCancel);
    }

    EXPECT_EQ(Layout(), c.layout);
    ExpectDrawnOnceEach();
    for (const Placed& p : c.house) {
        const bool stored = std::find(c.storedTypes.begin(), c.storedTypes.end(), p.type) != c.storedTypes.end();
        EXPECT_EQ(Owned(p.type, p.variant), stored ? ItemState::Unlock : ItemState::Equipped) << "type " << p.type;
    }
    // The house holds no record of an item bought in the shop, and Owned fails on a missing
    // record, so this check is for moves.
    if (c.action == Action::Move) {
        EXPECT_EQ(Owned(c.type, c.variant), ItemState::Equipped);
    }
    EXPECT_EQ(WildCatPlaces(), c.wildCatsLeft);
    if (c.action == Action::ShopCancel) {
        EXPECT_EQ(calls, std::vector<std::string>{});
    } else {
        const int to = c.to;
        EXPECT_EQ(At(to).indexOfMap, to);
        // The drawing order is twice the anchor slot: 4 at position 2 and 24 at position 12.
        EXPECT_EQ(At(to).Object().SortingOrder(), 2 * to);
        EXPECT_EQ(calls, std::vector<std::string>{"PutCat"}) << "the cat on the first item is placed again";
    }
}

INSTANTIATE_TEST_SUITE_P(Lounge, PlacementTest, testing::ValuesIn(kPlacementCases),
                         [](const auto& info) {
                             // Test names may hold letters and digits but no spaces or
                             // punctuation, so the rest is dropped. Case names must still differ
                             // after that.
                             std::string name;
                             for (const char* ch = info.param.name; *ch; ++ch)
                                 if (std::isalnum(static_cast<unsigned char>(*ch))) name += *ch;
                             return name;
                         });

TEST_F(LoungeControllerTest, ShopPlacementShowsTheNewItemAndHidesTheDisplacedUntilConfirmed) {
    Build({{kSofa, 0, 8}});
    // Keeps the pointer to the displaced sofa, which the checks after the preview need.
    VisualItem* old = &At(8);
    editMode->hasMoveMine = world.CreateObject("hasMoveMine");
    editMode->hasMoveMine->SetActive(false);
    editMode->isOnEditMode = editMode->isEditFromShop = true;
    // Added before the lounge adds its own handler, so that the order of the two can be checked
    // after Run.
    editMode->onPutComplete.push_back([this] { calls.push_back("shop's own handler"); });
    lounge->OnSelectItemFromShop(kSofa, 1);
    lounge->SetVisualItemFromShop(8);

    EXPECT_FALSE(old->sr->Enabled());
    EXPECT_TRUE(old->Object().ActiveSelf()) << "it keeps its slots until the player confirms";
    // The old sofa and the preview are both active at this point; confirming brings it back to
    // one.
    EXPECT_EQ(ActiveVisuals().size(), 2u);
    Run(editMode->onPutComplete);
    EXPECT_EQ(calls.front(), "shop's own handler") << "the shop's handler runs first";
    EXPECT_EQ(Layout(), "8=2@8 9=2@8");
    EXPECT_EQ(lounge->itemInMaps[8].itemIndex, 1);
    EXPECT_EQ(Owned(kSofa, 0), ItemState::Unlock);
    ExpectDrawnOnceEach();
    EXPECT_TRUE(editMode->hasMoveMine->ActiveSelf()) << "the edit bar was told the item is down";
}

TEST_F(LoungeControllerTest, MoveMineTakesTheWholeFootprintToStorageAndReplacesItsOccupants) {
    Build({{kSofa, 0, 10}, {kTreoTuong, 0, 1}});
    // Marks a person on the sofa, so the people are asked to find new places. No cat is marked, so
    // PutCat must not appear.
    At(10).isHasHuman2 = true;
    editMode->isOnEditMode = true;
    // The sofa anchored at 10 covers slots 9 and 10, and both must be empty afterwards.
    lounge->OnMoveMineObject(10);
    EXPECT_EQ(Layout(), "1=22@1");
    EXPECT_EQ(Owned(kSofa), ItemState::Unlock);
    ExpectDrawnOnceEach();
    EXPECT_EQ(calls, std::vector<std::string>{"UpdatePosition"});
    EXPECT_TRUE(At(1).col->Enabled()) << "the other items can be tapped again";
}

TEST_F(LoungeControllerTest, MoveMineOutsideEditModeKeepsTheItem) {
    Build({{kSofa, 0, 8}});
    // Neither edit flag is set, so the call must change neither the slots nor the record.
    lounge->OnMoveMineObject(8);
    EXPECT_EQ(Layout(), "8=2@8 9=2@8");
    EXPECT_EQ(Owned(kSofa), ItemState::Equipped);
}

// --- building from the saved map

TEST_F(LoungeControllerTest, InitRelinksAMultiSlotFootprintToItsLastCopy) {
    // The sofa at 10 fills {10, 9}: it is spawned at slot 9 and again at 10.
    Build({{kSofa, 1, 10}, {kLoSuoi, 0, 6}, {kCua, 0, 0}});
    EXPECT_EQ(Layout(), "0=13@0 6=4@6 7=4@6 9=2@10 10=2@10");
    EXPECT_EQ(&At(9), &At(10));
    EXPECT_EQ(&At(6), &At(7));
    ExpectDrawnOnceEach();
    // Seven slots are not needed here: three items fill five slots, and each item keeps one active
    // copy. The extra sofa copy made for slot 9 must have gone back to the pool.
    EXPECT_EQ(ActiveVisuals().size(), 3u);
    EXPECT_EQ(At(10).indexOfMap, 10);
    EXPECT_EQ(At(10).Object().SortingOrder(), 20);
    EXPECT_TRUE(VecNear(At(10).Object().LocalPosition(), {10.0f, 1.0f}));

    lounge->Init(game.Map());  // every rebuild starts from the pool again
    EXPECT_EQ(Layout(), "0=13@0 6=4@6 7=4@6 9=2@10 10=2@10");
    ExpectDrawnOnceEach();
}

TEST_F(LoungeControllerTest, InitKeepsAnItemPlacedLaterInsideAnothersClearedSet) {
    // The clock at 12 clears {12, 1, 3, 4, 6}; these came later, from places that do not clear it.
    Build({{kDongHo, 0, 12}, {kTreoTuong, 0, 1}, {kLoSuoi, 0, 6}});
    // Building shows the saved slots as they are and does not apply clearing sets; those take
    // effect when an item is placed. Applying them here would remove the items at 1 and 6.
    EXPECT_EQ(Layout(), "1=22@1 6=4@6 7=4@6 12=16@12");
    ExpectDrawnOnceEach();
}

TEST_F(LoungeControllerTest, FrontItemsStandUnderTheFrontLayerLower) {
    Build({{kCua, 0, 0}, {kThamCua, 1, 11}, {kTiVi, 0, 5}});
    EXPECT_EQ(At(0).Object().Parent(), lounge->mainContent);
    EXPECT_EQ(At(11).Object().Parent(), lounge->mainContent);
    EXPECT_EQ(At(5).Object().Parent(), lounge->parent);
    // Both kinds of item have a map position at height 1; a front item is lowered from there by
    // kFrontItemDrop, an ordinary one is not.
    EXPECT_TRUE(VecNear(At(0).Object().LocalPosition(), {0.0f, 1.0f - LoungeController::kFrontItemDrop}));
    EXPECT_TRUE(VecNear(At(5).Object().LocalPosition(), {5.0f, 1.0f}));
    // By half a second after building, the item must stand at its full scale.
    StepSeconds(0.5f);
    EXPECT_TRUE(VecNear(At(0).Object().LocalScale(), {1, 1}));
}

TEST_F(LoungeControllerTest, SavedSlotsTheContentCannotShowAreLoggedEmptiedAndStored) {
    testing_support::LogLines log;
    game.Map().items[3] = {true, LoungeItemType::KeDeSach, 7, 3};        // no such variant
    game.Map().items[5] = {true, LoungeItemType::TiVi, 0, 4};            // 4 is not a TV position
    game.Map().items[2] = {true, LoungeItemType::LoSuoi, 0, 6};          // outside the fireplace's footprint
    // A valid fireplace with the same type and variant as the bad slot 2, covering slots 6 and 7.
    game.Map().items[6] = game.Map().items[7] = {true, LoungeItemType::LoSuoi, 0, 6};
    game.LoungeItems() = {{LoungeItemType::KeDeSach, 7, ItemState::Equipped},
                          {LoungeItemType::TiVi, 0, ItemState::Equipped},
                          {LoungeItemType::LoSuoi, 0, ItemState::Equipped}};
    lounge->OnStart(game.Map());

    EXPECT_EQ(Layout(), "6=4@6 7=4@6");
    ExpectDrawnOnceEach();
    EXPECT_EQ(Owned(kKeDeSach, 7), ItemState::Unlock);
    EXPECT_EQ(Owned(kTiVi), ItemState::Unlock);
    // Slot 2 was emptied, but this fireplace still stands at 6, so its shared record must stay
    // Equipped. The other two have no valid slot left and go back to Unlock.
    EXPECT_EQ(Owned(kLoSuoi), ItemState::Equipped);
    EXPECT_TRUE(log.HasError("slot 3 cannot be shown (type 7 has no variant 7)"));
    EXPECT_TRUE(log.HasError("slot 5 cannot be shown (anchor 4 is not a position of type 24)"));
    EXPECT_TRUE(log.HasError("slot 2 cannot be shown (the slot is not in the footprint of its anchor 6)"));
}

TEST_F(LoungeControllerTest, OpeningTheMapRebuildsItAndAsksEveryoneToTakeTheirPlaces) {
    Build({{kSofa, 0, 8}});
    // Changes the saved map behind the running lounge, so the shelf can appear only if opening
    // rebuilds from the saved data.
    game.Map().items[3] = {true, LoungeItemType::KeDeSach, 0, 3};
    lounge->OnOpenMap();
    EXPECT_EQ(Layout(), "3=7@3 8=2@8 9=2@8");
    // The time of day is set up before the guests are placed, and people come last.
    EXPECT_EQ(calls, (std::vector<std::string>{"TimeSetUp", "PutVisitor", "PutCat", "UpdatePositionWithCache"}));
}

// --- selection and hints

TEST_F(LoungeControllerTest, SelectingShowsTheTypesPlacesAndCancellingPutsThingsBack) {
    Build({{kDongHo, 0, 12}, {kTreoTuong, 0, 2}});
    lounge->OnOpenCollider2D();
    lounge->OnSelectItem(12);
    EXPECT_EQ(lounge->itemShowId, kDongHo);
    EXPECT_EQ(lounge->selectIndex, 12);
    // The clock can stand at 2 and 12. Both markers show, although 2 is occupied by another item
    // and 12 is where the clock already stands.
    for (int s = 0; s < test::kTinySlots; ++s) EXPECT_EQ(HintShown(s), s == 2 || s == 12) << s;
    // The item standing on an offered position is faded and its collider switched off while the
    // choice is open.
    EXPECT_FLOAT_EQ(At(2).fade->Alpha(), VisualItem::kHiddenAlpha);
    EXPECT_FALSE(At(2).col->Enabled());

    lounge->OnCancelSelect(12);
    for (int s = 0; s < test::kTinySlots; ++s) EXPECT_FALSE(HintShown(s)) << s;
    EXPECT_FLOAT_EQ(At(2).fade->Alpha(), 1.0f);
    // Colliders return because the test opened them before selecting; OnExitCollider2D is what
    // closes them for good.
    EXPECT_TRUE(At(2).col->Enabled());
    lounge->OnExitCollider2D();
    EXPECT_FALSE(At(2).col->Enabled());
}

// --- weather

TEST_F(LoungeControllerTest, SnowFallsOnSnowyDaysAndRainShowsOnRainyOnes) {
    struct Case {
        WeatherType today;
        bool rainBefore;
        bool snow;
        bool rain;
    };
    const Case cases[] = {
        {WeatherType::Snow, true, true, true},  // the rain is not touched
        {WeatherType::Snow, false, true, false},
        {WeatherType::Rainy, false, false, true},
        {WeatherType::Sunny, true, false, false},
        {WeatherType::Cloudy, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.today));
        game.Weathers({c.today});
        // Starts the snow in the opposite state of the one expected, so a call that does nothing
        // fails in each case.
        lounge->snow->SetActive(!c.snow);
        lounge->heavy->SetActive(c.rainBefore);
        lounge->ChangeOnSnow();
        EXPECT_EQ(lounge->snow->ActiveSelf(), c.snow);
        EXPECT_EQ(lounge->heavy->ActiveSelf(), c.rain);
    }
}

// --- the television

TEST_F(LoungeControllerTest, TheTelevisionShowsWhetherSomeoneIsOnTheSofaAndItsWaitingReward) {
    Build({{kTiVi, 1, 5}});
    VisualItem& tv = At(5);
    // Counts active copies, since the pool's list may also hold hearts that were put back.
    auto hearts = [this] {
        int n = 0;
        for (PoolItem* copy : pools->GetList(lounge->tvLove)) n += copy->Object().ActiveSelf() ? 1 : 0;
        return n;
    };
    const auto spriteName = [&] { return world.Sprites().Info(tv.sr->Sprite()).name; };

    // With the reward already taken, the picture depends on the sofa alone: on while someone sits
    // there, off when nobody does.
    game.IsGotRewardTv(true);
    someoneOnSofa = true;
    lounge->UpdateTelevision();
    EXPECT_EQ(spriteName(), "tv/on");
    EXPECT_EQ(hearts(), 0);
    someoneOnSofa = false;
    lounge->UpdateTelevision();
    EXPECT_EQ(spriteName(), "tv/off");

    // A waiting reward takes the place of the off picture, adds a heart and makes the television
    // tappable.
    game.IsGotRewardTv(false);
    lounge->UpdateTelevision();
    EXPECT_EQ(spriteName(), "tv/reward");
    EXPECT_EQ(hearts(), 1);
    EXPECT_TRUE(tv.isRewardTv);
    EXPECT_TRUE(tv.col->Enabled());
    EXPECT_TRUE(canEdit) << "the tap loop goes on for the reward";
    PoolItem* heart = pools->GetList(lounge->tvLove).front();
    EXPECT_EQ(heart->Object().Parent(), lounge->mainContent);
    // The heart is parented to mainContent, not to the television, so world positions are
    // compared: 0.8 above it.
    EXPECT_TRUE(VecNear(heart->Object().Position(), tv.Object().Position() + engine::Vec2{0, 0.8f}));
    lounge->UpdateTelevision();
    EXPECT_EQ(hearts(), 1) << "one heart, however often it is updated";

    // In the lounge a taken reward would change the television. With another area current the
    // update does nothing, so the heart stays.
    game.areaType = AreaType::FoodFloor;
    game.IsGotRewardTv(true);
    lounge->UpdateTelevision();
    EXPECT_EQ(hearts(), 1) << "nothing changes while another area is shown";
}

TEST_F(LoungeControllerTest, WithoutATelevisionThereIsNoHeart) {
    Build({{kTiVi, 0, 5}});
    // Storing an item needs edit mode, as the call has no effect without it.
    editMode->isOnEditMode = true;
    lounge->OnMoveMineObject(5);
    // Calls the update directly with both flags set; with no television in the slots, it must
    // neither show a heart nor allow editing.
    lounge->UpdateTv(true, true);
    for (PoolItem* copy : pools->GetList(lounge->tvLove)) EXPECT_FALSE(copy->Object().ActiveSelf());
    EXPECT_FALSE(canEdit);
}

// --- seats

TEST_F(LoungeControllerTest, CatsGetASeatOnFurnitureThatHasOne) {
    Build({{kSofa, 0, 8}, {kTreoTuong, 0, 1}});
    VisualItem* sofa = &At(8);
    std::set<int> poses;
    // The pose varies between calls, so they are repeated and collected. If both poses are equally
    // likely, forty calls miss one of them about twice in 2 to the power of 40 runs.
    for (int i = 0; i < 40; ++i) {
        const auto seat = lounge->PutCat();
        ASSERT_TRUE(seat);
        EXPECT_EQ(seat->item, sofa);
        poses.insert(seat->state.stateIndex);
    }
    EXPECT_EQ(poses, (std::set<int>{0, 1}));

    // A cat on the sofa, in its first seat.
    struct CatOnSofa : ICatSeats {
        const VisualItem* sofa = nullptr;
        // Items are compared by address, so this reports a cat on this one sofa and on no other
        // copy.
        bool IsCatOnItem(const VisualItem& item) const override { return &item == sofa; }
        bool CheckHasCatInItem(const VisualItem&, const CatStatePosition& s) const override {
            return s.stateIndex == 0;
        }
    } cats;
    cats.sofa = sofa;
    lounge->catSeats = &cats;
    EXPECT_FALSE(lounge->PutCat()) << "variant 0 takes one cat at a time";

    // Naming the type and variant skips the limit of one cat at a time: seat 0 is taken, so seat 1
    // is returned.
    const auto wild = lounge->PutCat(kSofa, 0);
    ASSERT_TRUE(wild);
    EXPECT_EQ(wild->state.stateIndex, 1) << "the first seat no cat has taken";
    EXPECT_FALSE(lounge->PutCat(kSofa, 1)) << "no such sofa stands here";

    // Main is the sole entry in this fixture's area list, hence index 0.
    game.Areas()[0].state = AreaState::Lock;
    EXPECT_FALSE(lounge->PutCat());
}

TEST_F(LoungeControllerTest, VisitorsGetTheirOwnPlaceAndItemsWithVisitorsAreTaken) {
    // Runs before Build on purpose: the slot list is still empty, and the search must return
    // nothing instead of reading it.
    EXPECT_FALSE(lounge->PutVisitor(kSofa, 0, VisitorType::Bear)) << "no slots before the lounge is built";
    Build({{kSofa, 0, 8}});
    const auto bear = lounge->PutVisitor(kSofa, 0, VisitorType::Bear);
    ASSERT_TRUE(bear);
    EXPECT_EQ(bear->item, &At(8));
    EXPECT_EQ(bear->state.stateIndex, 5);
    // The sofa offers no place for this visitor type, so the piece being present is not enough.
    EXPECT_FALSE(lounge->PutVisitor(kSofa, 0, VisitorType::Bee));
    EXPECT_TRUE(lounge->CheckHasItem(kSofa));
    // From here on the sofa counts as taken for CheckHasItem, though it still stands in its slots.
    At(8).SetUpVisitor();
    EXPECT_FALSE(lounge->CheckHasItem(kSofa));
    EXPECT_FALSE(lounge->CheckHasItem(kTiVi));
}

TEST_F(LoungeControllerTest, PeopleAreSeatedOnTheFirstItemOfTheirType) {
    Build({{kSofa, 1, 10}});
    HumanItem& human = HumanItem::Create(world, "Human", nullptr);
    const auto& seats = people->seated;
    EXPECT_FALSE(lounge->PutHumanPosition(human, kTiVi, true));
    // The result is the variant of the item used, here 1, since the call names a type and leaves
    // the variant to the lounge.
    EXPECT_EQ(lounge->PutHumanPosition(human, kSofa, true), 1);
    ASSERT_EQ(seats.size(), 1u);
    EXPECT_EQ(seats[0].human, &human);
    EXPECT_EQ(seats[0].parent, &At(10).Object()) << "the person goes with the sofa";
    EXPECT_TRUE(seats[0].HasSeat());
    // 20 is the sofa's own order, twice its anchor 10; the added 4 puts the person in front of it.
    EXPECT_EQ(seats[0].sortingOrder, 20 + 2 * 2);
    EXPECT_TRUE(seats[0].isMain);
    EXPECT_FALSE(seats[0].isWinter);
    EXPECT_TRUE(human.Object().ActiveSelf()) << "the lounge is the current area";
    EXPECT_TRUE(At(10).isHasHuman1);
    EXPECT_EQ(At(10).human1, &human.Object());

    lounge->PutHumanPosition(human, kSofa, 1, false);
    ASSERT_EQ(seats.size(), 2u);
    EXPECT_FALSE(seats[1].HasSeat()) << "a group of one has no seat for the partner";
    EXPECT_FALSE(seats[1].isMain);
    EXPECT_FALSE(human.Object().ActiveSelf());
    // The sofa here is variant 1, so asking for variant 0 finds nothing and the record stays at
    // two entries.
    lounge->PutHumanPosition(human, kSofa, 0, false);  // no such variant here: nobody is seated
    EXPECT_EQ(seats.size(), 2u);
    game.Weathers({WeatherType::Snow});
    game.areaType = AreaType::Garden;
    lounge->PutHumanPosition(human, kSofa, 1, true);
    // The person is still given a seat while another area is current; what changes is that the
    // object is switched off.
    ASSERT_EQ(seats.size(), 3u);
    EXPECT_TRUE(seats[2].isWinter);
    EXPECT_FALSE(human.Object().ActiveSelf()) << "people seated here show only in the lounge";
}

// --- floors and walls

class LoungePatternTest : public LoungeControllerTest {
protected:
    // Runs after the base constructor, so lounge and root exist. Saved floor and wall both start
    // at pattern 0, with just that pattern unlocked.
    LoungePatternTest() {
        for (const char* name : {"floor/0", "floor/1", "wall/0", "wall/1"}) Register(name);
        floors.data = {"floor/0", "floor/1"};
        walls.data = {"wall/0", "wall/1"};
        lounge->floor = Surface("Floor", 0, lounge->floorPattern);
        lounge->wall = Surface("Wall", 1, lounge->wallPattern);
        game.PlayerUnlockFloors({0});
        game.PlayerUnlockWalls({0});
    }
    // Both surfaces get both pattern lists; renoType decides which one is drawn, 0 for the floor
    // and 1 for the wall. The lists are held by pointer and belong to the fixture.
    FloorPatternGenerate* Surface(const char* name, int renoType, const Prefab& tile) {
        auto* tiler = world.CreateObject(name, root)->AddComponent<FloorPatternGenerate>();
        tiler->pattern = &tile;
        tiler->parent = &tiler->Object();
        tiler->bounds = {-2, 2, 1, -1};
        tiler->renoType = renoType;
        tiler->floorData = &floors;
        tiler->wallData = &walls;
        return tiler;
    }
    // The sprite the surface is drawn with, or "" when nothing is drawn.
    std::string Drawn(const Prefab& tile) const {
        // A surface is made of many tiles, so their names are gathered in a set. More than one
        // name means that tiles of an old pattern were left among the new ones, and the check
        // below fails.
        std::set<std::string> names;
        for (PoolItem* copy : pools->GetList(tile))
            if (copy->Object().ActiveSelf())
                names.insert(world.Sprites().Info(copy->Object().GetComponent<engine::SpriteRenderer>()->Sprite()).name);
        EXPECT_LE(names.size(), 1u);
        return names.empty() ? "" : *names.begin();
    }
    PatternData floors, walls;
};

TEST_F(LoungePatternTest, PreviewsBuysAndCancelsDrawTheRightPattern) {
    // An empty house is enough, because starting the lounge already draws the saved patterns.
    Build({});
    EXPECT_EQ(Drawn(lounge->floorPattern), "floor/0");
    EXPECT_EQ(Drawn(lounge->wallPattern), "wall/0");

    // A preview changes the drawing of one surface and saves nothing, which is why cancelling can
    // return to wall 0.
    lounge->OnChangeFloorWallOnEdit(1, 1);
    EXPECT_EQ(Drawn(lounge->wallPattern), "wall/1");
    EXPECT_EQ(Drawn(lounge->floorPattern), "floor/0");
    lounge->OnCancelPutFloorOrWall(1);
    EXPECT_EQ(Drawn(lounge->wallPattern), "wall/0") << "the saved wall comes back";

    // Buying a pattern for use does three things: it unlocks it, makes it current and draws it.
    lounge->OnUnlockNewWallOrFloor(0, 1);
    EXPECT_EQ(game.PlayerCurFloorIndex(), 1);
    EXPECT_EQ(game.PlayerUnlockFloors(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Drawn(lounge->floorPattern), "floor/1");

    lounge->OnChangeFloorWallOnEdit(1, 1);
    // Putting a bought pattern into storage unlocks it but keeps the current one, so the previewed
    // wall 1 gives way to wall 0.
    lounge->OnPutMineFloorOrWall(1, 1);
    EXPECT_EQ(game.PlayerUnlockWalls(), (std::vector<int>{0, 1}));
    EXPECT_EQ(game.PlayerCurWallIndex(), 0);
    EXPECT_EQ(Drawn(lounge->wallPattern), "wall/0");

    lounge->OnChangeFloorWallOnEdit(1, 1);
    // Wall 1 was unlocked in the step before; taking it from storage now makes it current and
    // leaves it drawn.
    lounge->OnPutFromMine(1, 1);
    EXPECT_EQ(game.PlayerCurWallIndex(), 1);
    EXPECT_EQ(Drawn(lounge->wallPattern), "wall/1");
}

}  // namespace
}  // namespace catnook
