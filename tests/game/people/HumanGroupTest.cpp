/*
 * Checks which seat of a HumanGroup goes to the player and which to the partner. Seats builds a
 * group, GetHuman(true) asks for the player's seat and GetHuman(false) for the partner's, and
 * orderOverBaseLayer tells the seats apart. When the wanted seat does not exist, the answer must
 * carry Human::kNoSeat.
 */
#include "game/people/HumanGroup.h"

#include <gtest/gtest.h>

namespace catnook {
namespace {

HumanGroup Seats(int mainIndex, std::initializer_list<int> orders) {
    HumanGroup group;
    group.mainIndex = mainIndex;
    for (int order : orders) {
        Human h;
        h.orderOverBaseLayer = order;
        group.pos.push_back(h);
    }
    return group;
}

TEST(HumanGroup, PlayerTakesTheMainSeatAndPartnerTheOtherOfTheFirstTwo) {
    struct Case { int mainIndex; std::initializer_list<int> orders; int player; int partner; };
    const Case cases[] = {
        {0, {10, 20}, 10, 20},
        {1, {10, 20}, 20, 10},
        {2, {10, 20, 30}, 30, 10},  // the partner takes seat 0 whenever the main seat is not 0
        {0, {10, 20, 30}, 10, 20},
    };
    for (const auto& c : cases) {
        const auto group = Seats(c.mainIndex, c.orders);
        EXPECT_EQ(group.GetHuman(true).orderOverBaseLayer, c.player) << "mainIndex " << c.mainIndex;
        EXPECT_EQ(group.GetHuman(false).orderOverBaseLayer, c.partner) << "mainIndex " << c.mainIndex;
    }
}

TEST(HumanGroup, OneSeatLeavesThePartnerWithoutASeat) {
    // The main seat is the only one, so the partner gets a placeholder instead of sharing it:
    // scale 0 and no sprite name, so that nothing of it can show.
    const auto group = Seats(0, {7});
    EXPECT_EQ(group.GetHuman(true).orderOverBaseLayer, 7);
    const auto partner = group.GetHuman(false);
    EXPECT_EQ(partner.orderOverBaseLayer, Human::kNoSeat);
    EXPECT_EQ(partner.orderOverBaseLayer, -100);
    EXPECT_FLOAT_EQ(partner.male.scaleSize, 0.0f);
    EXPECT_TRUE(partner.female.mainSp.empty());
}

TEST(HumanGroup, ABadMainIndexGivesNoSeatInsteadOfACrash) {
    // Index 3 is past the end of two seats, and index 0 is past the end of an empty group.
    EXPECT_EQ(Seats(3, {1, 2}).GetHuman(true).orderOverBaseLayer, Human::kNoSeat);
    EXPECT_EQ(Seats(0, {}).GetHuman(true).orderOverBaseLayer, Human::kNoSeat);
    EXPECT_EQ(Seats(0, {}).GetHuman(false).orderOverBaseLayer, Human::kNoSeat);
}

}  // namespace
}  // namespace catnook
