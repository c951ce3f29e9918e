/*
 * Checks two lookups of an item's configuration: whether a variant has a place for a given
 * visitor, and where a slot stands in the list of allowed positions.
 */
#include "game/areas/VisualConfig.h"

#include <gtest/gtest.h>

namespace catnook {
namespace {

VisualConfig TwoVariantsWithVisitors() {
    VisualConfig config;
    config.icons = {"s/a", "s/b"};
    // Deliberately unsorted, so a place in the list cannot be mistaken for slot order.
    config.posIds = {17, 5, 9};
    VisitorPosition first;
    first.states = {{true, VisitorType::Bear, 0, {}, 0}, {true, VisitorType::Squirrel, 1, {}, 0}};
    config.visitorPositions = {first, VisitorPosition{}};  // variant 1 has no places
    return config;
}

TEST(VisualConfig, CheckHasStateForVisitorLooksAtTheVariantsPlaces) {
    const auto config = TwoVariantsWithVisitors();
    EXPECT_TRUE(config.CheckHasStateForVisitor(VisitorType::Squirrel, 0));
    EXPECT_TRUE(config.CheckHasStateForVisitor(VisitorType::Bear, 0));
    EXPECT_FALSE(config.CheckHasStateForVisitor(VisitorType::Swan, 0));
    EXPECT_FALSE(config.CheckHasStateForVisitor(VisitorType::Bear, 1));  // empty states
}

TEST(VisualConfig, CheckHasStateForVisitorIsFalseWithoutPlacesOrForAnUnknownVariant) {
    VisualConfig none;
    none.icons = {"s/a"};
    // Variant 0 exists here, but no visitor places were given for it.
    EXPECT_FALSE(none.CheckHasStateForVisitor(VisitorType::Bear, 0));
    const auto config = TwoVariantsWithVisitors();
    // With two icons the variants are 0 and 1, so 2 is just past the end.
    EXPECT_FALSE(config.CheckHasStateForVisitor(VisitorType::Bear, 2));
    EXPECT_FALSE(config.CheckHasStateForVisitor(VisitorType::Bear, -1));
}

TEST(VisualConfig, PositionIndexFindsTheSlotsPlaceInPosIds) {
    const auto config = TwoVariantsWithVisitors();
    EXPECT_EQ(config.PositionIndex(17), 0);
    EXPECT_EQ(config.PositionIndex(9), 2);
    EXPECT_EQ(config.PositionIndex(4), std::nullopt);
    // Two icons make two variants; the three positions do not count.
    EXPECT_EQ(config.VariantCount(), 2);
}

}  // namespace
}  // namespace catnook
