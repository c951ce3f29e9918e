/*
 * Opens the weather window from the menu and checks its forecast cards, the once-a-day reward, the
 * layout and the close button. The tests set the forecast and the reward flag on the game manager,
 * call OnShow to bring the window up to date, then tap or collect and read back both the widgets
 * and the manager. Whether today's reward is still due lives in the manager's flag, so it outlasts
 * closing the window.
 */
#include "game/world/UIWeatherPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneInspector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/UIMenu.h"
#include "game/ui/InterfaceFixture.h"
#include "game/world/UIWeatherItem.h"
#include "game/world/WeatherData.h"

namespace catnook {
namespace {

using W = WeatherType;

class UIWeatherPopupTest : public testing_support::InterfaceFixture {
protected:
    // The starting state behind the sums below: 100 hearts and a forecast whose first day is
    // rainy. The manager gets a pointer to the catalogue's weather data, not a copy.
    UIWeatherPopupTest() {
        GameManager& g = game.game();
        g.InitData();
        g.weatherData = &Catalogue().weatherData;
        g.Weathers({W::Rainy, W::Sunny, W::Snow, W::Cloudy, W::Rainy});
        g.PlayerHeart(100);
    }
    UIWeatherPopup& window() { return *UIPopup::As<UIMenu>(popup().menu)->weatherPopup; }
    UIWeatherItem& today() { return *window().items[0]; }
    // Expected rewards come from the catalogue, so the tests keep working when the content's
    // numbers change.
    static int LoveGot(W type) { return Catalogue().weatherData.Get(type).loveGot; }
};

TEST_F(UIWeatherPopupTest, ShowsEachForecastDayWithItsIconNameAndReward) {
    window().OnShow();
    ASSERT_TRUE(window().Object().ActiveSelf());
    const auto& weathers = game.game().Weathers();
    const char* names[] = {"Rainy", "Sunny", "Snow", "Cloudy", "Rainy"};
    // Both `names` and the forecast hold five entries, so the window must not have more than five
    // cards or this loop reads past their ends.
    for (size_t i = 0; i < window().items.size(); ++i) {
        SCOPED_TRACE(i);
        const UIWeatherItem& item = *window().items[i];
        const WeatherInfo& info = Catalogue().weatherData.Get(weathers[i]);
        EXPECT_EQ(item.isFirstDay, i == 0);
        EXPECT_EQ(item.icon->Sprite(), harness.Sprites().Find(info.icon));
        EXPECT_EQ(item.weatherTxt->GetText(), names[i]);
        EXPECT_EQ(item.rewardTxt->GetText(), std::to_string(info.loveGot));
    }
    EXPECT_TRUE(today().rewardGo->ActiveSelf());
    EXPECT_FALSE(today().gotLoveGo->ActiveSelf());
    EXPECT_TRUE(today().getBtn->Interactable());
    // The window's own gotLoveGo is on while the reward waits to be taken, the reverse of the
    // member of the same name on the card.
    EXPECT_TRUE(window().gotLoveGo->ActiveSelf());
}

TEST_F(UIWeatherPopupTest, TheRewardOfTodaysWeatherIsPaidOnceADay) {
    // The menu's badge goes with the reward.
    engine::GameObject& menuBadge = *UIPopup::As<UIMenu>(popup().menu)->canGetLoveGo;
    // Window and menu must share one badge object; that is how collecting in the window also
    // clears the mark on the menu.
    ASSERT_EQ(window().canGetLoveGo, &menuBadge);
    menuBadge.SetActive(true);
    window().OnShow();
    harness.Tap("getBtn");

    GameManager& g = game.game();
    EXPECT_EQ(g.PlayerHeart(), 100 + LoveGot(W::Rainy));
    EXPECT_TRUE(g.IsGotWeatherLove());
    EXPECT_EQ(calls, (std::vector<std::string>{"sound Reward"}));
    EXPECT_FALSE(today().rewardGo->ActiveSelf());
    EXPECT_TRUE(today().gotLoveGo->ActiveSelf());
    EXPECT_FALSE(today().getBtn->Interactable());
    EXPECT_FALSE(window().gotLoveGo->ActiveSelf());
    EXPECT_FALSE(menuBadge.ActiveSelf());

    // A second tap, a second collect, or the window shown again: nothing more.
    harness.Tap("getBtn");
    // Calling Collect directly goes round the disabled button, so the once-a-day rule has to hold
    // inside Collect as well.
    window().Collect();
    window().OnClose();
    window().OnShow();
    harness.Tap("getBtn");
    EXPECT_EQ(g.PlayerHeart(), 100 + LoveGot(W::Rainy));
    EXPECT_FALSE(today().getBtn->Interactable());
    EXPECT_TRUE(today().gotLoveGo->ActiveSelf());
    EXPECT_FALSE(window().gotLoveGo->ActiveSelf());
}

TEST_F(UIWeatherPopupTest, ANewDaysRewardCanBeTakenAgainAfterARollOver) {
    window().OnShow();
    window().Collect();
    // The next day's load turned the flag back (the roll-over's job).
    game.game().IsGotWeatherLove(false);
    // Today's reward follows slot 0 of the new forecast, so the total becomes 100 plus the rainy
    // reward plus the snow reward.
    game.game().Weathers({W::Snow, W::Snow, W::Snow, W::Snow, W::Snow});
    window().OnShow();
    EXPECT_TRUE(today().getBtn->Interactable());
    harness.Tap("getBtn");
    EXPECT_EQ(game.game().PlayerHeart(), 100 + LoveGot(W::Rainy) + LoveGot(W::Snow));
}

TEST_F(UIWeatherPopupTest, EveryPartOfADayCardStaysWithinItsCard) {
    window().OnShow();
    const engine::SceneInspector inspector(harness.GetWorld());
    for (size_t i = 0; i < window().items.size(); ++i) {
        const engine::GameObject& card = window().items[i]->Object();
        const engine::Rect outer = *inspector.ScreenRect(card);
        // Only direct children of the card are measured; anything nested deeper is not covered.
        for (size_t c = 0; c < card.ChildCount(); ++c) {
            const engine::GameObject& part = *card.Child(c);
            SCOPED_TRACE("day " + std::to_string(i) + ": " + part.Name());
            const engine::Rect r = *inspector.ScreenRect(part);
            EXPECT_GE(r.x, outer.x);
            EXPECT_GE(r.y, outer.y);
            EXPECT_LE(r.x + r.w, outer.x + outer.w);
            EXPECT_LE(r.y + r.h, outer.y + outer.h);
        }
    }
    // Today's button sits under its reward, not over it.
    const engine::Rect button = *inspector.ScreenRect(today().getBtn->Object());
    const engine::Rect reward = *inspector.ScreenRect(*today().rewardGo);
    EXPECT_GE(button.y, reward.y + reward.h) << "screen y grows downward";
}

TEST_F(UIWeatherPopupTest, TheCloseButtonHidesTheWindow) {
    window().OnShow();
    harness.Tap("closeBtn", 0);
    EXPECT_FALSE(window().Object().ActiveSelf());
}

}  // namespace
}  // namespace catnook
