/*
 * Checks the order in which a world draws its objects and answers point queries, and the camera,
 * alpha and transform sums behind the drawn result. A test places objects, then reads either the
 * list filled by BuildDrawList, which runs back to front, or the colliders from QueryPoint, which
 * run front to back. World objects go by sorting order and then by creation in both, so the later
 * of two equals is drawn on top and hit first. Interface objects come after them in hierarchy
 * order, unless a SortingGroup sorts their subtree.
 */
#include <vector>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/CircleCollider.h"
#include "engine/scene/RectRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/support/SceneFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingGroup.h"

namespace engine::test {
namespace {

using DrawAndHitOrderTest = SceneFixture;

// Makes an object with a 1 x 1 box around its position and no renderer, so it can be hit but is
// not drawn.
GameObject* Tappable(World& world, const char* name, int order, Vec2 at) {
    GameObject* o = world.CreateObject(name);
    o->SetSortingOrder(order);
    o->SetPosition(at);
    o->AddComponent<BoxCollider>(Vec2{1, 1});
    return o;
}

TEST_F(DrawAndHitOrderTest, PointQueryIsFrontmostFirst) {
    GameObject* lowLate = Tappable(world, "lowLate", 0, {0, 0});
    GameObject* high = Tappable(world, "high", 5, {0.2f, 0});
    GameObject* lowEarlier = Tappable(world, "lowEarlier", 0, {0, 0.2f});
    GameObject* lowLatest = Tappable(world, "lowLatest", 0, {0.1f, 0.1f});
    // Has the highest order but lies away from the point, so it must not appear at all.
    Tappable(world, "elsewhere", 9, {3, 3});
    // Creation order: lowLate < high < lowEarlier < lowLatest.
    std::vector<GameObject*> got;
    for (Collider* c : world.QueryPoint({0.1f, 0.1f})) got.push_back(&c->Object());
    // The order of 5 wins although that object was made second; the three at order 0 follow, the
    // newest first.
    EXPECT_EQ(got, (std::vector<GameObject*>{high, lowLatest, lowEarlier, lowLate}));
}

TEST_F(DrawAndHitOrderTest, PointQuerySkipsDisabledCollidersAndRespectsShapeAndTransform) {
    GameObject* box = Tappable(world, "box", 0, {0, 0});
    // The scale stretches the 1 x 1 collider to reach 2 units either side, so x = 1.9 is inside
    // and 2.1 is outside.
    box->SetLocalScale(Vec2{4, 1});  // 4 x 1 units
    box->SetTag("Item");
    GameObject* ring = world.CreateObject("ring");
    auto* circle = ring->AddComponent<CircleCollider>(0.5f);
    // With the object at (0, 2) the centre is (1, 2). The point (1, 2.45) is 0.45 away and inside;
    // (1.4, 2.4) is about 0.57 away and outside the radius of 0.5.
    circle->SetOffset({1, 0});
    ring->SetPosition({0, 2});

    ASSERT_EQ(world.QueryPoint({1.9f, 0.4f}).size(), 1u);
    EXPECT_EQ(world.QueryPoint({1.9f, 0.4f})[0]->Tag(), "Item");
    EXPECT_TRUE(world.QueryPoint({2.1f, 0}).empty());
    EXPECT_EQ(world.QueryPoint({1.0f, 2.45f}).size(), 1u);
    EXPECT_TRUE(world.QueryPoint({1.4f, 2.4f}).empty()) << "outside the circle, inside its box";
    box->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_TRUE(world.QueryPoint({0, 0}).empty());
}

TEST_F(DrawAndHitOrderTest, DrawOrderIsSortingOrderThenCreationWithInterfaceOnTop) {
    // Made first but with the highest order, so going by creation alone would put it in the wrong
    // place.
    GameObject* front = world.CreateObject("front");
    front->SetSortingOrder(3);
    front->AddComponent<RectRenderer>()->SetColor(Color::Hex(0x0000FF));
    GameObject* back = world.CreateObject("back");
    back->SetSortingOrder(-1);
    back->AddComponent<RectRenderer>()->SetColor(Color::Hex(0xFF0000));
    GameObject* sameA = world.CreateObject("sameA");
    sameA->AddComponent<RectRenderer>()->SetColor(Color::Hex(0x00FF00));
    GameObject* sameB = world.CreateObject("sameB", back);  // a child does not inherit order
    sameB->AddComponent<RectRenderer>()->SetColor(Color::Hex(0x00FFFF));
    GameObject* hud = world.CreateUiObject("hud");
    hud->AddComponent<ui::Image>()->SetColor(Color::Hex(0xFFFFFF));

    DrawList list;
    world.BuildDrawList(list, 1280, 720);
    std::vector<Color> colors;
    // Each object has its own colour, which serves as its name in the list.
    for (const DrawItem& item : list.items) colors.push_back(item.color);
    EXPECT_EQ(colors, (std::vector<Color>{Color::Hex(0xFF0000), Color::Hex(0x00FF00), Color::Hex(0x00FFFF),
                                          Color::Hex(0x0000FF), Color::Hex(0xFFFFFF)}));
}

// A figure of nested parts inside a window: hierarchy order would put the
// tail (hung under the body) in front of it.
TEST_F(DrawAndHitOrderTest, ASortingGroupDrawsItsSubtreeBySortingOrderInItsPlaceInTheInterface) {
    auto colorsOf = [this] {
        DrawList list;
        world.BuildDrawList(list, 1280, 720);
        std::vector<Color> colors;
        for (const DrawItem& item : list.items) colors.push_back(item.color);
        return colors;
    };
    const Color frame = Color::Hex(0x111111), body = Color::Hex(0x222222), tail = Color::Hex(0x333333),
                head = Color::Hex(0x444444), eyes = Color::Hex(0x555555), cover = Color::Hex(0x666666);
    GameObject* window = world.CreateUiObject("window");
    window->AddComponent<ui::Image>()->SetColor(frame);
    GameObject* portrait = world.CreateUiObject("portrait", window);
    // The fade covers the parts but not the window or the cover, so the colours also show that
    // sorting leaves each part's alpha as it was.
    portrait->AddComponent<AlphaGroup>(0.5f);
    GameObject* bodyPart = world.CreateObject("body", portrait);
    bodyPart->AddComponent<SpriteRenderer>(boxSprite)->SetColor(body);
    GameObject* headPart = world.CreateObject("head", bodyPart);
    headPart->SetSortingOrder(1);
    headPart->AddComponent<SpriteRenderer>(boxSprite)->SetColor(head);
    GameObject* eyesPart = world.CreateObject("eyes", headPart);  // same order as the head, made later
    eyesPart->SetSortingOrder(1);
    eyesPart->AddComponent<SpriteRenderer>(boxSprite)->SetColor(eyes);
    GameObject* tailPart = world.CreateObject("tail", bodyPart);
    tailPart->SetSortingOrder(-1);
    tailPart->AddComponent<SpriteRenderer>(boxSprite)->SetColor(tail);
    // Comes after the portrait in the hierarchy and must stay last with or without the group.
    world.CreateUiObject("cover")->AddComponent<ui::Image>()->SetColor(cover);

    auto faded = [](Color c) { return c.WithAlpha(0.5f); };
    EXPECT_EQ(colorsOf(), (std::vector<Color>{frame, faded(body), faded(head), faded(eyes), faded(tail), cover}))
        << "without a group: hierarchy order";
    portrait->AddComponent<ui::SortingGroup>();
    // The tail's -1 puts it behind the body but not behind the window: the group sorts its own
    // subtree and keeps its place among the rest. Head and eyes share order 1 and fall back to
    // creation.
    EXPECT_EQ(colorsOf(), (std::vector<Color>{frame, faded(tail), faded(body), faded(head), faded(eyes), cover}));
    tailPart->SetActive(false);
    EXPECT_EQ(colorsOf(), (std::vector<Color>{frame, faded(body), faded(head), faded(eyes), cover}));
}

TEST_F(DrawAndHitOrderTest, SpriteIsPlacedAtOneHundredthUnitPerPixelThroughTheCamera) {
    GameObject* o = world.CreateObject("o");
    auto* sr = o->AddComponent<SpriteRenderer>(boxSprite);
    o->SetPosition({1, 1});
    sr->SetFlipX(true);
    DrawList list;
    world.BuildDrawList(list, 1280, 720);
    ASSERT_EQ(list.items.size(), 1u);
    const DrawItem& item = list.items[0];
    // Size is in units, not pixels. The flip is passed on as a flag and does not turn the
    // transform around.
    EXPECT_EQ(item.size, (Vec2{2, 1}));
    EXPECT_TRUE(item.flipX);
    // World (1, 1) is 100 px right of and 100 px above the centre.
    EXPECT_EQ(item.transform.Apply({0, 0}), (Vec2{740, 260}));
    // World y points up and screen y points down, so one unit of height becomes -100 pixels.
    EXPECT_EQ(item.transform.Apply({2, 1}) - item.transform.Apply({0, 0}), (Vec2{200, -100}));
    // At twice the resolution everything doubles.
    list.Clear();
    world.BuildDrawList(list, 2560, 1440);
    EXPECT_EQ(list.items[0].transform.Apply({0, 0}), (Vec2{1480, 520}));
}

TEST_F(DrawAndHitOrderTest, AlphaGroupsMultiplyDownTheSubtree) {
    GameObject* outer = world.CreateObject("outer");
    outer->AddComponent<AlphaGroup>(0.5f);
    GameObject* inner = world.CreateObject("inner", outer);
    inner->AddComponent<AlphaGroup>(0.5f);
    auto* sr = inner->AddComponent<SpriteRenderer>(boxSprite);
    // The group on the sprite's own object counts as well: 0.5 x 0.5 x 0.8 = 0.2.
    sr->SetAlpha(0.8f);
    DrawList list;
    world.BuildDrawList(list, 1280, 720);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_FLOAT_EQ(list.items[0].color.a, 0.2f);
}

TEST_F(DrawAndHitOrderTest, CameraProjectsBothWaysAndFollowsItsPosition) {
    Camera& cam = world.Camera();
    EXPECT_EQ(cam.ScreenToWorld({640, 360}), (Vec2{0, 0}));
    // The top right corner is 640 and 360 pixels from the centre, at 100 pixels to the unit.
    EXPECT_TRUE(VecNear(cam.ScreenToWorld({1280, 0}), {6.4f, 3.6f}));
    cam.SetPosition({10, 0});
    EXPECT_EQ(cam.ScreenToWorld({640, 360}), (Vec2{10, 0}));
    EXPECT_TRUE(VecNear(cam.WorldToScreen({10, -3.6f}), {640, 720}));
    world.SetScreenSize(1440, 720);  // 2:1 keeps the height, shows more width
    // The half height stays 3.6, and a window twice as wide as high gives 3.6 x 2 = 7.2. The left
    // edge is then at 10 - 7.2 = 2.8.
    EXPECT_FLOAT_EQ(cam.HalfWidth(), 7.2f);
    EXPECT_TRUE(VecNear(cam.ScreenToWorld({0, 720}), {2.8f, -3.6f}));
}

TEST_F(DrawAndHitOrderTest, ACameraViewStaysWholeOnEveryWindowShape) {
    Camera& cam = world.Camera();
    cam.SetView({6.4f, 3.6f});
    struct Case {
        int width, height;
        float halfWidth, halfHeight;
    };
    // A window wider than the view keeps the height: 3.6 x 1440 / 720 = 7.2 across. A narrower one
    // keeps the width and shows more height: 6.4 x 768 / 1024 = 4.8, and 6.4 x 1280 / 720 =
    // 11.3778.
    const Case cases[] = {{1280, 720, 6.4f, 3.6f}, {1440, 720, 7.2f, 3.6f}, {1024, 768, 6.4f, 4.8f}, {720, 1280, 6.4f, 11.3778f}};
    for (const Case& c : cases) {
        world.SetScreenSize(c.width, c.height);
        EXPECT_NEAR(cam.HalfWidth(), c.halfWidth, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(cam.HalfHeight(), c.halfHeight, 1e-3f) << c.width << "x" << c.height;
        // Square pixels: a unit is as wide on screen as it is tall.
        const Vec2 unit = cam.WorldToScreen({1, 1}) - cam.WorldToScreen({0, 0});
        // The minus is there because a step up in the world is a step towards smaller y on screen.
        EXPECT_NEAR(unit.x, -unit.y, 1e-3f);
    }
}

TEST_F(DrawAndHitOrderTest, ReparentKeepingWorldPose) {
    GameObject* parent = world.CreateObject("parent");
    parent->SetPosition({2, 0});
    parent->SetLocalScale(2.0f);
    parent->SetLocalRotation(90);
    GameObject* o = world.CreateObject("o");
    o->SetPosition({1, 1});
    // With true the object stays where it is in the world, so its local values must undo the
    // parent's: scale 1 / 2 = 0.5 and rotation 0 - 90 = -90.
    ASSERT_TRUE(o->SetParent(parent, true));
    EXPECT_NEAR(o->Position().x, 1, 1e-5);
    EXPECT_NEAR(o->Position().y, 1, 1e-5);
    EXPECT_NEAR(o->LocalScale().x, 0.5f, 1e-5);
    EXPECT_NEAR(o->LocalRotation(), -90, 1e-3);
    EXPECT_EQ(parent->Find("o"), o);
    EXPECT_EQ(o->SiblingIndex(), 0);
}

}  // namespace
}  // namespace engine::test
