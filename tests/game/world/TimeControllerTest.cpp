#include "game/world/TimeController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/automation/Harness.h"
#include "engine/automation/Script.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "support/TestGame.h"

namespace catnook {
namespace {

TEST(TimeControllerAlpha, FollowsTheHour) {
    // 6: dawn; 19 to 21 darken step by step; every other hour is full.
    const float expected[24] = {1, 1, 1, 1, 1, 1, 0.55f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.4f, 0.55f, 0.7f, 1, 1};
    for (int hour = 0; hour < 24; ++hour) EXPECT_FLOAT_EQ(TimeController::GetAlpha(hour), expected[hour]) << hour;
}

// A time controller with its three layers in a running world; the game
// manager only says which area is shown.
class TimeControllerTest : public ::testing::Test {
protected:
    TimeControllerTest() {
        harness.AddScene("Time", [this](engine::SceneLoad& load) {
            engine::World& world = load.GetWorld();
            time = world.CreateObject("TimeController")->AddComponent<TimeController>();
            time->loungeMaskTime = world.CreateObject("lounge")->AddComponent<engine::SpriteRenderer>();
            time->bedRoomMask = world.CreateObject("bedroom")->AddComponent<engine::SpriteRenderer>();
            time->timeMask = world.CreateObject("timeMask")->AddComponent<engine::ui::Image>();
        });
        harness.Load("Time");
    }

    // The layer's opacity while shown, -1 while hidden.
    template <class Layer>
    static float Shown(const Layer* layer) {
        return layer->Object().ActiveSelf() ? layer->Alpha() : -1.0f;
    }
    void ExpectTint(float screen, float rooms) const {
        EXPECT_FLOAT_EQ(Shown(time->timeMask), screen);
        EXPECT_FLOAT_EQ(Shown(time->loungeMaskTime), rooms);
        EXPECT_FLOAT_EQ(Shown(time->bedRoomMask), rooms);
    }
    static void ClockAt(const std::string& localTime) { engine::Clock::Instance().Set(engine::ParseLocalTime(localTime)); }

    testing_support::TestGame game;
    engine::Harness harness;
    TimeController* time = nullptr;
};

constexpr float kHidden = -1.0f;

struct TintCase {
    int hour;
    AreaType area;
    float screen;  // the full-screen tint's opacity, kHidden when hidden
    float rooms;   // the lounge's and bedroom's layers
};

TEST_F(TimeControllerTest, TintsByHourAndArea) {
    const TintCase cases[] = {
        // At night the rooms wear their own layer (their lamps shine in front
        // of it), the garden and the rooftop their skies' own.
        {0, AreaType::Main, kHidden, 1},         {5, AreaType::Bedroom, kHidden, 1},
        {23, AreaType::Garden, kHidden, kHidden}, {2, AreaType::FoodFloor, 1, kHidden},
        {6, AreaType::Main, kHidden, 0.85f},
        {6, AreaType::Bedroom, kHidden, 0.85f},  {6, AreaType::Garden, 0.55f, kHidden},
        {19, AreaType::FoodFloor, 0.4f, kHidden}, {20, AreaType::Rooftop, 0.55f, kHidden},
        {21, AreaType::Garden, 0.7f, kHidden},   {22, AreaType::FoodFloor, 1, kHidden},
        {22, AreaType::Main, kHidden, 0.85f},    {7, AreaType::Main, kHidden, kHidden},
        {12, AreaType::Garden, kHidden, kHidden}, {18, AreaType::FoodFloor, kHidden, kHidden},
    };
    // Each case follows another, so every layer a case does not want must go.
    for (const TintCase& c : cases) {
        SCOPED_TRACE("hour " + std::to_string(c.hour) + " area " + std::to_string(static_cast<int>(c.area)));
        time->SetUp(c.hour, c.area);
        ExpectTint(c.screen, c.rooms);
    }
}

TEST_F(TimeControllerTest, ReadsTheLocalClockAndTheAreaShown) {
    ClockAt("2024-06-20 05:59:00");
    game.game().areaType = AreaType::Main;
    time->SetUp();
    ExpectTint(kHidden, 1);
    EXPECT_TRUE(time->isLampLit);

    ClockAt("2024-06-20 06:00:00");
    time->SetUp();
    ExpectTint(kHidden, 0.85f);

    game.game().areaType = AreaType::Garden;
    time->SetUp();
    ExpectTint(0.55f, kHidden);
    EXPECT_TRUE(time->isLampLit) << "dawn";

    ClockAt("2024-06-20 07:00:00");
    time->SetUp();
    EXPECT_FALSE(time->isLampLit);
}

TEST_F(TimeControllerTest, StartTintsAtOnceThenAboutEveryMinute) {
    ClockAt("2024-06-20 18:59:30");
    game.game().areaType = AreaType::FoodFloor;
    time->SetUp(23, AreaType::FoodFloor);  // a stale night tint from before
    time->OnStart();
    EXPECT_EQ(TimeController::ins, time);
    ExpectTint(kHidden, kHidden);

    // The clock moves with the frames: 19:00 comes half a minute in, the
    // tint with the next round, 60.5 s after the start.
    harness.Advance(60.0);
    ExpectTint(kHidden, kHidden);
    harness.Advance(1.0);
    ExpectTint(0.4f, kHidden);
}

}  // namespace
}  // namespace catnook
