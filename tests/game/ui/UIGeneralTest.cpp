/*
 * Drives the HUD by changing the heart total, calling its methods or tapping its buttons, then
 * moves the harness time on and reads the widgets. A change made with PlayerHeart reaches the
 * counter through a listener that the fixture adds to the heart event. The navigation bar and the
 * lunch box button share the flag isCanShowBento: the hour check sets it, and the bar reads it
 * when it is shown again. Box dates are worked out from the engine clock.
 */
#include "game/ui/UIGeneral.h"

#include <gtest/gtest.h>

#include <ctime>

#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/InterfaceFixture.h"
#include "game/menus/UIMoreLoves.h"

namespace catnook {
namespace {

class HudTest : public testing_support::InterfaceFixture {
protected:
    HudTest() {
        // The listener looks up UI::ins when it runs, so it reaches the interface that is current
        // at that moment. The counter tests rely on it to start a count from PlayerHeart.
        game.Restart().onHeartChanged.AddListener([](int) { UI::ins->general->UpdateLove(); });
        ShowHud();
    }
    std::string LoveText() { return general().loveTxt->GetText(); }
    bool Showing(engine::ui::Button* b) { return b->Object().ActiveSelf(); }

    // A prepared lunch box for the day `daysFromToday` days from the pinned "now".
    void PrepareBento(int daysFromToday) {
        std::tm day = engine::Clock::Instance().LocalNow();
        // The day may leave the month's range here; mktime below brings it back, so the 31st plus
        // 1 becomes the 1st of the next month. A tm_isdst of -1 lets the library work out summer
        // time for the new date.
        day.tm_mday += daysFromToday;
        day.tm_isdst = -1;
        std::mktime(&day);
        SetupBento& bento = game.game().bentoConfig;
        bento.foodIndex = {2, -1, -1};
        // std::tm counts years from 1900 and months from 0, while the box stores calendar numbers:
        // 124 becomes 2024 and 11 becomes 12.
        bento.year = day.tm_year + 1900;
        bento.month = day.tm_mon + 1;
        bento.day = day.tm_mday;
    }
};

TEST_F(HudTest, TheCounterCountsFromZeroToTheFirstTotal) {
    game.game().PlayerHeart(200);
    harness.Advance(general().timeFade / 2);
    const int midway = std::stoi(LoveText());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 200);
    // lastLove moves when a count finishes, not while it runs, so halfway it still holds the old
    // total.
    EXPECT_EQ(general().lastLove, 0);
    harness.Advance(general().timeFade);
    EXPECT_EQ(LoveText(), "200");
    EXPECT_EQ(general().lastLove, 200);
}

TEST_F(HudTest, TwoChangesWithinTheCountEndOnTheLastValue) {
    game.game().PlayerHeart(500);
    // Cut off after a third of its time, the first count leaves lastLove at 0, so the second also
    // starts from 0. A tenth into it the text is still below 320, and one more timeFade takes it
    // past its end.
    harness.Advance(general().timeFade / 3);
    game.game().PlayerHeart(320);
    EXPECT_EQ(general().lastLove, 0) << "the first count was killed before it finished";
    harness.Advance(general().timeFade / 10);
    EXPECT_LT(std::stoi(LoveText()), 320) << "counts again from the last finished value";
    harness.Advance(general().timeFade);
    EXPECT_EQ(LoveText(), "320");
    EXPECT_EQ(general().lastLove, 320);
}

TEST_F(HudTest, TheButtonsOpenTheirWindowsWithAClick) {
    harness.Tap("menuBtn");
    EXPECT_TRUE(Shown(popup().menu));
    EXPECT_TRUE(TapStayedInInterface());
    popup().menu->OnClose();
    // The wait lets the dim panel finish fading, as it would catch the next tap.
    harness.Advance(0.3);

    harness.Tap("moreLoveBtn");
    EXPECT_TRUE(popup().moreLoves->Object().ActiveSelf());
    popup().moreLoves->OnClose();

    harness.Tap("bentoBtn");
    EXPECT_TRUE(Shown(popup().bento));
    popup().bento->OnClose();
    harness.Advance(0.3);
    calls.clear();

    harness.Tap("catFoodFloorBtn");
    // The area switches once the flash is fully white, which happens within 0.15 s of the tap.
    harness.Advance(0.15);
    EXPECT_EQ(calls, (std::vector<std::string>{"sound Click", "SetController FoodFloor"}));
}

TEST_F(HudTest, TheNavigationBarHidesAndShowsItsButtons) {
    general().isCanShowBento = true;
    general().ControlNavigationBar(false);
    EXPECT_FALSE(general().isOnShow);
    EXPECT_FALSE(Showing(general().menuBtn));
    EXPECT_FALSE(Showing(general().catFoodFloorBtn));
    EXPECT_FALSE(Showing(general().bentoBtn));
    EXPECT_TRUE(Showing(general().moreLoveBtn)) << "the heart button is not part of the bar";

    general().isCanShowBento = false;
    general().ControlNavigationBar(true);
    EXPECT_TRUE(Showing(general().menuBtn));
    EXPECT_TRUE(Showing(general().catFoodFloorBtn));
    EXPECT_FALSE(Showing(general().bentoBtn)) << "the lunch box follows only when allowed";

    general().ShowLoves(false);
    EXPECT_FALSE(Showing(general().moreLoveBtn));
    EXPECT_TRUE(Showing(general().menuBtn));
}

struct BentoHour {
    int hour;
    int boxForDay;  // days from today; no box when absent
    bool hasBox;
    bool shown;
};

class BentoHourTest : public HudTest, public ::testing::WithParamInterface<BentoHour> {};

TEST_P(BentoHourTest, TheLunchBoxButtonFollowsTheHourAndTheBox) {
    const BentoHour c = GetParam();
    if (c.hasBox) PrepareBento(c.boxForDay);
    general().CheckToShowBento(c.hour);
    EXPECT_EQ(general().isCanShowBento, c.shown);
    EXPECT_EQ(Showing(general().bentoBtn), c.shown);
}

// With a box for today the button is shown at 7, hidden at 8 and 17 and shown at 18, which pins
// both edges of the hidden hours. A box for tomorrow brings it back at 8 and 17. At 12, having no
// box shows it, while a box dated yesterday keeps it hidden.
INSTANTIATE_TEST_SUITE_P(Hours, BentoHourTest,
                         ::testing::Values(BentoHour{7, 0, true, true}, BentoHour{8, 0, true, false},
                                           BentoHour{17, 0, true, false}, BentoHour{18, 0, true, true},
                                           BentoHour{12, 0, false, true}, BentoHour{8, 1, true, true},
                                           BentoHour{17, 1, true, true}, BentoHour{12, -1, true, false}),
                         [](const auto& info) {
                             // Hours repeat in the list, so the box is part of the name to keep it
                             // unique: {8, 1, true, true} becomes At8BoxForTomorrow.
                             const BentoHour& c = info.param;
                             return "At" + std::to_string(c.hour) +
                                    (c.hasBox ? (c.boxForDay == 0   ? "BoxForToday"
                                                 : c.boxForDay == 1 ? "BoxForTomorrow"
                                                                    : "BoxForYesterday")
                                              : "NoBox");
                         });

TEST_F(HudTest, WithTheBarHiddenTheLunchBoxWaitsForItToShow) {
    general().ControlNavigationBar(false);
    general().CheckToShowBento(7);
    EXPECT_TRUE(general().isCanShowBento);
    EXPECT_FALSE(Showing(general().bentoBtn));
    general().ControlNavigationBar(true);
    EXPECT_TRUE(Showing(general().bentoBtn));
}

TEST_F(HudTest, TomorrowCarriesOverTheEndOfTheYear) {
    std::tm newYearsEve{};
    newYearsEve.tm_year = 2024 - 1900;
    newYearsEve.tm_mon = 11;
    newYearsEve.tm_mday = 31;
    newYearsEve.tm_hour = 12;
    newYearsEve.tm_isdst = -1;
    engine::Clock::Instance().Set(std::chrono::system_clock::from_time_t(std::mktime(&newYearsEve)));
    SetupBento& bento = game.game().bentoConfig;
    bento.foodIndex = {-1, 0, -1};
    bento.year = 2025;
    bento.month = 1;
    bento.day = 1;
    EXPECT_TRUE(general().CheckInDay());
    // Day and month still match January 1, so this fails only if the year is compared too.
    bento.year = 2024;
    EXPECT_FALSE(general().CheckInDay());
}

}  // namespace
}  // namespace catnook
