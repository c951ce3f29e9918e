// What the garden, bedroom and rooftop controllers will count on from the
// shipped content: every type is for sale, the furniture people are sent to
// has seats for them, and a snowy garden looks snowy.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/scene/CheckedContent.h"
#include "game/common/EnumNames.h"
#include "game/pets/CatPoses.h"

namespace catnook {
namespace {

const GameContent& Shipped() {
    static const GameContent content = CheckedContent::Load(CATNOOK_SOURCE_CONTENT_DIR, CatSeatPoseNames()).content;
    return content;
}

template <class Data>
void ExpectEveryTypeForSale(const Data& data, const char* area) {
    for (const auto& config : data.data)
        EXPECT_GE(config.VariantCount(), 2) << area << " " << EnumName(config.type);
}

// People are sent to these kinds of furniture; a variant without a seat
// would leave the person nowhere.
template <class Data, class Type>
void ExpectPeopleSeats(const Data& data, const std::vector<Type>& kinds) {
    for (Type kind : kinds) {
        const auto& config = data[kind];
        // The loader already wants a non-empty seat group per variant once the type has any.
        EXPECT_EQ(static_cast<int>(config.humans.size()), config.VariantCount()) << EnumName(kind);
    }
}

TEST(ShippedAreas, EveryTypeHasVariantsInTheShop) {
    ExpectEveryTypeForSale(Shipped().garden.visualData, "garden");
    ExpectEveryTypeForSale(Shipped().bedroom.visualData, "bedroom");
    ExpectEveryTypeForSale(Shipped().rooftop.visualData, "rooftop");
}

TEST(ShippedAreas, FurnitureForPeopleSeatsThemOnEveryVariant) {
    ExpectPeopleSeats(Shipped().garden.visualData, std::vector<GardenItemType>{
        GardenItemType::Big, GardenItemType::GheDoi, GardenItemType::Ngua, GardenItemType::Picnic});
    ExpectPeopleSeats(Shipped().bedroom.visualData, std::vector<BedroomItemType>{
        BedroomItemType::Bed, BedroomItemType::Chair, BedroomItemType::Wardrobe, BedroomItemType::Desktop,
        BedroomItemType::DressTable});
    ExpectPeopleSeats(Shipped().rooftop.visualData, std::vector<RooftopItemType>{
        RooftopItemType::Bida, RooftopItemType::QuayBar, RooftopItemType::Golf, RooftopItemType::Kara,
        RooftopItemType::Pergola, RooftopItemType::GardenChair, RooftopItemType::GardenMatt});
}

// The garden's rules name Big's variant 2 (people do not count it) and 4
// (shown only while it snows), so both must exist.
TEST(ShippedAreas, GardenHasTheBigPiecesItsRulesName) {
    EXPECT_GE(Shipped().garden.visualData[GardenItemType::Big].VariantCount(), 5);
}

TEST(ShippedAreas, EveryGardenPieceHasItsOwnSnowPicture) {
    std::set<std::string> summer;
    for (const auto& config : Shipped().garden.visualData.data)
        for (const auto& icon : config.icons) summer.insert(icon);
    for (const auto& config : Shipped().garden.visualData.data)
        for (int i = 0; i < config.VariantCount(); ++i)
            EXPECT_FALSE(summer.contains(config.winterIcons[i])) << EnumName(config.type) << " variant " << i;
    const auto& scene = Shipped().garden;
    EXPECT_NE(scene.bgIcons[0], scene.bgIcons[1]);
    EXPECT_NE(scene.frontIcons[0], scene.frontIcons[1]);
}

}  // namespace
}  // namespace catnook
