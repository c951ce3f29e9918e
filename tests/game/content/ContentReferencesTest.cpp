/*
 * Checks that references built from a sprite library also see sprites registered afterwards, while
 * references built from plain names match only those whole names.
 */
#include "game/content/ContentReferences.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteLibrary.h"

namespace catnook {
namespace {

TEST(ContentReferences, KnowsTheSpritesOfALibraryAsItGrows) {
    engine::SpriteLibrary library;
    library.Register({"lounge/sofa_0", "art/lounge/sofa_0.svg", {200, 120}});
    const auto refs = ContentReferences::FromLibrary(library, {"sitting"});
    EXPECT_TRUE(refs.HasSprite("lounge/sofa_0"));
    EXPECT_FALSE(refs.HasSprite("lounge/sofa_1"));
    // Registered after refs was built, so a FromLibrary that copied the names up front would fail
    // the next check.
    library.Register({"lounge/sofa_1", "art/lounge/sofa_1.svg", {200, 120}});
    EXPECT_TRUE(refs.HasSprite("lounge/sofa_1"));
    EXPECT_EQ(refs.CatPoseNames(), std::vector<std::string>{"sitting"});
}

TEST(ContentReferences, KnowsExactlyTheNamesGiven) {
    const auto refs = ContentReferences::FromNames({"a/b"}, {});
    EXPECT_TRUE(refs.HasSprite("a/b"));
    EXPECT_FALSE(refs.HasSprite("a/b.svg"));
    EXPECT_FALSE(refs.HasSprite(""));
}

}  // namespace
}  // namespace catnook
