#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/App.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "GameSceneTestSupport.h"

namespace {

using testing_support::GameSceneHarness;

// The view the house is laid out for, in world units either side of the centre.
constexpr float kHalfWidth = 6.4f, kHalfHeight = 3.6f;

struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape kShapes[] = {{"16:9", 1280, 720}, {"19.5:9", 2340, 1080}, {"4:3", 1024, 768}};

// The whole laid-out view is on screen, filling it on one axis; the rest of
// the screen shows more of the world, and the art keeps its shape.
void ExpectTheHouseFits(GameSceneHarness& scene, const Shape& shape) {
    const engine::World& world = scene.harness().GetWorld();
    SCOPED_TRACE(shape.name);
    const engine::Camera& camera = world.Camera();
    EXPECT_FLOAT_EQ(camera.HalfWidth() / camera.HalfHeight(), static_cast<float>(shape.width) / shape.height);
    EXPECT_GE(camera.HalfWidth(), kHalfWidth - 1e-4f);
    EXPECT_GE(camera.HalfHeight(), kHalfHeight - 1e-4f);
    EXPECT_TRUE(std::abs(camera.HalfWidth() - kHalfWidth) < 1e-4f || std::abs(camera.HalfHeight() - kHalfHeight) < 1e-4f);
    for (const engine::GameObject* root : scene.game().areaRoots) {
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->LocalScale(), (engine::Vec2{1, 1})) << root->Name() << " is stretched";
    }
}

TEST(GameSceneScreenShape, TheHouseKeepsItsShapeOnEveryScreen) {
    for (const Shape& shape : kShapes) {
        GameSceneHarness scene;
        scene.ScreenSize(shape.width, shape.height);
        testing_support::StartWithCharacters(scene);
        scene.harness().Frames(1);
        ExpectTheHouseFits(scene, shape);
    }
}

TEST(GameSceneScreenShape, AResizedWindowIsFollowedAtOnce) {
    GameSceneHarness scene;
    testing_support::StartWithCharacters(scene);
    scene.harness().Frames(1);
    auto& renderer = dynamic_cast<engine::NullRenderer&>(scene.harness().GetApp().GetRenderer());
    for (const Shape& shape : {kShapes[2], kShapes[1], kShapes[0]}) {
        renderer.Resize(shape.width, shape.height);
        scene.harness().Frames(1);
        ExpectTheHouseFits(scene, shape);
    }
}

}  // namespace
