/*
 * Checks the lookup between enum values and their names in both directions. EnumFromName gives an
 * optional value, EnumName gives text, and EnumCount must agree with the counts declared beside
 * the enums. A name shifted by one place in a list would make these lookups return a neighbouring
 * value.
 */
#include "game/common/EnumNames.h"

#include <gtest/gtest.h>

namespace catnook {
namespace {

// The names must line up with the fixed numbers of Enums.h: spot-check both ends of each list.
TEST(EnumNames, NamesMatchTheSavedNumbers) {
    EXPECT_EQ(EnumFromName<LoungeItemType>("Sofa"), LoungeItemType::Sofa);
    EXPECT_EQ(EnumFromName<LoungeItemType>("KeDeTiviTrenCao"), LoungeItemType::KeDeTiviTrenCao);
    EXPECT_EQ(EnumFromName<LoungeItemType>("TiVi"), LoungeItemType::TiVi);
    EXPECT_EQ(EnumFromName<GardenItemType>("TrangTri"), GardenItemType::TrangTri);
    EXPECT_EQ(EnumFromName<BedroomItemType>("Curtain"), BedroomItemType::Curtain);
    EXPECT_EQ(EnumFromName<BedroomItemType>("Wardrobe"), BedroomItemType::Wardrobe);
    EXPECT_EQ(EnumFromName<RooftopItemType>("Ten"), RooftopItemType::Ten);
    EXPECT_EQ(EnumFromName<RooftopItemType>("BedroomLight"), RooftopItemType::BedroomLight);
    EXPECT_EQ(EnumFromName<VisitorType>("Squirrel"), VisitorType::Squirrel);
    EXPECT_EQ(EnumFromName<VisitorType>("Butterfly2"), VisitorType::Butterfly2);
    EXPECT_EQ(EnumFromName<CatFoodType>("Square"), CatFoodType::Square);
    // Comparing counts catches an entry added to the enum but not to the names, which checks on
    // single names could miss.
    EXPECT_EQ(EnumCount<LoungeItemType>(), kLoungeItemTypeCount);
    EXPECT_EQ(EnumCount<VisitorType>(), kVisitorTypeCount);
}

TEST(EnumNames, UnknownNamesAndValuesGiveNothing) {
    EXPECT_EQ(EnumFromName<LoungeItemType>("sofa"), std::nullopt);  // names are case-sensitive
    // The value 12 is outside the named garden items, so the answer is empty text, not a failure.
    EXPECT_EQ(EnumName(static_cast<GardenItemType>(12)), "");
    EXPECT_EQ(EnumName(RooftopItemType::O), "O");
}

}  // namespace
}  // namespace catnook
