/*
 * Checks the main menu's way to the areas, its weather display and the ad banner that comes and
 * goes with it. Tests set the game state first and then open the menu, because it reads area
 * locks, weather and the reward badge when it is shown. Taps then lead to the unlock offer, to
 * travel or to another window, and the shared calls list records sounds and area changes in order.
 * OpenMenu waits out the opening animation and clears that list.
 */
#include "game/menus/UIMenuItem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "game/menus/RewardsFixture.h"
#include "game/world/UIWeatherItem.h"
#include "game/menus/UIMenu.h"
#include "game/ui/UIUnlockArea.h"
#include "game/world/UIWeatherPopup.h"

namespace catnook {
namespace {

class UIMenuAreasTest : public testing_support::RewardsFixture {
protected:
    UIMenu& menu() { return *UIPopup::As<UIMenu>(popup().menu); }
    // Throws when no item has the area, so a missing item ends the test with a clear message
    // instead of a null access.
    UIMenuItem& Item(AreaType area) {
        for (UIMenuItem* item : menu().items)
            if (item->areaType == area) return *item;
        throw std::logic_error("no menu item for the area");
    }
    // Changes only the game state; a menu item follows when the menu is next shown.
    void Unlock(AreaType area) { game.game().Areas()[static_cast<size_t>(area)].state = AreaState::Unlock; }
    void OpenMenu() {
        harness.Tap("menuBtn");
        harness.Advance(0.3);
        // Drops what opening the menu logged, so tests compare only what follows.
        calls.clear();
    }
    bool Banner() { return ads.houseAds->IsBannerShown(); }
};

struct AreaButton {
    AreaType area;
    const char* button;
};

class MenuItemTest : public UIMenuAreasTest, public ::testing::WithParamInterface<AreaButton> {};

TEST_P(MenuItemTest, ALockedAreaShowsItsLockAndOpensTheOffer) {
    // Gives exactly the price, the smallest amount that still buys the area.
    game.game().PlayerHeart(UIUnlockArea::Price(GetParam().area));
    OpenMenu();
    UIMenuItem& item = Item(GetParam().area);
    EXPECT_FALSE(item.isUnlock);
    EXPECT_TRUE(item.lockGo->ActiveSelf());
    EXPECT_FLOAT_EQ(item.im->Alpha(), UIMenuItem::kLockedAlpha);

    harness.Tap(GetParam().button);
    EXPECT_TRUE(ui->unlockArea->Object().ActiveSelf());
    EXPECT_EQ(ui->unlockArea->priceTxt->GetText(), std::to_string(UIUnlockArea::Price(GetParam().area)));
    // The item reference was taken before the purchase, so the checks below see the open menu
    // change without being opened again.
    harness.Tap("buyBtn");
    EXPECT_TRUE(item.isUnlock) << "shown unlocked at once";
    EXPECT_FALSE(item.lockGo->ActiveSelf());
    EXPECT_FLOAT_EQ(item.im->Alpha(), 1);
    EXPECT_TRUE(Shown(&menu())) << "the menu stays";
}

TEST_P(MenuItemTest, AnUnlockedAreaClosesTheMenuAndTravelsBehindTheFlash) {
    Unlock(GetParam().area);
    OpenMenu();
    EXPECT_TRUE(Item(GetParam().area).isUnlock);
    harness.Tap(GetParam().button);
    EXPECT_FALSE(Shown(&menu()));
    EXPECT_FALSE(ui->unlockArea->Object().ActiveSelf());
    // The tap has closed the menu, but the area change is not logged yet. It waits for the flash,
    // so the player does not see the switch.
    EXPECT_EQ(calls, (std::vector<std::string>{"sound Click", "sound Click"})) << "not yet at full white";
    // A little more than the fade to white, after which the area change is the last call.
    harness.Advance(UI::kFlashIn + 0.02);
    EXPECT_EQ(calls.back(), "SetController " + testing_support::AreaName(GetParam().area));
}

INSTANTIATE_TEST_SUITE_P(Areas, MenuItemTest,
                         ::testing::Values(AreaButton{AreaType::Garden, "gardenBtn"},
                                           AreaButton{AreaType::Bedroom, "bedroomBtn"},
                                           AreaButton{AreaType::Rooftop, "rooftopBtn"}),
                         [](const auto& info) { return testing_support::AreaName(info.param.area); });

TEST_F(UIMenuAreasTest, AnAreaBoughtElsewhereShowsUnlockedTheNextTimeTheMenuOpens) {
    OpenMenu();
    EXPECT_FALSE(Item(AreaType::Garden).isUnlock);
    menu().OnClose();
    harness.Advance(0.3);  // the dim panel has faded away
    // Done while the menu is closed, so only opening it again can bring the item up to date.
    Unlock(AreaType::Garden);
    OpenMenu();
    EXPECT_TRUE(Item(AreaType::Garden).isUnlock);
}

TEST_F(UIMenuAreasTest, TheLoungeButtonTravelsHome) {
    OpenMenu();
    harness.Tap("loungeBtn");
    harness.Advance(UI::kFlashIn + 0.02);
    EXPECT_FALSE(Shown(&menu()));
    EXPECT_EQ(calls.back(), "SetController Main");
}

struct Weather {
    WeatherType today;
    const char* banner;
};

class MenuWeatherTest : public UIMenuAreasTest, public ::testing::WithParamInterface<Weather> {};

TEST_P(MenuWeatherTest, TheBannerShowsTodaysWeather) {
    // Today is the first of the five days. The others are sunny, so in the cloudy, rainy and snowy
    // cases a banner taken from a wrong day would fail.
    game.game().Weathers() = {GetParam().today, WeatherType::Sunny, WeatherType::Sunny, WeatherType::Sunny,
                              WeatherType::Sunny};
    OpenMenu();
    EXPECT_EQ(menu().bannerIm->Sprite(), harness.Sprites().Find(GetParam().banner));
}

INSTANTIATE_TEST_SUITE_P(Weathers, MenuWeatherTest,
                         ::testing::Values(Weather{WeatherType::Sunny, "ui/weather/banner_sunny"},
                                           Weather{WeatherType::Cloudy, "ui/weather/banner_cloudy"},
                                           Weather{WeatherType::Rainy, "ui/weather/banner_rainy"},
                                           Weather{WeatherType::Snow, "ui/weather/banner_snow"}));

TEST_F(UIMenuAreasTest, TheBadgeWaitsForTodaysWeatherReward) {
    game.game().IsGotWeatherLove(false);
    OpenMenu();
    EXPECT_TRUE(menu().canGetLoveGo->ActiveSelf());
    menu().OnClose();
    game.game().IsGotWeatherLove(true);
    // Showing the menu without its animation refreshes the badge too, so it goes once the reward
    // has been taken.
    menu().ShowNotAnim();
    EXPECT_FALSE(menu().canGetLoveGo->ActiveSelf());
}

TEST_F(UIMenuAreasTest, TheWeatherButtonOpensTheWeatherWindow) {
    OpenMenu();
    harness.Tap("weatherBtn");
    EXPECT_TRUE(menu().weatherPopup->Object().ActiveSelf());
    EXPECT_EQ(menu().weatherPopup->items[0]->weatherTxt->GetText(), "Sunny");
    EXPECT_TRUE(Shown(&menu())) << "over the menu";
    // Closes only the window on top; the menu below has to stay open.
    harness.Tap("closeBtn");
    EXPECT_FALSE(menu().weatherPopup->Object().ActiveSelf());
    EXPECT_TRUE(Shown(&menu()));
}

TEST_F(UIMenuAreasTest, OpeningGrowsTheMenuAndBringsTheBannerClosingTakesItAway) {
    harness.Tap("menuBtn");
    // Read right after the tap, while the menu is still growing. The banner does not wait for the
    // animation.
    EXPECT_LT(menu().anim->LocalScale().x, 1.0f);
    EXPECT_TRUE(Banner());
    harness.Advance(UIMenu::kAnimTime + 0.05);
    EXPECT_FLOAT_EQ(menu().anim->LocalScale().x, 1.0f);

    harness.Tap("closeBtn");
    EXPECT_FALSE(Banner());

    // Full size is expected at once, with no time passed in between.
    menu().ShowNotAnim();
    EXPECT_FLOAT_EQ(menu().anim->LocalScale().x, 1.0f);
    EXPECT_FALSE(Banner()) << "the way back from the shop brings no banner";
}

TEST_F(UIMenuAreasTest, TheBannerLeavesWithTheMenuWhenAnotherWindowTakesOver) {
    harness.Tap("menuBtn");
    ASSERT_TRUE(Banner());
    harness.Tap("mineBtn");
    // Checked before any time passes: the banner must go with the tap itself, not when the new
    // window has finished opening.
    EXPECT_FALSE(Banner()) << "it would cover the window's bottom";
    harness.Advance(0.3);
    EXPECT_TRUE(Shown(popup().mine));
}

}  // namespace
}  // namespace catnook
