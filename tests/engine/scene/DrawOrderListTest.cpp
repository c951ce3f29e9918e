/*
 * Checks that the world's draw list follows sorting order, then creation, after edits to order,
 * parentage, activity, components and lifetime. A test makes labelled rectangles, changes them
 * through the scene calls and reads the labels back with Drawn(). The result is held against a
 * hand-written list or against Expected(), which walks the scene and sorts it anew without using
 * the draw list. Several tests draw before an edit as well as after it, so an order that was right
 * once and then went stale shows up. Destroying needs a Step() before its effect can be seen.
 */
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/RectRenderer.h"
#include "engine/support/SceneFixture.h"

namespace engine::test {
namespace {

// The world keeps its drawables in draw order as things change instead of
// sorting every frame. Each rectangle here is labelled by its width, so a
// draw list reads as the sequence of labels.
class DrawOrderListTest : public SceneFixture {
protected:
    // The label becomes the width of the object's first rectangle, so labels must differ within a
    // test for a draw list to be readable.
    GameObject* Labelled(int label, int order = 0, GameObject* parent = nullptr) {
        GameObject* o = world.CreateObject("o", parent);
        o->SetSortingOrder(order);
        AddLabel(*o, label);
        return o;
    }
    static void AddLabel(GameObject& o, int label) { o.AddComponent<RectRenderer>(Vec2{float(label), 1}); }

    std::vector<int> Drawn() {
        DrawList list;
        world.BuildDrawList(list, 1280, 720);
        std::vector<int> labels;
        // Small whole numbers are exact in a float, so the cast gives back the very label that
        // AddLabel stored.
        for (const DrawItem& item : list.items) labels.push_back(static_cast<int>(item.size.x));
        return labels;
    }

    // What the order must be, worked out from scratch: the active world
    // objects depth-first, sorted by sorting order and then creation, with an
    // object's own rectangles in the order they were added.
    std::vector<int> Expected() {
        struct Found {
            int order, id, label;
        };
        std::vector<Found> found;
        // A lambda cannot name itself, so it is handed itself as the first argument in order to
        // recurse.
        auto walk = [&](auto&& self, const GameObject& o) -> void {
            // Returning before the children are visited drops the whole subtree, as a child of an
            // inactive object is not drawn even if it is active itself.
            if (!o.ActiveSelf()) return;
            for (const RectRenderer* r : o.GetComponents<RectRenderer>()) {
                // Disabling is narrower than deactivating: it leaves out this one rectangle, while
                // its siblings on the object and the object's children still count.
                if (r->Enabled()) found.push_back({o.SortingOrder(), o.InstanceId(), static_cast<int>(r->Size().x)});
            }
            for (size_t i = 0; i < o.ChildCount(); ++i) self(self, *o.Child(i));
        };
        for (const GameObject* root : world.Roots()) walk(walk, *root);
        // Rectangles of one object have equal order and id, so neither comes before the other
        // here. A stable sort keeps them in the order they were found; a plain sort could shuffle
        // them.
        std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
            return a.order != b.order ? a.order < b.order : a.id < b.id;
        });
        std::vector<int> labels;
        for (const Found& f : found) labels.push_back(f.label);
        return labels;
    }
};

TEST_F(DrawOrderListTest, SortingOrderChangesAreSeenAtOnce) {
    struct Case {
        const char* what;
        std::vector<int> ordersAfter;  // for labels 1..4, all made at order 0
        std::vector<int> drawn;
    };
    // In "two swap places" labels 1 and 4 stay at 0, 3 is at 1 and 2 is at 2, which gives 1, 4, 3,
    // 2. "extremes" sorts as INT32_MIN, -1, 0, INT32_MAX, so 2, 4, 3, 1; comparing by subtraction
    // would overflow there.
    const std::vector<Case> cases{
        {"nothing changes", {0, 0, 0, 0}, {1, 2, 3, 4}},
        {"first raised to the front", {5, 0, 0, 0}, {2, 3, 4, 1}},
        {"last lowered to the back", {0, 0, 0, -5}, {4, 1, 2, 3}},
        {"two swap places", {0, 2, 1, 0}, {1, 4, 3, 2}},
        {"all reversed", {4, 3, 2, 1}, {4, 3, 2, 1}},
        {"equal again: creation decides", {7, 7, 7, 7}, {1, 2, 3, 4}},
        {"extremes", {INT32_MAX, INT32_MIN, 0, -1}, {2, 4, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one world. A destroyed object stays until the frame ends, so the loop
        // needs the Step() to get on to the next root.
        while (!world.Roots().empty()) {
            world.Destroy(world.Roots().front());
            Step();
        }
        std::vector<GameObject*> objects;
        for (int label = 1; label <= 4; ++label) objects.push_back(Labelled(label));
        // Drawing before the edits puts the order to use once, so the next check covers an update
        // and not just a first build.
        EXPECT_EQ(Drawn(), (std::vector<int>{1, 2, 3, 4}));
        // Orders change one object at a time, so the list passes through mixed states: "all
        // reversed" goes 4,0,0,0, then 4,3,0,0 and so on.
        for (size_t i = 0; i < objects.size(); ++i) objects[i]->SetSortingOrder(c.ordersAfter[i]);
        EXPECT_EQ(Drawn(), c.drawn);
        EXPECT_EQ(Drawn(), Expected());
    }
}

TEST_F(DrawOrderListTest, OrderChangedDuringUpdateCountsForThatFramesDrawing) {
    class ComesForward : public Behaviour {
    protected:
        // Ten puts label 1 above label 2, which stays at 0. The first Drawn() comes before any
        // Update has run and so still sees creation order.
        void Update() override { Object().SetSortingOrder(10); }
    };
    GameObject* a = Labelled(1);
    Labelled(2);
    a->AddComponent<ComesForward>();
    EXPECT_EQ(Drawn(), (std::vector<int>{1, 2}));
    Step();
    EXPECT_EQ(Drawn(), (std::vector<int>{2, 1}));
}

TEST_F(DrawOrderListTest, AnObjectsRectanglesStayTogetherInTheOrderTheyWereAdded) {
    GameObject* a = Labelled(1);
    AddLabel(*a, 2);
    GameObject* b = Labelled(3);
    AddLabel(*a, 4);  // added after b was made: still drawn with a
    EXPECT_EQ(Drawn(), (std::vector<int>{1, 2, 4, 3}));
    a->SetSortingOrder(1);
    EXPECT_EQ(Drawn(), (std::vector<int>{3, 1, 2, 4}));
    // Three edits pile up with no drawing between them: b passes a, a passes b again, then b gains
    // a rectangle. Label 5 must land beside 3 and not at the end.
    b->SetSortingOrder(2);
    a->SetSortingOrder(3);
    AddLabel(*b, 5);
    EXPECT_EQ(Drawn(), (std::vector<int>{3, 5, 1, 2, 4}));
}

TEST_F(DrawOrderListTest, DestroyedDeactivatedAndDisabledAreLeftOutAndReturnToTheirPlace) {
    GameObject* a = Labelled(1);
    GameObject* b = Labelled(2);
    GameObject* c = Labelled(3, 0, b);
    Labelled(4);
    // c is b's child and never deactivated itself, yet label 3 goes with 2 and comes back with it.
    b->SetActive(false);
    EXPECT_EQ(Drawn(), (std::vector<int>{1, 4}));
    b->SetActive(true);
    EXPECT_EQ(Drawn(), (std::vector<int>{1, 2, 3, 4}));
    c->GetComponent<RectRenderer>()->SetEnabled(false);
    EXPECT_EQ(Drawn(), (std::vector<int>{1, 2, 4}));
    c->GetComponent<RectRenderer>()->SetEnabled(true);
    a->Destroy();
    EXPECT_EQ(Drawn(), (std::vector<int>{1, 2, 3, 4})) << "until the end of the frame";
    Step();
    EXPECT_EQ(Drawn(), (std::vector<int>{2, 3, 4}));
    // Takes the child c along, so labels 2 and 3 both go.
    b->Destroy();
    Step();
    EXPECT_EQ(Drawn(), (std::vector<int>{4}));
}

TEST_F(DrawOrderListTest, AWorldObjectUnderTheCanvasIsDrawnOnceWithTheInterface) {
    // Label 1 has order 5 and label 2 has order 0, so in the world alone 2 would come first.
    // Seeing 1, 2 therefore shows that 2 is now drawn with the interface.
    Labelled(1, 5);
    GameObject* moved = Labelled(2);
    GameObject* panel = world.CreateUiObject("panel");
    moved->SetParent(panel);
    EXPECT_EQ(Drawn(), (std::vector<int>{1, 2})) << "the interface is drawn above the world";
    moved->SetParent(nullptr);
    // Order 9 gives the same 1, 2 as under the canvas. Only the later drop to 0, which puts 2
    // before 1, proves that the object is sorted with the world again.
    moved->SetSortingOrder(9);
    EXPECT_EQ(Drawn(), (std::vector<int>{1, 2}));
    moved->SetSortingOrder(0);
    EXPECT_EQ(Drawn(), (std::vector<int>{2, 1}));
}

TEST_F(DrawOrderListTest, RandomEditsAlwaysDrawInSortingOrderThenCreation) {
    // The fixed seed lets a failing round be repeated.
    std::mt19937 random(7);
    // Gives 0 to n - 1. n must not be zero, which is why an empty `live` is tested before any() or
    // the switch can use it.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<int> live;  // instance ids: a destroyed parent takes its children along
    int nextLabel = 1;
    auto any = [&] { return world.FindById(live[pick(static_cast<int>(live.size()))]); };
    for (int round = 0; round < 400; ++round) {
        GameObject* someone = live.empty() ? nullptr : any();
        // With nothing alive the only possible edit is to create, since the other cases
        // dereference `someone`.
        switch (live.empty() ? 0 : pick(7)) {
            // Orders run from -2 to 2, so ties are common and creation order often decides. About
            // one new object in three goes under an existing one.
            case 0: live.push_back(Labelled(nextLabel++, pick(5) - 2, pick(3) == 0 ? someone : nullptr)->InstanceId()); break;
            case 1: someone->SetSortingOrder(pick(5) - 2); break;
            case 2: AddLabel(*someone, nextLabel++); break;
            case 3: someone->SetActive(!someone->ActiveSelf()); break;
            case 4: someone->SetParent(pick(2) ? nullptr : any()); break;
            // Never null, as objects in `live` come from Labelled, which gives them a rectangle.
            case 5: someone->GetComponent<RectRenderer>()->SetEnabled(pick(2) == 0); break;
            case 6:
                someone->Destroy();
                Step();
                // Runs after the Step, when the destroyed ids can no longer be found. It also
                // drops descendants, so any() does not return null in later rounds.
                std::erase_if(live, [&](int id) { return world.FindById(id) == nullptr; });
                break;
        }
        // ASSERT stops at the first wrong round, so the number reported is that of the edit that
        // broke the order.
        ASSERT_EQ(Drawn(), Expected()) << "after round " << round;
    }
}

}  // namespace
}  // namespace engine::test
