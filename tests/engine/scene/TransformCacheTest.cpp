/*
 * Moves, turns, scales and reparents objects, then checks that positions and draw items follow.
 * DrawnAt builds a real draw list and finds the object's rectangle in it, so both the pose and its
 * way to the screen are tested. Matrices are used once before the change, because a stale one
 * could not show otherwise.
 */
#include <functional>
#include <vector>

#include "engine/scene/RectRenderer.h"
#include "engine/support/SceneFixture.h"

namespace engine::test {
namespace {

// Objects keep their local matrix between frames: every way of changing a
// pose must reach the world positions and draw items of the object and of
// everything below it, also after the matrices were used once.
using TransformCacheTest = SceneFixture;

// Where the rectangle drawn by `object` lands on screen.
Vec2 DrawnAt(World& world, const GameObject& object) {
    DrawList list;
    world.BuildDrawList(list, 1280, 720);
    // The width serves as the object's identity, so it must be unique in the world. The item
    // carries the unscaled size, so the match also holds under a scaled parent.
    const float label = object.GetComponent<RectRenderer>()->Size().x;
    for (const DrawItem& item : list.items) {
        // The local origin through the item's transform is the rectangle's position in screen
        // pixels.
        if (item.size.x == label) return item.transform.Apply({0, 0});
    }
    ADD_FAILURE() << object.Name() << " is not drawn";
    return {};
}

struct PoseChange {
    const char* what;
    std::function<void(World&, GameObject& parent, GameObject& child)> change;
    Vec2 childWorld;
};

TEST_F(TransformCacheTest, EveryPoseChangeReachesChildrenAndTheirDrawItems) {
    // The child starts one unit right of a parent at (1, 0). Turning the parent by 90 swings that
    // offset to (0, 1), so the child lands at (1, 1); scaling by 2 makes it (2, 0) and lands at
    // (3, 0).
    const std::vector<PoseChange> cases{
        {"parent moved", [](World&, GameObject& p, GameObject&) { p.SetLocalPosition({2, 0}); }, {3, 0}},
        {"parent placed in the world", [](World&, GameObject& p, GameObject&) { p.SetPosition({-1, 1}); }, {0, 1}},
        {"parent turned", [](World&, GameObject& p, GameObject&) { p.SetLocalRotation(90); }, {1, 1}},
        {"parent scaled", [](World&, GameObject& p, GameObject&) { p.SetLocalScale(2.0f); }, {3, 0}},
        {"parent stretched", [](World&, GameObject& p, GameObject&) { p.SetLocalScale(Vec2{3, 1}); }, {4, 0}},
        {"child moved", [](World&, GameObject&, GameObject& c) { c.SetLocalPosition({0, 2}); }, {1, 2}},
        {"child placed in the world", [](World&, GameObject&, GameObject& c) { c.SetPosition({-2, -2}); }, {-2, -2}},
        {"child moved to another parent",
         [](World& w, GameObject&, GameObject& c) {
             GameObject* other = w.CreateObject("other");
             other->SetPosition({0, -2});
             c.SetParent(other);
         },
         {1, -2}},
        {"child made a root", [](World&, GameObject&, GameObject& c) { c.SetParent(nullptr); }, {1, 0}},
        {"child moved keeping its pose, then its new parent moved",
         [](World& w, GameObject&, GameObject& c) {
             GameObject* other = w.CreateObject("other");
             other->SetPosition({0, -2});
             other->SetLocalRotation(90);
             other->SetLocalScale(2.0f);
             // Keeping the pose holds the child at (2, 0). Seen from `other` at (0, -2), turned by
             // 90 and doubled, that is local (1, -1). Raising `other` by one unit then lifts the
             // child to (2, 1).
             c.SetParent(other, true);
             other->SetLocalPosition({0, -1});
         },
         {2, 1}},
    };
    for (const PoseChange& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each case, so one change cannot carry over into the next.
        World w(sprites);
        GameObject* parent = w.CreateObject("parent");
        parent->SetPosition({1, 0});
        GameObject* child = w.CreateObject("child", parent);
        child->SetLocalPosition({1, 0});
        child->AddComponent<RectRenderer>(Vec2{0.25f, 0.25f});
        // Also makes the world compute and use its matrices before the change.
        EXPECT_TRUE(VecNear(DrawnAt(w, *child), w.Camera().WorldToScreen({2, 0})));

        c.change(w, *parent, *child);
        EXPECT_TRUE(VecNear(child->Position(), c.childWorld));
        // The wider tolerance is in pixels, where float rounding from turning and scaling is
        // larger than in world units.
        EXPECT_TRUE(VecNear(DrawnAt(w, *child), w.Camera().WorldToScreen(c.childWorld), 1e-3f));
    }
}

TEST_F(TransformCacheTest, AMovingObjectIsDrawnWhereItIsEachFrame) {
    GameObject* o = world.CreateObject("o");
    o->AddComponent<RectRenderer>(Vec2{0.5f, 0.5f});
    for (int frame = 0; frame < 3; ++frame) {
        o->SetLocalPosition({0.5f * frame, 0});
        // Half a unit a frame is 50 pixels, counted from the screen's centre at x = 640.
        EXPECT_TRUE(VecNear(DrawnAt(world, *o), {640 + 50.0f * frame, 360}));
    }
}

}  // namespace
}  // namespace engine::test
