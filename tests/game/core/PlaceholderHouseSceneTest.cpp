/*
 * Drives the placeholder house through simulated taps and time, and reads the result from the
 * message text and the cat's scale. The fixture loads the scene anew for each test, so pet counts
 * start from zero.
 */
#include "game/core/PlaceholderHouseScene.h"

#include <gtest/gtest.h>

#include "engine/automation/Harness.h"
#include "engine/scene/SceneInspector.h"
#include "engine/ui/Text.h"
#include "game/core/CheckedContent.h"
#include "game/desktop/GameApp.h"
#include "game/pets/CatPoses.h"

namespace catnook {
namespace {

class PlaceholderHouseTest : public ::testing::Test {
protected:
    PlaceholderHouseTest() {
        harness.LoadArt(std::filesystem::path(CATNOOK_SOURCE_CONTENT_DIR) / "art");
        // Scenes are registered before "Main" is loaded by name.
        RegisterGameScenes(harness.GetApp(), content.content);
        harness.Load("Main");
        harness.Advance(0.5);  // the interface's start-up cover fades out first
    }

    std::string Message() { return harness.Find("messageTxt")->GetComponent<engine::ui::Text>()->GetText(); }

    // Declared before the harness, so the content is built first and destroyed last, outliving the
    // app whose scenes were registered with it.
    const CheckedContent content = CheckedContent::Load(CATNOOK_SOURCE_CONTENT_DIR, CatSeatPoseNames());
    engine::Harness harness;
};

TEST_F(PlaceholderHouseTest, TheButtonCountsPetsAndTheCatAnswersTaps) {
    EXPECT_EQ(Message(), "Welcome home");
    harness.Tap("petBtn");
    EXPECT_EQ(Message(), "Purr... petted 1 time");
    harness.Tap("petBtn");
    EXPECT_EQ(Message(), "Purr... petted 2 times");
    harness.Tap("Cat");
    EXPECT_EQ(Message(), "Meow!");
}

TEST_F(PlaceholderHouseTest, ATapOnTheButtonIsNotAlsoATapOnTheHouse) {
    // Move the cat under the button: the control takes the tap, the house never sees it.
    engine::GameObject* cat = harness.Find("Cat");
    engine::World& world = harness.GetWorld();
    const auto rect = engine::SceneInspector(world).ScreenRect(*harness.Find("petBtn"));
    ASSERT_TRUE(rect);
    // The button's rectangle is in screen coordinates and the cat's position in world ones, hence
    // the conversion through the camera.
    cat->SetPosition(world.Camera().ScreenToWorld(rect->Center()));
    harness.Tap("petBtn");
    EXPECT_EQ(Message(), "Purr... petted 1 time");
    EXPECT_THROW(harness.Tap("Cat"), engine::AutomationError);  // covered by the button
}

TEST_F(PlaceholderHouseTest, TheBounceSettlesBackToRest) {
    harness.Tap("petBtn");
    engine::GameObject* cat = harness.Find("Cat");
    // A tenth of a second lands in mid-bounce, where the scale must differ from 1; one second
    // later it has to be back within 0.0001.
    harness.Advance(0.1);
    EXPECT_NE(cat->LocalScale(), engine::Vec2(1, 1));
    harness.Advance(1);
    EXPECT_NEAR(cat->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(cat->LocalScale().y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace catnook
