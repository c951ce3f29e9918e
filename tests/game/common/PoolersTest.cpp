/*
 * Exercises the object pool: templates are Prefabs, and GetObject returns a hidden copy if the
 * template has one, otherwise a new copy. Copies go back simply by being hidden, whether directly,
 * by a clear call, by Disable or by an effect's own countdown. Extension reaches the same pool
 * through the static Poolers::ins, which OnStart sets and the destructor clears. The last test
 * covers Extension when no pool exists.
 */
#include "game/common/Poolers.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/World.h"
#include "game/common/Extension.h"
#include "game/common/ParticleHelper.h"
#include "game/common/PoolItem.h"

namespace {

using catnook::Extension;
using catnook::ParticleHelper;
using catnook::PoolItem;
using catnook::Poolers;
using catnook::Prefab;

constexpr float kFrame = 1.0f / 60.0f;

class PoolersTest : public ::testing::Test {
protected:
    // OnStart is called by hand so that Poolers::ins is set before the first step, as the tests
    // use the pool right away.
    PoolersTest() {
        pools = world.CreateObject("Poolers")->AddComponent<Poolers>();
        pools->OnStart();
    }
    void StepSeconds(float seconds) {
        // Rounds to the nearest whole frame, so 0.2 s is 12 steps and 0.3 s is 18.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.Step(kFrame, input);
    }

    engine::SpriteLibrary sprites;
    engine::World world{sprites};
    engine::Input input;
    Poolers* pools = nullptr;
    // The fixture keeps the templates because the pool files copies under each one; bowl and heart
    // share a component type but not their copies.
    Prefab bowl = Prefab::Of<PoolItem>("Bowl");
    Prefab heart = Prefab::Of<PoolItem>("Heart");
};

TEST_F(PoolersTest, OnStartPublishesAndTheDestructorWithdraws) {
    EXPECT_EQ(Poolers::ins, pools);
    world.Destroy(&pools->Object());
    // Destroy is followed by a step before the check, since the object is removed during the step.
    world.Step(kFrame, input);
    EXPECT_EQ(Poolers::ins, nullptr);
}

TEST_F(PoolersTest, ABusyTemplateGrowsAndAHiddenCopyIsReused) {
    // The first copy is still visible when the second is asked for, so the pool has to make
    // another.
    PoolItem* first = pools->GetObject(bowl);
    PoolItem* second = pools->GetObject(bowl);
    ASSERT_NE(first, second);
    EXPECT_EQ(pools->GetList(bowl).size(), 2u);
    EXPECT_EQ(first->Object().Name(), "Bowl");

    second->Object().SetActive(false);
    // The copy returned is the hidden one, already shown again, and the list stays at two.
    EXPECT_EQ(pools->GetObject(bowl), second);
    EXPECT_TRUE(second->Object().ActiveSelf());
    EXPECT_EQ(pools->GetList(bowl).size(), 2u);

    // Each template has its own copies.
    EXPECT_NE(pools->GetObject(heart), first);
    EXPECT_EQ(pools->GetList(heart).size(), 1u);
}

TEST_F(PoolersTest, ACopyUnderAHiddenParentCountsAsFree) {
    engine::GameObject* area = world.CreateObject("Area");
    PoolItem* item = pools->GetObject(bowl, area);
    // The item's own flag stays on; only its parent is hidden. Free therefore means not active in
    // the hierarchy, and taking the copy must move it out of the hidden area or it would stay
    // invisible.
    area->SetActive(false);
    engine::GameObject* other = world.CreateObject("Other");
    EXPECT_EQ(pools->GetObject(bowl, other), item);
    EXPECT_EQ(item->Object().Parent(), other);
    EXPECT_TRUE(item->Object().ActiveInHierarchy());
}

TEST_F(PoolersTest, EachVariantAppliesItsParentAndPlace) {
    engine::GameObject* parent = world.CreateObject("Parent");
    parent->SetLocalPosition({1, 1});

    PoolItem* underParent = pools->GetObject(bowl, parent);
    EXPECT_EQ(underParent->Object().Parent(), parent);
    // The copy has no offset of its own, so it stands at its parent's 1.
    EXPECT_FLOAT_EQ(underParent->Object().Position().x, 1.0f);

    PoolItem* placed = pools->GetObject(bowl, engine::Vec2{3, -2}, 0.0f);
    EXPECT_EQ(placed->Object().Parent(), nullptr);
    EXPECT_FLOAT_EQ(placed->Object().Position().x, 3.0f);

    // Position first, then the parent, keeping where it stands.
    placed->Object().SetActive(false);
    // The hidden copy is reused, placed at world x 3 and then put under a parent at x 1. Keeping
    // its world place makes its local x 3 - 1 = 2.
    PoolItem* both = pools->GetObject(bowl, engine::Vec2{3, -2}, 0.0f, parent);
    EXPECT_EQ(both, placed);
    EXPECT_EQ(both->Object().Parent(), parent);
    EXPECT_FLOAT_EQ(both->Object().Position().x, 3.0f);
    EXPECT_FLOAT_EQ(both->Object().Position().y, -2.0f);
    EXPECT_FLOAT_EQ(both->Object().LocalPosition().x, 2.0f);
}

TEST_F(PoolersTest, ClearingHidesCopiesAndNeverDestroysThem) {
    engine::GameObject* parent = world.CreateObject("Parent");
    PoolItem* a = pools->GetObject(bowl, parent);
    PoolItem* b = pools->GetObject(heart, parent);

    pools->ClearItem(bowl);
    EXPECT_FALSE(a->Object().ActiveSelf());
    EXPECT_TRUE(b->Object().ActiveSelf());
    // ClearItem only hides; the copy stays where it was in the hierarchy.
    EXPECT_EQ(a->Object().Parent(), parent);

    // Brings back the copy hidden above, so that the second clear has a visible bowl under a
    // parent to detach.
    pools->GetObject(bowl, parent);
    pools->ClearItemAndParentNull(bowl);
    EXPECT_EQ(a->Object().Parent(), nullptr);

    pools->ClearPools();
    EXPECT_FALSE(b->Object().ActiveSelf());
    // A step lets any pending destruction happen, so the counts below prove the copies still
    // exist.
    world.Step(kFrame, input);
    EXPECT_EQ(pools->GetList(bowl).size(), 1u);
    EXPECT_EQ(pools->GetList(heart).size(), 1u);
}

TEST_F(PoolersTest, ACopyDestroyedWithItsParentLeavesThePool) {
    engine::GameObject* parent = world.CreateObject("Parent");
    pools->GetObject(bowl, parent);
    // Destroying the parent takes the copy with it. The pool must drop its pointer, or the next
    // GetObject would touch a destroyed object.
    world.Destroy(parent);
    world.Step(kFrame, input);
    EXPECT_TRUE(pools->GetList(bowl).empty());
    EXPECT_NE(pools->GetObject(bowl), nullptr);
}

TEST_F(PoolersTest, AnUnusedTemplateHasAnEmptyListAndABrokenOneIsNamed) {
    EXPECT_TRUE(pools->GetList(bowl).empty());
    // Asking for the list of an unused template must not add an entry for it.
    EXPECT_TRUE(pools->pool.empty());
    // A factory that returns null stands for a wrongly built template; the error has to carry its
    // name so the culprit can be found.
    Prefab broken("Broken", [](engine::World&, engine::GameObject*) -> PoolItem* { return nullptr; });
    try {
        pools->GetObject(broken);
        FAIL() << "a template that makes nothing was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Broken"), std::string::npos) << e.what();
    }
}

TEST_F(PoolersTest, DisableShrinksThenHidesAndCanBeStopped) {
    PoolItem* item = pools->GetObject(bowl);
    item->Disable();
    // Partway through, the copy has begun to shrink but is still visible. After 0.5 s in total it
    // is hidden with a scale of zero.
    StepSeconds(0.2f);
    EXPECT_TRUE(item->Object().ActiveSelf());
    EXPECT_LT(item->Object().LocalScale().x, 1.0f);
    StepSeconds(0.3f);
    EXPECT_FALSE(item->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(item->Object().LocalScale().x, 0.0f);

    PoolItem* again = pools->GetObject(bowl);
    // The last Disable ended at zero, so the scale is put back to 1 to give the second shrink
    // something to work on.
    again->Object().SetLocalScale(1.0f);
    again->Disable();
    StepSeconds(0.1f);
    again->ClearTimeDisable();
    // Stopping leaves the scale where it was, neither restored nor finished, and the later hiding
    // is cancelled too.
    const float stoppedAt = again->Object().LocalScale().x;
    StepSeconds(0.5f);
    EXPECT_TRUE(again->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(again->Object().LocalScale().x, stoppedAt);
}

TEST_F(PoolersTest, AnEffectHidesItselfEachTimeItShows) {
    // The setup callback gives each copy a life of 0.5 s: still shown after 0.4 s, hidden by 0.6
    // s.
    Prefab sparkle = Prefab::Of<ParticleHelper>("Sparkle", [](engine::GameObject&, ParticleHelper& p) { p.timeExist = 0.5f; });
    PoolItem* effect = pools->GetObject(sparkle);
    StepSeconds(0.4f);
    EXPECT_TRUE(effect->Object().ActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(effect->Object().ActiveSelf());

    // Shown again from the pool: a new countdown.
    EXPECT_EQ(pools->GetObject(sparkle), effect);
    // If the countdown were not restarted on showing, the reused copy would not behave like a new
    // one here.
    StepSeconds(0.4f);
    EXPECT_TRUE(effect->Object().ActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(effect->Object().ActiveSelf());
}

TEST_F(PoolersTest, ExtensionSpawnsThroughThePoolAndCasts) {
    PoolItem* spawned = Extension::Spawn(bowl);
    EXPECT_EQ(pools->GetList(bowl).front(), spawned);
    Extension::Hide(spawned);
    EXPECT_FALSE(spawned->Object().ActiveSelf());
    // Hide has freed the copy, so spawning at a place returns the same object.
    EXPECT_EQ(Extension::Spawn(bowl, engine::Vec2{1, 1}, 0.0f), spawned);
    Extension::ClearObj(bowl);
    EXPECT_FALSE(spawned->Object().ActiveSelf());
    Extension::Show(&spawned->Object());
    EXPECT_TRUE(spawned->Object().ActiveSelf());

    EXPECT_EQ(Extension::Cast<PoolItem>(spawned), spawned);
    // A cast to a type the item does not have gives null, as does casting null.
    EXPECT_EQ(Extension::Cast<ParticleHelper>(spawned), nullptr);
    EXPECT_EQ(Extension::Cast<PoolItem>(nullptr), nullptr);
    Extension::Show(static_cast<engine::GameObject*>(nullptr));  // nothing happens
}

TEST(ExtensionWithoutPools, OnlyTheParentVariantMakesAPlainCopy) {
    // A pool left behind by an earlier test would change every result below, so its absence is
    // checked first.
    ASSERT_EQ(Poolers::ins, nullptr);
    engine::SpriteLibrary sprites;
    engine::World world{sprites};
    Prefab bowl = Prefab::Of<PoolItem>("Bowl");
    engine::GameObject* parent = world.CreateObject("Parent");
    PoolItem* copy = Extension::Spawn(bowl, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Object().Parent(), parent);
    EXPECT_THROW(Extension::Spawn(bowl), std::logic_error);
    // A null parent does not count as a parent: without a pool it throws just like the variant
    // with no parent.
    EXPECT_THROW(Extension::Spawn(bowl, nullptr), std::logic_error);
    Extension::ClearObj(bowl);  // no pools: nothing to clear
    EXPECT_TRUE(copy->Object().ActiveSelf());
}

}  // namespace
