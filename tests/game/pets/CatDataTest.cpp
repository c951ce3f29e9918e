/*
 * Checks how cats are looked up by index: a duplicated index gives its earliest entry, and an
 * unknown one gives a blank record with index 0.
 */
#include "game/pets/CatData.h"

#include <gtest/gtest.h>

namespace catnook {
namespace {

TEST(CatData, GetInfoFindsTheFirstEntryWithTheIndex) {
    const CatData cats{{{"Mochi", 4}, {"Tofu", 1}, {"Again", 4}}};
    EXPECT_EQ(cats.GetInfo(4).catName, "Mochi");
    EXPECT_EQ(cats.GetInfo(1).catName, "Tofu");
}

TEST(CatData, GetInfoOfAnUnknownCatIsEmpty) {
    const CatData cats{{{"Mochi", 4}}};
    const auto none = cats.GetInfo(2);
    EXPECT_TRUE(none.catName.empty());
    EXPECT_EQ(none.index, 0);
}

}  // namespace
}  // namespace catnook
