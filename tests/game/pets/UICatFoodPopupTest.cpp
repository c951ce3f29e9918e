#include "game/pets/UICatFoodPopup.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/pets/FoodFloorFixture.h"
#include "game/pets/VisitorController.h"

namespace catnook {
namespace {

// The visitors as the food popup reaches them: published at once, they
// write "OnPutFood" to `calls` when food goes into a bowl.
class FoodVisitors : public VisitorController {
public:
    // Keeps a reference to the list and not a copy, so the list must outlive this component.
    explicit FoodVisitors(std::vector<std::string>& calls) : calls_(calls) { Publish(); }
    void OnPutFood() override { calls_.push_back("OnPutFood"); }

private:
    std::vector<std::string>& calls_;
};

// A bowl on slot 3, tapped open, with visitors that may come for the food.
class CatFoodPopupTest : public testing_support::FoodFloorFixture {
protected:
    // The bowl must be in place and the HUD shown before the tap. Time is then advanced and the
    // log cleared last, so that what the setup recorded does not reach the exact comparisons of
    // `calls`.
    CatFoodPopupTest() {
        harness.GetWorld().CreateObject("VisitorController")->AddComponent<FoodVisitors>(calls);
        PlaceFromShop(0, 3);
        ShowHud();
        Live(3).item->OnClick();
        harness.Advance(0.3);
        calls.clear();
    }
    UICatFoodPopup& popup() { return *UIPopup::As<UICatFoodPopup>(ui->popup->catFoodPop); }
    bool Open() { return popup().Object().ActiveInHierarchy(); }
    int Cost(int food) { return foods.data[static_cast<size_t>(food)].cost; }
};

TEST_F(CatFoodPopupTest, ATappedBowlOpensThePopupOverTheHouse) {
    EXPECT_TRUE(Open());
    EXPECT_TRUE(popup().isOnShow);
    EXPECT_TRUE(UI::ins->isOnShowUI);
    EXPECT_EQ(popup().indexOfMap, 3);
    EXPECT_EQ(popup().costTxt->GetText(), std::to_string(Cost(0)));
    EXPECT_EQ(popup().foodNameTxt->GetText(), foods.data[0].foodName);
    EXPECT_FALSE(popup().foodNameTxt->GetText().empty());
    EXPECT_EQ(popup().foodIcon->Sprite(), harness.Sprites().Find("foodfloor/foods/food_0_shop"));
    EXPECT_FALSE(general().menuBtn->Object().ActiveSelf()) << "the navigation bar makes room";
}

TEST_F(CatFoodPopupTest, ASecondTapOnABowlWhileOpenDoesNothing) {
    PlaceFromShop(0, 4);
    // PlaceFromShop has switched edit mode off again, so this is an ordinary tap; the open popup
    // must stay tied to slot 3.
    Live(4).item->OnClick();
    EXPECT_EQ(popup().indexOfMap, 3);
}

// Hearts are given relative to the price, so both cases keep their meaning when the content's
// prices change.
struct Purchase {
    const char* name;
    int heartsOverPrice;
    bool bought;
};

class CatFoodPurchaseTest : public CatFoodPopupTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(CatFoodPurchaseTest, BuysOnlyWithEnoughHearts) {
    // Moves from food 0 to food 1, which is why the price and the saved food kind below are those
    // of food 1.
    harness.Tap("nextBtn");
    const int price = Cost(1);
    game.game().PlayerHeart(price + GetParam().heartsOverPrice);
    harness.Tap("refillBtn");
    harness.Advance(0.3);
    if (GetParam().bought) {
        // With exactly the price in hand, 0 hearts are left.
        EXPECT_EQ(game.game().PlayerHeart(), price + GetParam().heartsOverPrice - price);
        EXPECT_EQ(Saved(3), (FoodInMapItem{true, true, 0, 1, 3, 3, 9000}));
        EXPECT_FALSE(Open());
        EXPECT_FALSE(ui->isOnShowUI);
        EXPECT_TRUE(general().menuBtn->Object().ActiveSelf());
        // The whole log is compared: a purchase leaves the visitors' line and no click sound, a
        // refusal just the click.
        EXPECT_EQ(calls, (std::vector<std::string>{"OnPutFood"}));
    } else {
        EXPECT_EQ(game.game().PlayerHeart(), price - 1);
        EXPECT_FALSE(Saved(3).isHasFood);
        EXPECT_TRUE(Open()) << "the popup stays";
        EXPECT_EQ(calls, (std::vector<std::string>{"sound Click"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Hearts, CatFoodPurchaseTest,
                         ::testing::Values(Purchase{"ExactlyThePrice", 0, true},
                                           Purchase{"OneHeartLess", -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatFoodPopupTest, ThePopupRemembersTheLastFoodAndStopsAtBothEnds) {
    harness.Tap("prevBtn");
    EXPECT_EQ(popup().curFoodIndex, 0);
    // Calls Next directly, since the button stops being interactable at the end. Five steps from
    // food 0 must halt at 3, the last of four.
    for (int i = 0; i < 5; ++i) popup().Next();
    EXPECT_EQ(popup().curFoodIndex, 3);
    EXPECT_FALSE(popup().nextBtn->Interactable());
    EXPECT_EQ(popup().costTxt->GetText(), std::to_string(Cost(3)));
    EXPECT_EQ(popup().foodNameTxt->GetText(), foods.data[3].foodName);
    harness.Tap("prevBtn");
    harness.Tap("closeBtn");
    harness.Advance(0.3);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(popup().isOnShow);

    // One step back from 3 left food 2 chosen, and reopening must start there and not at 0.
    Live(3).item->OnClick();
    EXPECT_EQ(popup().curFoodIndex, 2);
    EXPECT_EQ(popup().foodIcon->Sprite(), harness.Sprites().Find("foodfloor/foods/food_2_shop"));
}

TEST_F(CatFoodPopupTest, ABowlTakenAwayMeanwhileIsNotCharged) {
    game.game().PlayerHeart(1000);
    // Empties the slot while the popup is still open on it. Refill must notice that the bowl is
    // gone before taking any hearts.
    isOnEditMode = true;
    floor->OnMoveMineObject(3);
    popup().Refill();
    EXPECT_EQ(game.game().PlayerHeart(), 1000);
}

}  // namespace
}  // namespace catnook
