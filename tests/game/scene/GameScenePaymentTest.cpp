/*
 * Buys things through the game's real controls and checks that hearts are taken exactly once. Each
 * case of the parameterised test walks to one paying button, taps it twice in quick succession,
 * finishes the purchase and returns the cost; the test then compares the balance, the number of
 * things owned and the saved game. The last test covers the refusal: too few hearts change
 * nothing, and a line says how many are missing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneInspector.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/areas/HintItem.h"
#include "game/areas/LoungeController.h"
#include "game/common/Config.h"
#include "game/pets/BowlItem.h"
#include "game/pets/CatFoodData.h"
#include "game/pets/FoodFloorController.h"
#include "game/pets/UICatFoodPopup.h"
#include "game/shop/UIShopItem.h"
#include "game/shop/UIShopRenovationItem.h"
#include "game/shop/UIShoppingPopup.h"
#include "game/shop/UITabView.h"
#include "game/shop/catbox/UIBoxCatItem.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/IWindow.h"
#include "game/ui/PaymentGuard.h"
#include "game/ui/UIHeartsShort.h"
#include "game/ui/UIPopup.h"
#include "game/ui/UITabItem.h"
#include "game/ui/UIUnlockArea.h"
#include "GameSceneTestSupport.h"

namespace {

using catnook::AreaType;
using catnook::GameManager;
using testing_support::GameSceneHarness;
using testing_support::Systems;
using testing_support::TapOn;

// Every expected balance of the double-tap test is this sum less one cost, so a second payment
// shows up as a difference.
constexpr int kHearts = 100000;
constexpr int kEmptyBowlSlot = 2;
constexpr int kSofa = static_cast<int>(catnook::LoungeItemType::Sofa);
constexpr int kSofaSlot = 17;

// The whole game on a furnished house with an empty bowl on the food floor
// and plenty of hearts, driven through the real controls.
class GameScenePaymentTest : public ::testing::Test {
protected:
    // The state is written into a first game, saved by quitting and loaded by the restart, so the
    // food floor is built with the bowl already in the save. Tests must use g and not the first
    // game.
    GameScenePaymentTest() {
        GameManager& first = testing_support::StartFurnished(scene);
        // A bowl is there but holds no food, so it can be filled, and it does not count in Filled
        // until then.
        first.FoodFloor().items[kEmptyBowlSlot] = {true, false, 0, 0, kEmptyBowlSlot, 0, 0};
        first.PlayerHeart(kHearts);
        scene.Quit();
        g = &scene.Restart();
        scene.harness().Advance(1.0);
    }

    void Tap(const std::string& name, double wait = 0.5) {
        engine::GameObject* control = scene.harness().Find(name);
        if (!control) throw std::logic_error("no active " + name);
        TapOn(scene, *control);
        scene.harness().Advance(wait);
    }
    // Two taps on the same spot in quick succession, the second on whatever
    // is there by then (the window may be fading out).
    void DoubleTap(const engine::GameObject& control, double wait = 0.5) {
        // The spot is worked out once, before the first tap, so the second tap lands there even if
        // the control has moved or gone by then.
        const auto rect = engine::SceneInspector(scene.harness().GetWorld()).ScreenRect(control);
        ASSERT_TRUE(rect) << control.Name();
        // A covered control would let both taps fall on something else, and the test would then
        // prove nothing about paying twice.
        ASSERT_TRUE(engine::SceneInspector(scene.harness().GetWorld()).IsTapReachable(control)) << control.Name();
        scene.harness().Do().TapScreen(rect->Center());
        // Long enough for the first tap to be handled, short enough that a closing window may
        // still be on screen.
        scene.harness().Advance(0.05);
        scene.harness().Do().TapScreen(rect->Center());
        scene.harness().Advance(wait);
    }
    template <class Entry>
    // The first offer on screen that can be bought.
    Entry& FirstOnSale(const std::string& name) {
        // Offers that are scrolled out of view or covered cannot be reached by a tap and are
        // passed over.
        for (engine::GameObject* o : scene.harness().GetWorld().FindAllActive(name))
            if (auto* entry = o->GetComponent<Entry>();
                entry && engine::SceneInspector(scene.harness().GetWorld()).IsTapReachable(entry->buyBtn->Object()))
                return *entry;
        // The function returns a reference, so there is no null to give back; throwing ends the
        // test with the name that was searched for.
        throw std::logic_error("nothing on sale in " + name);
    }
    void OpenCatBoxes() {
        Tap("menuBtn");
        Tap("shopBtn");
        Tap("catBoxBtn", 1.0);
    }

    GameSceneHarness scene;
    GameManager* g = nullptr;
};

// Declared early because PayingButton's function takes the fixture, while the fixture in turn
// needs PayingButton as its parameter type.
class PayingButtonTest;

// A paying button: the steps to its offer, a double tap on it and the rest
// of the purchase; what it costs; how many of the bought thing the player has.
struct PayingButton {
    std::string name;
    // Returns the hearts the purchase should have cost, which the test subtracts from kHearts.
    std::function<int(PayingButtonTest&)> buyWithADoubleTap;
    std::function<size_t(const GameManager&)> owned;
};

// Adds the parameter to a fixture that is already a test class, which is what WithParamInterface
// is for; TestWithParam would bring in a second Test base.
class PayingButtonTest : public GameScenePaymentTest, public ::testing::WithParamInterface<PayingButton> {
public:
    // The test body reaches the fixture's helpers through these.
    using GameScenePaymentTest::DoubleTap;
    using GameScenePaymentTest::OpenCatBoxes;
    using GameScenePaymentTest::Tap;
    GameSceneHarness& Scene() { return scene; }
    GameManager& Game() { return *g; }
    template <class Entry>
    Entry& OnSale(const std::string& name) {
        return FirstOnSale<Entry>(name);
    }
    // The edit bar's Done button also gets a double tap, so that confirming a placement twice must
    // not pay or place twice either.
    void DoubleTapDone() { DoubleTap(catnook::UIEditMode::ins->closeBtn->Object(), 1.0); }
};

// The count is taken before the purchase and must grow by exactly one, so things already owned do
// not disturb the result.
TEST_P(PayingButtonTest, ADoubleTapPaysOnce) {
    const size_t before = GetParam().owned(*g);
    const int cost = GetParam().buyWithADoubleTap(*this);
    // The ASSERTs in DoubleTap leave only that helper, so a failure there has to be picked up here
    // before the balances are compared.
    ASSERT_FALSE(HasFatalFailure());
    // With a cost of 0 the balance check would pass even if nothing had been paid.
    ASSERT_GT(cost, 0);
    EXPECT_EQ(g->PlayerHeart(), kHearts - cost);
    EXPECT_EQ(GetParam().owned(*g), before + 1);
    // Read from the save as well, so a payment that never reached it, or reached it twice, is
    // noticed.
    EXPECT_EQ(testing_support::SavedGame(scene)->PlayerHeart(), kHearts - cost);
}

int BuyLoveseat(PayingButtonTest& t) {
    t.Tap("menuBtn");
    t.Tap("shopBtn");
    t.Tap("loungeBtn", 1.0);
    auto& shop = *catnook::UIPopup::As<catnook::UIShoppingPopup>(Systems(t.Game()).ui->popup->shoppingPopup);
    // The tab is found by its label and not by its position, so reordering the tabs does not break
    // the purchase, but renaming this one does.
    for (catnook::UITabItem* tab : shop.tabView->items)
        if (tab->tabName->GetText() == "Seats & Tables") TapOn(t.Scene(), tab->btn->Object());
    t.Scene().harness().Advance(0.2);
    catnook::UIShopItem* loveseat = nullptr;
    for (engine::GameObject* o : t.Scene().harness().GetWorld().FindAllActive("itemGo"))
        if (auto* offer = o->GetComponent<catnook::UIShopItem>(); offer && offer->Type() == kSofa && offer->Index() == 0)
            loveseat = offer;
    if (!loveseat) throw std::logic_error("no loveseat on offer");
    // Read before the taps, while the offer is surely still on screen.
    const int cost = loveseat->Cost();
    t.DoubleTap(loveseat->buyBtn->Object());
    // The offer's button only starts the placement; tapping the hint chooses the place, and Done
    // then confirms it.
    TapOn(t.Scene(), Systems(t.Game()).loungeController->map.mapPos[kSofaSlot].hintItem->Object());
    t.Scene().harness().Advance(0.3);
    t.DoubleTapDone();
    return cost;
}

int BuyGarden(PayingButtonTest& t) {
    t.Tap("menuBtn");
    t.Tap("gardenBtn");
    catnook::UIUnlockArea& unlock = *Systems(t.Game()).ui->unlockArea;
    t.DoubleTap(unlock.buyBtn->Object());
    return catnook::UIUnlockArea::Price(AreaType::Garden);
}

// The first box that can be reached is bought, whichever it is, so the same Config::CatCost must
// hold for each of them. The long wait is there because the cat must be in the player's list when
// this returns.
int BuyCatBox(PayingButtonTest& t) {
    t.OpenCatBoxes();
    t.DoubleTap(t.OnSale<catnook::UIBoxCatItem>("boxCatItem").buyBtn->Object(), 4.0);
    return catnook::Config::CatCost;
}

int BuyBowl(PayingButtonTest& t) {
    t.OpenCatBoxes();
    t.Tap("bowlBtn", 1.0);
    auto& bowl = t.OnSale<catnook::UIShopRenovationItem>("renovationGo");
    // Copied before the tap, because the purchase leaves the shop for the food floor.
    const int cost = bowl.cost;
    t.DoubleTap(bowl.buyBtn->Object(), 1.5);  // the flash to the food floor
    catnook::HintItem* free = nullptr;
    // Takes the first place whose hint is showing, as only places offered for the new bowl can be
    // tapped.
    for (const auto& pos : Systems(t.Game()).foodFloorController->map.mapPos)
        if (!free && pos.hintItem && pos.hintItem->Object().ActiveInHierarchy()) free = pos.hintItem;
    if (!free) throw std::logic_error("no place for the bowl");
    TapOn(t.Scene(), free->Object());
    t.Scene().harness().Advance(0.4);
    t.DoubleTapDone();
    return cost;
}

int FillBowl(PayingButtonTest& t) {
    t.Tap("catFoodFloorBtn", 1.5);
    catnook::FoodFloorController& floor = *Systems(t.Game()).foodFloorController;
    // A tap on the empty bowl opens the food window, which is read just below.
    TapOn(t.Scene(), floor.GetBowl(kEmptyBowlSlot)->item->Object());
    t.Scene().harness().Advance(0.5);
    catnook::UICatFoodPopup& food = *catnook::UIPopup::As<catnook::UICatFoodPopup>(Systems(t.Game()).ui->popup->catFoodPop);
    // The window fills the bowl with the food selected at that moment, so the expected cost is
    // looked up by its current index.
    const int cost = food.foodData->data[static_cast<size_t>(food.curFoodIndex)].cost;
    t.DoubleTap(food.refillBtn->Object());
    // A third tap on the same spot, the window gone, is on the house: no payment either.
    t.Scene().harness().Advance(0.5);
    return cost;
}

size_t Filled(const GameManager& g) {
    size_t n = 0;
    // The flag adds 1 for a slot with food and 0 without. Filling the empty bowl therefore raises
    // the sum by one, however many portions it holds.
    for (const auto& slot : g.FoodFloor().items) n += slot.isHasFood;
    return n;
}

// Each row pairs the steps of a purchase with a way to count its result. A new paying button needs
// a row whose count rises by exactly one with each purchase.
INSTANTIATE_TEST_SUITE_P(
    EveryPayingButton, PayingButtonTest,
    ::testing::Values(
        PayingButton{"ShopOffer", BuyLoveseat, [](const GameManager& g) { return g.LoungeItems().size(); }},
        PayingButton{"AreaUnlock", BuyGarden,
                     [](const GameManager& g) {
                         // Areas open from the start are counted too; that does no harm, as the
                         // test only compares the count before and after.
                         size_t n = 0;
                         for (const auto& a : g.Areas()) n += a.state == catnook::AreaState::Unlock;
                         return n;
                     }},
        PayingButton{"CatBox", BuyCatBox, [](const GameManager& g) { return g.PlayerUnlockCat().size(); }},
        PayingButton{"Bowl", BuyBowl, [](const GameManager& g) { return g.PlayerUnlockBowl().size(); }},
        PayingButton{"FillBowl", FillBowl, Filled}),
    [](const ::testing::TestParamInfo<PayingButton>& info) { return info.param.name; });

// Checks first that a refused purchase leaves hearts and area as they were, then the line itself:
// its text for several hearts and for one, the way to more hearts, and its going away unanswered.
TEST_F(GameScenePaymentTest, ShortHeartsChangeNothingAndSayHowManyAreMissing) {
    const int price = catnook::UIUnlockArea::Price(AreaType::Garden);
    g->PlayerHeart(price - 120);
    Tap("menuBtn");
    Tap("gardenBtn");
    TapOn(scene, Systems(*g).ui->unlockArea->buyBtn->Object());
    // A short wait, so the line is looked at well before its own time runs out.
    scene.harness().Advance(0.2);
    EXPECT_EQ(g->PlayerHeart(), price - 120);
    EXPECT_NE(g->Areas()[static_cast<size_t>(AreaType::Garden)].state, catnook::AreaState::Unlock);

    catnook::UIHeartsShort& line = *Systems(*g).ui->heartsShort;
    ASSERT_TRUE(line.Object().ActiveInHierarchy());
    EXPECT_EQ(line.missingTxt->GetText(), "120 more hearts needed");
    // Its button leads to the more-hearts window, over the windows below.
    TapOn(scene, line.getHeartsBtn->Object());
    scene.harness().Advance(0.5);
    EXPECT_TRUE(Systems(*g).ui->popup->moreLoves->isOnShow);
    EXPECT_FALSE(line.Object().ActiveInHierarchy());

    // Unanswered, the line goes by itself.
    g->PlayerHeart(price - 1);
    Systems(*g).ui->popup->moreLoves->OnClose();
    // The balance is price - 1, so exactly one heart is missing and the text must use the
    // singular. The line is asked for directly, without another trip through the unlock window.
    catnook::PaymentGuard::TellShort(price);
    EXPECT_EQ(line.missingTxt->GetText(), "1 more heart needed");
    // Half a second beyond the time the line stays up, so its fade does not decide the result.
    scene.harness().Advance(catnook::UIHeartsShort::kShowSeconds + 0.5);
    EXPECT_FALSE(line.Object().ActiveInHierarchy());
}

}  // namespace
