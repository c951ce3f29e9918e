#include "game/scene/GameController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/BoxCollider.h"
#include "engine/scene/World.h"
#include "game/areas/HintItem.h"
#include "game/areas/IClick.h"
#include "game/common/Config.h"
#include "game/people/HumanController.h"
#include "game/pets/CatController.h"
#include "game/pets/FoodFloorController.h"
#include "game/pets/VisitorController.h"
#include "engine/ui/Image.h"
#include "game/ui/UI.h"
#include "GameSceneTestSupport.h"
#include "support/RecordingController.h"

namespace {

using catnook::AreaType;
using catnook::GameController;
using catnook::GameManager;
using testing_support::GameSceneHarness;
using testing_support::Systems;

TEST(GameControllerTick, PeopleEvery600SecondsMoodAt120ThenEvery1800) {
    GameSceneHarness scene;
    GameManager& g = scene.Start();  // the first run: the people are not seated at the start
    GameController& tick = *Systems(g).gameController;
    int peopleMoves = 0;
    Systems(g).humanController->onPositionsChanged.AddListener([&] { ++peopleMoves; });
    EXPECT_EQ(tick.humanUpdateTime, 600);
    EXPECT_EQ(tick.timeUpdateKhoO, 120);

    struct Check {
        int at;  // seconds since the start
        int peopleMoves;
        int moodRolls;
        int humanUpdateTime;
        int timeUpdateKhoO;
    };
    const Check checks[] = {
        {1, 0, 0, 599, 119},     {119, 0, 0, 481, 1},     {120, 0, 1, 480, 1800}, {599, 0, 1, 1, 1321},
        {600, 1, 1, 600, 1320},  {1200, 2, 1, 600, 720},  {1919, 3, 1, 481, 1},   {1920, 3, 2, 480, 1800},
    };
    // Two cats that sulk: a mood roll with fewer than three cats puts both
    // back in the mood, so each roll shows. Their timers show the cat tick.
    constexpr int kLongFull = 100000;
    g.PlayerUnlockCat().assign(2, {0, kLongFull, catnook::PlayerCatState::Full, 0, 0, {}, true});
    g.PlayerUnlockCat()[1].catIndex = 1;
    // A filled bowl shows the food tick.
    g.FoodFloor().items[0] = {true, false, 0, 0, 0, 0, 0};
    Systems(g).foodFloorController->Init(g.FoodFloor());
    Systems(g).foodFloorController->SetFood(0, 0);
    // A visitor staying for long shows the visitor tick.
    constexpr int kLongStay = 100000;
    catnook::PlayerVisitorInfo visitor;
    visitor.type = catnook::VisitorType::Bear;
    visitor.timeCount = kLongStay;
    g.PlayerVisitorData().data = {visitor};
    // And a stray staying for long the stray tick.
    g.PlayerWildCatData().data = {{20, kLongStay, catnook::AreaType::Garden, 0, 0, 0}};
    int now = 0;
    int rolls = 0;
    for (const Check& c : checks) {
        testing_support::Seconds(scene, c.at - now);
        now = c.at;
        SCOPED_TRACE(now);
        EXPECT_EQ(peopleMoves, c.peopleMoves);
        const bool rolled = c.moodRolls > rolls;
        rolls = c.moodRolls;
        for (auto& cat : g.PlayerUnlockCat()) {
            EXPECT_EQ(cat.isKhoO, !rolled);
            cat.isKhoO = true;
        }
        EXPECT_EQ(tick.humanUpdateTime, c.humanUpdateTime);
        EXPECT_EQ(tick.timeUpdateKhoO, c.timeUpdateKhoO);
        // Every second each timer moves once.
        ASSERT_EQ(g.PlayerVisitorData().data.size(), 1u);
        EXPECT_EQ(g.PlayerVisitorData().data[0].timeCount, kLongStay - now);
        ASSERT_EQ(g.PlayerWildCatData().data.size(), 1u);
        EXPECT_EQ(g.PlayerWildCatData().data[0].timeCount, kLongStay - now);
        EXPECT_EQ(g.PlayerUnlockCat()[0].timeCount, kLongFull - now);
        EXPECT_EQ(g.FoodFloor().items[0].timeExistFood, catnook::Config::BaseTimeFoodExist - now);
    }
}

TEST(GameControllerTick, APeopleMoveIsHiddenByAFlashOnlyWhenSomeoneMoved) {
    GameSceneHarness scene;
    // The first run, before the choice: the house has no furniture yet, so
    // every move sends the people to the porch.
    GameManager& g = scene.Start();
    catnook::HumanController& people = *Systems(g).humanController;
    int moves = 0;
    people.onPositionsChanged.AddListener([&] { ++moves; });
    const auto flashShown = [&] { return Systems(g).ui->flashIm->Object().ActiveSelf(); };
    // Ordinary frames up to the tick that seats the people; a one-second
    // frame would play the whole flash within itself.
    const auto frameOfNextMove = [&] {
        const int before = moves;
        for (int frame = 0; frame < 120 && moves == before; ++frame) scene.harness().Frames(1);
        return moves == before + 1;
    };
    testing_support::Seconds(scene, 598);
    ASSERT_FALSE(flashShown());
    ASSERT_TRUE(frameOfNextMove());
    EXPECT_TRUE(people.isHasUpdate);  // from nowhere to the porch
    EXPECT_TRUE(flashShown());

    testing_support::Seconds(scene, 10);
    ASSERT_FALSE(flashShown());
    testing_support::Seconds(scene, 588);
    ASSERT_TRUE(frameOfNextMove());
    EXPECT_FALSE(people.isHasUpdate);  // the porch again
    EXPECT_FALSE(flashShown());
}

// Furniture that writes down its taps.
class TappedItem : public engine::Behaviour, public catnook::IClick {
public:
    TappedItem(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnClick() override { log_.push_back(name_); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

// The house on the food floor (where taps count), a recording area behind
// the hint markers, and a way to stack tappable things at the centre.
class TapHandlerTest : public ::testing::Test {
protected:
    TapHandlerTest() : g(testing_support::StartWithCharacters(scene)) {
        scene.harness().Advance(0.5);  // the start-up cover is gone
        g.SetController(AreaType::FoodFloor);
        g.controller = &area;
    }

    engine::GameObject* Item(const std::string& name, int order, bool clickable = true) {
        engine::GameObject* o = World().CreateObject(name);
        o->SetTag("Item");
        o->SetSortingOrder(order);
        o->AddComponent<engine::BoxCollider>(engine::Vec2{1, 1});
        if (clickable) o->AddComponent<TappedItem>(taps, name);
        return o;
    }
    engine::GameObject* Marker(int index, int order) {
        engine::GameObject* o = World().CreateObject("HintItem");
        o->SetTag("Platform");
        o->SetSortingOrder(order);
        o->AddComponent<engine::BoxCollider>(engine::Vec2{1, 1});
        o->AddComponent<catnook::HintItem>()->index = index;
        return o;
    }
    void Tap() { scene.harness().TapWorld({0, 0}); }
    engine::World& World() { return scene.harness().GetWorld(); }
    GameController& controller() { return *Systems(g).gameController; }

    GameSceneHarness scene;
    GameManager& g;
    testing_support::RecordingController area;
    std::vector<std::string> taps;
};

TEST_F(TapHandlerTest, OnAStackTheSecondAndThirdTapsReachTheLowerItem) {
    engine::GameObject* top = Item("top", 2);
    Item("lower", 1);
    Tap();
    Tap();
    Tap();
    EXPECT_EQ(taps, (std::vector<std::string>{"top", "lower", "lower"}));
    EXPECT_EQ(controller().lastItemId, top->InstanceId());
}

TEST_F(TapHandlerTest, AnItemOverAMarkerGivesTheSecondTapToTheMarker) {
    engine::GameObject* top = Item("sofa", 2);
    Marker(7, 1);
    Tap();
    Tap();
    EXPECT_EQ(taps, std::vector<std::string>{"sofa"});
    EXPECT_EQ(area.calls, std::vector<std::string>{"SetVisualItem(7)"});
    EXPECT_EQ(controller().lastPlatformId, top->InstanceId());
}

TEST_F(TapHandlerTest, OneHitGoesToItsMarkerOrItem) {
    engine::GameObject* marker = Marker(3, 1);
    Tap();
    EXPECT_EQ(area.calls, std::vector<std::string>{"SetVisualItem(3)"});
    EXPECT_EQ(controller().lastPlatformId, marker->InstanceId());
    marker->SetActive(false);

    engine::GameObject* bowl = Item("bowl", 1);
    Tap();
    EXPECT_EQ(taps, std::vector<std::string>{"bowl"});
    EXPECT_EQ(controller().lastItemId, bowl->InstanceId());
}

TEST_F(TapHandlerTest, AnItemWithoutAClickHandlerOrAnUntaggedObjectDoesNothing) {
    Item("bare", 1, false);
    Tap();
    EXPECT_EQ(controller().lastItemId, 0);
    engine::GameObject* plain = Item("plain", 2);
    plain->SetTag("");
    Tap();
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(controller().lastItemId, 0);
    EXPECT_TRUE(area.calls.empty());
}

TEST_F(TapHandlerTest, OnlyTheFoodFloorAndARooftopWithANameBoardTakeTaps) {
    Item("piece", 1);
    // The rooftop opens with the taps on and turns them off: no name board stands.
    const std::pair<AreaType, bool> table[] = {{AreaType::Main, false},     {AreaType::Garden, false},
                                               {AreaType::Bedroom, false},  {AreaType::Rooftop, false},
                                               {AreaType::FoodFloor, true}};
    for (const auto& [areaType, takesTaps] : table) {
        SCOPED_TRACE(static_cast<int>(areaType));
        taps.clear();
        g.SetController(areaType);
        Tap();
        EXPECT_EQ(taps.size(), takesTaps ? 1u : 0u);
    }
}

TEST_F(TapHandlerTest, ATapOnAnInterfaceControlStaysThere) {
    engine::GameObject* everywhere = Item("wall", 1);
    everywhere->GetComponent<engine::BoxCollider>()->SetSize({100, 100});
    Tap();
    EXPECT_EQ(taps, std::vector<std::string>{"wall"});
    // The menu button stands over the wall too.
    scene.harness().Tap("menuBtn");
    EXPECT_EQ(taps, std::vector<std::string>{"wall"});
}

}  // namespace
