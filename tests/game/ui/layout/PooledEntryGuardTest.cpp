/*
 * Tests a guard that lets handlers reach a pooled list entry only while it still shows what they
 * were made for. Watch hands out refs, and Get returns the entry or null once the guard is
 * released, the entry itself is inactive or it is destroyed.
 */
#include "game/ui/layout/PooledEntryGuard.h"

#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"
#include "engine/support/SceneFixture.h"

namespace catnook {
namespace {

class Entry : public engine::Behaviour {
public:
    PooledEntryGuard<Entry> guard{*this};
};

class PooledEntryGuardTest : public engine::test::SceneFixture {
protected:
    // Members are built in this order, so the object exists before the component is added to it.
    engine::GameObject* object = world.CreateObject("entry");
    Entry* entry = object->AddComponent<Entry>();
};

TEST_F(PooledEntryGuardTest, ReachesTheEntryWhileItShowsTheSameOffer) {
    const auto first = entry->guard.Watch();
    const auto again = entry->guard.Watch();
    EXPECT_EQ(first.Get(), entry);
    EXPECT_EQ(again.Get(), entry) << "the same offer's handlers share it";

    entry->guard.Release();  // shown for another offer
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(again.Get(), nullptr);
    EXPECT_EQ(entry->guard.Watch().Get(), entry) << "the new offer's handlers reach it";
}

TEST_F(PooledEntryGuardTest, AnEntryBackInItsPoolIsOutOfReachButAHiddenListIsNot) {
    engine::GameObject* list = world.CreateObject("list");
    object->SetParent(list);
    const auto ref = entry->guard.Watch();
    // The guard must look at the entry's own active flag, as a hidden parent leaves that flag on.
    list->SetActive(false);  // the window waits behind the edit bar
    EXPECT_EQ(ref.Get(), entry);
    list->SetActive(true);
    object->SetActive(false);  // back in the pool
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(PooledEntryGuardTest, ADestroyedEntryIsNeverReached) {
    const auto ref = entry->guard.Watch();
    object->Destroy();
    // The check comes after a step, which gives the world the chance to carry out the destruction.
    Step();
    EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
}  // namespace catnook
