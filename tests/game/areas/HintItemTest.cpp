/*
 * Creates hint markers in a small scene and checks their setup and what a tap on one sends to the
 * current controller. Tap queries the world at a point and calls SetVisual on the hint it finds,
 * so visibility, tag and collider are tested along with the call. The recording controller notes
 * each call with its slot index, and the edit bar's shop flag decides which of two calls a tap
 * makes.
 */
#include "game/areas/HintItem.h"

#include <gtest/gtest.h>

#include "engine/scene/BoxCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/support/SceneFixture.h"
#include "game/ui/UIEditMode.h"
#include "support/LogLines.h"
#include "support/RecordingController.h"
#include "support/TestGame.h"

namespace catnook {
namespace {

using engine::test::VecNear;

class HintItemTest : public engine::test::SceneFixture {
protected:
    HintItemTest() {
        for (const char* name : {"lounge/markers/hint", "lounge/markers/hint_arrow"}) {
            engine::SpriteInfo info;
            info.name = name;
            info.size = {80, 40};
            sprites.Register(info);
        }
        t.game().controller = &controller;
        editMode.OnStart();
    }

    HintItem* Make(int index, engine::Vec2 at) {
        return HintItem::Create(world, nullptr, index, at, "lounge/markers/hint", "lounge/markers/hint_arrow", 50);
    }
    // What the tap handler does with a tap on a "Platform" object.
    void Tap(engine::Vec2 at) {
        // Other colliders may lie under the point, so both the tag and the component are checked.
        // The first hint found ends the search; reaching the end fails the test.
        for (auto* collider : world.QueryPoint(at))
            if (collider->Tag() == "Platform")
                if (auto* hint = collider->Object().GetComponent<HintItem>()) return hint->SetVisual();
        ADD_FAILURE() << "no hint at (" << at.x << ", " << at.y << ")";
    }

    testing_support::TestGame t;
    testing_support::RecordingController controller;
    // The edit bar's flag, as the hints read it.
    UIEditMode& editMode = *world.CreateObject("UIEditMode")->AddComponent<UIEditMode>();
    // A reference to the component's own field, so it must be declared after editMode.
    bool& isEditFromShop = editMode.isEditFromShop;
};

TEST_F(HintItemTest, AMarkerIsAHiddenPlatformWithItsArrowAbove) {
    HintItem* hint = Make(6, {1, 2});
    engine::GameObject& object = hint->Object();
    EXPECT_EQ(object.Name(), "HintItem");
    EXPECT_EQ(object.Tag(), "Platform");
    EXPECT_EQ(hint->index, 6);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_TRUE(VecNear(object.LocalPosition(), {1, 2}));
    // The collider takes the sprite's size at 100 pixels to a unit: 80 by 40 becomes 0.8 by 0.4.
    EXPECT_TRUE(VecNear(object.GetComponent<engine::BoxCollider>()->Size(), {0.8f, 0.4f}));

    engine::GameObject* arrow = object.Find("ArrowObj");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(VecNear(arrow->LocalPosition(), {0, 0.3f}));
    EXPECT_EQ(arrow->SortingOrder(), object.SortingOrder() + 1);
    EXPECT_EQ(arrow->GetComponent<engine::SpriteRenderer>()->Sprite(), sprites.Find("lounge/markers/hint_arrow"));
}

TEST_F(HintItemTest, SetVisualReachesTheCurrentArea) {
    HintItem* hint = Make(6, {1, 2});
    hint->Object().SetActive(true);
    Tap({1, 2});
    // The same marker is tapped again, which shows that the flag is read at the tap and not when
    // the marker is created.
    isEditFromShop = true;
    Tap({1, 2});
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"SetVisualItem(6)", "SetVisualItemFromShop(6)"}));
}

TEST_F(HintItemTest, AHiddenMarkerCannotBeTapped) {
    Make(6, {1, 2});
    EXPECT_TRUE(world.QueryPoint({1, 2}).empty());
}

TEST_F(HintItemTest, WithNoCurrentAreaATapIsLogged) {
    // Undoes the constructor's assignment, so SetVisual has no controller to call and must log
    // instead.
    t.game().controller = nullptr;
    testing_support::LogLines log;
    Make(3, {0, 0})->SetVisual();
    EXPECT_TRUE(log.HasError("HintItem 3 was tapped with no current area"));
}

TEST_F(HintItemTest, EveryPositionOfAMapGetsItsMarker) {
    Map map;
    map.mapName = "Lounge";
    for (int i = 0; i < 3; ++i) map.mapPos.push_back({i, 0, {static_cast<float>(i), -1}, nullptr});
    HintItem::CreateForMap(map, world, nullptr, "lounge/markers/hint", "lounge/markers/hint_arrow", 50);
    for (const auto& pos : map.mapPos) {
        ASSERT_NE(pos.hintItem, nullptr);
        EXPECT_EQ(pos.hintItem->index, pos.index);
        EXPECT_TRUE(VecNear(pos.hintItem->Object().LocalPosition(), pos.position));
    }
    // Markers start hidden, so the one to be tapped has to be activated first.
    map.mapPos[2].hintItem->Object().SetActive(true);
    Tap({2, -1});
    EXPECT_EQ(controller.calls, std::vector<std::string>{"SetVisualItem(2)"});
}

}  // namespace
}  // namespace catnook
