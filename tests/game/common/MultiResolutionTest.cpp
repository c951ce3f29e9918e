/*
 * Builds a fresh world for each screen size and checks how the areas are stretched sideways to fit
 * it. The component does its work when its object becomes active and publishes itself through a
 * static pointer that must be null again once the world is gone.
 */
#include "game/common/MultiResolution.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/World.h"

namespace {

using catnook::MultiResolution;

// One screen size with the stretch and the width difference expected for it.
struct Screen {
    int width;
    int height;
    float baseScale;
    float scaleWidth;
};

TEST(MultiResolution, StretchesEveryAreaToTheScreensAspect) {
    // The reference view is 16:9 and 3.6 high, so 6.4 wide. The scale is the screen's aspect
    // divided by 16:9: 1440x720 gives 2 / 1.778 = 1.125, and the width difference is 6.4 * (1 -
    // 1.125) = -0.8. For 1024x768 it is 0.75 and 1.6.
    const float camWidth = 3.6f * 16.0f / 9.0f;
    const Screen screens[] = {
        {1280, 720, 1.0f, 0.0f},
        {1440, 720, 1.125f, camWidth * -0.125f},  // 2:1, the house 12.5 % wider
        {1024, 768, 0.75f, camWidth * 0.25f},     // 4:3
    };
    for (const Screen& screen : screens) {
        engine::SpriteLibrary sprites;
        engine::World world{sprites};
        world.SetScreenSize(screen.width, screen.height);
        engine::GameObject* object = world.CreateObject("MultiResolution");
        // Kept inactive while the areas are assigned, so the component does not start with empty
        // pointers; activating it below runs the scaling.
        object->SetActive(false);
        auto* adapt = object->AddComponent<MultiResolution>();
        std::vector<engine::GameObject*> areas;
        for (const char* name : {"Lounge", "Garden", "Bedroom", "FoodFloor", "Rooftop"}) areas.push_back(world.CreateObject(name));
        adapt->loungeMain = areas[0];
        adapt->garden = areas[1];
        adapt->bedRoom = areas[2];
        adapt->foodFloor = areas[3];
        adapt->rooftopMain = areas[4];
        adapt->platformLounge = world.CreateObject("PlatformLounge");
        object->SetActive(true);

        ASSERT_EQ(MultiResolution::ins, adapt);
        EXPECT_FLOAT_EQ(MultiResolution::ins->baseScale, screen.baseScale) << screen.width << "x" << screen.height;
        EXPECT_NEAR(MultiResolution::ins->scaleWidth, screen.scaleWidth, 1e-5f) << screen.width << "x" << screen.height;
        EXPECT_FLOAT_EQ(adapt->baseCamSizeWidth, camWidth);
        for (engine::GameObject* area : areas) {
            EXPECT_FLOAT_EQ(area->LocalScale().x, screen.baseScale) << area->Name();
            // Only the width is stretched; the height keeps its scale.
            EXPECT_FLOAT_EQ(area->LocalScale().y, 1.0f) << area->Name();
        }
        // The platform is assigned like the areas but must keep its own scale.
        EXPECT_FLOAT_EQ(adapt->platformLounge->LocalScale().x, 1.0f);
    }
    // The scale went with each world: nothing is left for the next scene.
    EXPECT_EQ(MultiResolution::ins, nullptr);
}

}  // namespace
