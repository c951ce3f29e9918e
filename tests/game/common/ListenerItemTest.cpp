/*
 * Sends pointer events through a real world step and counts how often the listener's action runs.
 * The collider, the sorting order of overlapping objects and the stored action each decide whether
 * a press gets through.
 */
#include "game/common/ListenerItem.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/World.h"

namespace {

using catnook::ListenerItem;

class ListenerItemTest : public ::testing::Test {
protected:
    ListenerItemTest() {
        cat = world.CreateObject("Cat");
        // Below the sofa's order of 5 used later, so the sofa covers the cat.
        cat->SetSortingOrder(1);
        listener = cat->AddComponent<ListenerItem>(input);
        listener->col = cat->AddComponent<engine::BoxCollider>(engine::Vec2{1, 1});
        listener->SetUpAction([this] { ++clicks; });
    }
    // A frame in which the pointer does `what` at the centre of the screen (world 0,0).
    void Frame(void (engine::Input::*what)(engine::Vec2)) {
        // The frame is opened before the pointer event and stepped after it, so the press is seen
        // as new by exactly one step.
        input.BeginFrame();
        (input.*what)({640, 360});
        world.Step(1.0f / 60.0f, input);
    }

    engine::SpriteLibrary sprites;
    engine::World world{sprites};
    engine::Input input;
    engine::GameObject* cat = nullptr;
    ListenerItem* listener = nullptr;
    int clicks = 0;
};

TEST_F(ListenerItemTest, RunsItsActionWhenThePointerGoesDownOnIt) {
    Frame(&engine::Input::PointerDown);
    EXPECT_EQ(clicks, 1);
    Frame(&engine::Input::PointerMove);  // held, not pressed again
    Frame(&engine::Input::PointerUp);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListenerItemTest, AHiddenColliderAClearedActionOrAnObjectInFrontStopIt) {
    listener->HideCol();
    Frame(&engine::Input::PointerDown);
    EXPECT_EQ(clicks, 0);
    // The collider is shown again so that the next missed click can be blamed only on the sofa.
    listener->ShowCol();

    engine::GameObject* sofa = world.CreateObject("Sofa");
    sofa->SetSortingOrder(5);
    sofa->AddComponent<engine::BoxCollider>(engine::Vec2{2, 2});
    Frame(&engine::Input::PointerDown);
    EXPECT_EQ(clicks, 0);
    // With the sofa out of the way, the cleared action is the only thing left to stop the click.
    sofa->SetActive(false);

    listener->ClearAction();
    Frame(&engine::Input::PointerDown);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
