/*
 * Checks that UseGameContent turns a GameContent into settings for a GameManager: the slot counts
 * come from the length of each area's mapPos, and the visitor places from the states in its
 * visualData. The one test builds a small content by hand, queries the settings directly, then
 * gives them to a manager and sees where a visitor sits.
 */
#include "game/scene/GameContentSettings.h"

#include <gtest/gtest.h>

#include "support/TestGame.h"

namespace {

using namespace catnook;

template <class Content>
void GiveSlots(Content& area, int count) {
    // Only the number of positions matters, so the new entries keep their default values. A
    // negative count would become a huge size in the cast.
    area.map.mapPos.resize(static_cast<size_t>(count));
}

TEST(GameContentSettings, MapsAndVisitorPlacesComeFromTheContent) {
    GameContent content;
    // Each area gets a different count, so a mix-up between two areas shows.
    GiveSlots(content.lounge, 25);
    GiveSlots(content.garden, 17);
    GiveSlots(content.bedroom, 19);
    GiveSlots(content.rooftop, 21);
    // Sofa variant 1 seats a bee; garden tents seat a rabbit.
    content.lounge.visualData.data.resize(kLoungeItemTypeCount);
    content.lounge.visualData.data[2].visitorPositions.resize(2);
    // Variant 0 keeps an empty state list, which the check for seat-less variant 0 below relies
    // on.
    content.lounge.visualData.data[2].visitorPositions[1].states.push_back({true, VisitorType::Bee, 0, {}, 0});
    content.garden.visualData.data.resize(kGardenItemTypeCount);
    content.garden.visualData.data[8].visitorPositions.resize(1);
    content.garden.visualData.data[8].visitorPositions[0].states.push_back({true, VisitorType::Rabbit, 0, {}, 0});

    GameManager::Settings settings;
    UseGameContent(content, settings);
    EXPECT_EQ(settings.loungeSlots, 25);
    EXPECT_EQ(settings.gardenSlots, 17);
    EXPECT_EQ(settings.bedroomSlots, 19);
    EXPECT_EQ(settings.rooftopSlots, 21);

    const auto has = [&settings](AreaType area, int itemType, int itemIndex, VisitorType visitor) {
        return settings.visitorPlaces.CheckHasStateForVisitor(area, itemType, itemIndex, visitor);
    };
    EXPECT_TRUE(has(AreaType::Main, 2, 1, VisitorType::Bee));
    EXPECT_FALSE(has(AreaType::Main, 2, 0, VisitorType::Bee));
    EXPECT_FALSE(has(AreaType::Main, 2, 1, VisitorType::Rabbit));
    EXPECT_TRUE(has(AreaType::Garden, 8, 0, VisitorType::Rabbit));
    EXPECT_FALSE(has(AreaType::Main, 99, 0, VisitorType::Bee));  // a type the content lacks
    // The bedroom and the rooftop were given no visual data here, so the lookup has to answer
    // false without an entry to read.
    EXPECT_FALSE(has(AreaType::Bedroom, 0, 0, VisitorType::Bee));
    EXPECT_FALSE(has(AreaType::Rooftop, 0, 0, VisitorType::Bee));

    // The manager seats the visitor through them.
    testing_support::TestGame t;
    GameManager game(t.storage(), settings);
    game.Init();
    // Variant 1 of the sofa is the only piece in this content with a bee seat, so the visitor's
    // itemType must come out as 2.
    game.Map().items[4] = {true, LoungeItemType::Sofa, 1, 4};
    game.AddVisitor(VisitorType::Bee);
    ASSERT_EQ(game.PlayerVisitorData().data.size(), 1u);
    EXPECT_EQ(game.PlayerVisitorData().data[0].itemType, 2);
}

}  // namespace
