/*
 * Checks that the lunch box window turns the dishes in its slots into hearts, pays them a single
 * time, and shows the partner's card. The fixture puts its own Source behind the window, so the
 * rewards and pictures are known numbers and ids, not catalogue data. Tests fill the slots and
 * show the window through Open, then compare the window's fields, the hearts and the recorded
 * calls with what the Source implies.
 */
#include "game/menus/UIPopupGetLove.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/RewardsFixture.h"
#include "support/MoveIn.h"

namespace catnook {
namespace {

// The lunch box and the people as the window reads them: dish k of group
// g earns (g + 1) * 10 + k hearts, and the card is what `card` says.
class LunchBoxAndPeople : public UIPopupGetLove::Source {
public:
    // The tens tell the group and the units the dish, so a wrong total points to the slot that was
    // misread.
    int HeartReward(FoodType group, int food) const override { return (static_cast<int>(group) + 1) * 10 + food; }
    UIPopupGetLove::Card CardOf(const CharacterInfo& person) const override {
        // Without a `card` set, a default Card is returned, because calling an empty std::function
        // would throw.
        return card ? card(person) : UIPopupGetLove::Card{};
    }
    std::function<UIPopupGetLove::Card(const CharacterInfo&)> card;
};

class UIPopupGetLoveTest : public testing_support::RewardsFixture {
protected:
    UIPopupGetLoveTest() {
        game.game().PlayerCharacterInfo(testing_support::MovedInCharacters());
        game.game().PlayerHeart(5);
        game.game().isCanRewardBento = true;
        window().source = &source;
        window().onAccept.AddListener([this] { calls.push_back("ShowFood"); });
    }
    UIPopupGetLove& window() { return *ui->getLove; }
    LunchBoxAndPeople source;
    void Open(std::array<int, 3> dishes) {
        game.game().bentoConfig.foodIndex = dishes;
        window().OnShow();
        // Dropping what opening recorded lets a test compare the whole list with what accepting
        // adds.
        calls.clear();
    }
};

struct Box {
    const char* name;
    // One dish index per food group in order; -1 is an empty slot, while 0 is a real dish.
    std::array<int, 3> dishes;
    int reward;
};

class LunchBoxRewardTest : public UIPopupGetLoveTest, public ::testing::WithParamInterface<Box> {};

TEST_P(LunchBoxRewardTest, PaysTheDishesOfTheFilledSlots) {
    Open(GetParam().dishes);
    EXPECT_EQ(window().rewardValue, GetParam().reward);
    EXPECT_EQ(window().rewardTxt->GetText(), std::to_string(GetParam().reward));
    harness.Tap("acceptBtn");
    EXPECT_EQ(Hearts(), 5 + GetParam().reward);
}

// Full is dish 2 of group 0 (12), dish 0 of group 1 (20) and dish 3 of group 2 (33): 65, so the
// hearts end at 70.
INSTANTIATE_TEST_SUITE_P(Boxes, LunchBoxRewardTest,
                         ::testing::Values(Box{"Empty", {-1, -1, -1}, 0}, Box{"Full", {2, 0, 3}, 12 + 20 + 33},
                                           Box{"MainDishOnly", {4, -1, -1}, 14}, Box{"NoSideDish", {0, -1, 1}, 10 + 31}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIPopupGetLoveTest, AcceptPaysOnceAndEmptiesTheLunchBox) {
    Open({1, 1, 1});
    EXPECT_EQ(window().playerName->GetText(), testing_support::MovedInCharacters().characterInfos[1].playerName);
    harness.Tap("acceptBtn");
    // Called directly because the window is already hidden; the hearts must stay at 5 + 63 = 68.
    window().Accept();
    EXPECT_EQ(Hearts(), 5 + 11 + 21 + 31);
    EXPECT_FALSE(window().Object().ActiveSelf());
    EXPECT_FALSE(game.game().isCanRewardBento);
    EXPECT_EQ(game.game().bentoConfig.foodIndex, (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(calls, (std::vector<std::string>{"sound Reward", "ShowFood"}));
}

TEST_F(UIPopupGetLoveTest, ThePartnersCardShowsTheirPictures) {
    const engine::SpriteId avatar = harness.Sprites().Find("ui/icons/heart");
    const engine::SpriteId skin = harness.Sprites().Find("ui/icons/paw");
    const engine::Color tint{0.9f, 0.7f, 0.6f, 1};
    source.card = [&](const CharacterInfo& who) {
        EXPECT_EQ(who, testing_support::MovedInCharacters().characterInfos[1]);
        return UIPopupGetLove::Card{avatar, skin, tint};
    };
    Open({-1, -1, -1});
    EXPECT_EQ(window().avt->Sprite(), avatar);
    EXPECT_EQ(window().skin->Sprite(), skin);
    EXPECT_TRUE(window().skin->Object().ActiveSelf());
    EXPECT_EQ(window().skin->GetColor().r, tint.r);
}

}  // namespace
}  // namespace catnook
