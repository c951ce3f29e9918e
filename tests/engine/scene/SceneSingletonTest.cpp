/*
 * Follows the static pointer `ins` through the life of its managers: null until Start publishes
 * one, and null again once that one is destroyed. Both tests share the pointer, so each must leave
 * it null.
 */
#include "engine/scene/SceneSingleton.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Manager : public engine::SceneSingleton<Manager> {
public:
    void Start() { Publish(); }
};

TEST(SceneSingletonTest, PublishedFromStartUntilDestroyed) {
    ASSERT_EQ(Manager::ins, nullptr);
    auto first = std::make_unique<Manager>();
    EXPECT_EQ(Manager::ins, nullptr) << "created is not yet started";
    first->Start();
    EXPECT_EQ(Manager::ins, first.get());
    first.reset();
    EXPECT_EQ(Manager::ins, nullptr);
}

TEST(SceneSingletonTest, AnOlderInstanceDyingLeavesTheNewerPublished) {
    // A reloaded scene may start its manager before the old one is gone.
    auto old = std::make_unique<Manager>();
    old->Start();
    auto fresh = std::make_unique<Manager>();
    fresh->Start();
    // Destroying the old one must not clear a pointer that already names the newer.
    old.reset();
    EXPECT_EQ(Manager::ins, fresh.get());
    fresh.reset();
    EXPECT_EQ(Manager::ins, nullptr);
}

}  // namespace
