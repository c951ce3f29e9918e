/*
 * Plays the two icon animations frame by frame in a small world and reads the icon's transform at
 * the end of each leg. The helpers set the start pose at once, and World::Step then moves it.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/common/GameHelper.h"

namespace {

using catnook::GameHelper;

class GameHelperAnimationTest : public ::testing::Test {
protected:
    GameHelperAnimationTest() {
        icon = world.CreateUiObject("icon");
        icon->SetLocalPosition({40, 20});
        image = icon->AddComponent<engine::ui::Image>();
    }
    void StepSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.2 s gives 12.5, cut to 12 steps, so float
        // error cannot lose one.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world.Step(1.0f / 60.0f, input);
    }

    engine::SpriteLibrary sprites;
    engine::World world{sprites};
    engine::Input input;
    engine::GameObject* icon = nullptr;
    engine::ui::Image* image = nullptr;
};

TEST_F(GameHelperAnimationTest, ScaleAnimPulsesOutAndBack) {
    // A scale unlike either argument, so the check for 1.0 proves that the call itself sets the
    // start.
    icon->SetLocalScale(3.0f);
    GameHelper::DoScaleAnim(image, 1.0f, 1.5f, 0.2f, 0.3f);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1.0f);
    StepSeconds(0.2f);
    EXPECT_NEAR(icon->LocalScale().x, 1.5f, 1e-3f);
    // Slightly longer than the 0.3 s return leg, so the end value is reached exactly.
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1.0f);
}

TEST_F(GameHelperAnimationTest, MoveScaleAnimDropsFromAboveAndSettlesInPlace) {
    GameHelper::DoMoveScaleAnim(image, 0.5f, 1.0f, 0.2f, 0.3f);
    // The icon stood at y 20, so it starts 100 above its place.
    EXPECT_FLOAT_EQ(icon->LocalPosition().y, 120.0f);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 0.5f);
    StepSeconds(0.2f);
    // The first leg overshoots to 10 below the resting place, with the scale at 0.9; the second
    // leg settles both.
    EXPECT_NEAR(icon->LocalPosition().y, 10.0f, 1e-2f);
    EXPECT_NEAR(icon->LocalScale().x, 0.9f, 1e-3f);
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(icon->LocalPosition().y, 20.0f);
    EXPECT_FLOAT_EQ(icon->LocalPosition().x, 40.0f);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1.0f);
}

TEST_F(GameHelperAnimationTest, NoImageNoAnimation) {
    // Without an image the result is an inactive handle, which callers can still query.
    EXPECT_FALSE(GameHelper::DoScaleAnim(nullptr, 1, 2, 0.1f, 0.1f).IsActive());
    EXPECT_FALSE(GameHelper::DoMoveScaleAnim(nullptr, 1, 2, 0.1f, 0.1f).IsActive());
}

}  // namespace
