// The bedroom's windows show the day outside through their panes, as the
// food floor's window does: the sun on a clear day, snow on a snowy one, the
// moon and the stars at night; and only a window shows it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/areas/BedroomController.h"
#include "game/areas/FloorPatternGenerate.h"
#include "game/areas/VisualItem.h"
#include "game/ui/UI.h"
#include "game/world/TimeController.h"
#include "GameSceneTestSupport.h"

namespace {

using catnook::AreaType;
using catnook::BedroomItemType;
using catnook::GameManager;
using catnook::WeatherType;
using testing_support::GameSceneHarness;
using testing_support::Systems;

constexpr int kWindowSlot = 1;

class GameSceneBedroomWindowTest : public ::testing::Test {
protected:
    GameSceneBedroomWindowTest() : g(testing_support::StartWithCharacters(scene)) {
        g.Areas()[static_cast<size_t>(AreaType::Bedroom)].state = catnook::AreaState::Unlock;
        Put(BedroomItemType::Curtain, 2);
    }

    void Put(BedroomItemType type, int variant) {
        g.Bedroom().items[kWindowSlot] = {true, type, variant, kWindowSlot};
        g.BedroomItems().push_back({type, variant, catnook::ItemState::Equipped});
    }
    void Open(AreaType area) {
        Systems(g).ui->PlayFlash(area);
        scene.harness().Advance(1.0);
    }
    catnook::VisualItem& Piece() {
        catnook::VisualItem* piece = Systems(g).bedroomController->itemInMaps.at(kWindowSlot).item;
        if (!piece) throw std::logic_error("nothing stands in the window's slot");
        return *piece;
    }
    // The view's part, or null when the piece has no view or it is hidden.
    const engine::GameObject* Shown(const std::string& part) {
        const engine::GameObject* o = Piece().Object().Find(std::string("WindowView/") + part);
        return o && o->ActiveInHierarchy() ? o : nullptr;
    }

    GameSceneHarness scene;
    GameManager& g;
};

TEST_F(GameSceneBedroomWindowTest, ThePaneShowsTheWeatherAndTheHour) {
    Open(AreaType::Bedroom);
    struct Case {
        const char* name;
        WeatherType weather;
        int hour;
        bool sun, moon, snow;
    };
    for (const Case& c : {Case{"clear noon", WeatherType::Sunny, 12, true, false, false},
                          Case{"snowy noon", WeatherType::Snow, 12, false, false, true},
                          Case{"clear night", WeatherType::Sunny, 23, false, true, false}}) {
        SCOPED_TRACE(c.name);
        g.Weathers()[0] = c.weather;
        catnook::TimeController::ins->SetUp(c.hour, AreaType::Bedroom);
        EXPECT_NE(Shown("Glass"), nullptr);
        EXPECT_EQ(Shown("Sun") != nullptr, c.sun);
        EXPECT_EQ(Shown("Moon") != nullptr, c.moon);
        EXPECT_EQ(Shown("NightSky") != nullptr, c.moon);
        EXPECT_EQ(Shown("Snow") != nullptr, c.snow);
    }
}

// The pane sits behind the window's picture (a hole in it) and in front of the wall.
TEST_F(GameSceneBedroomWindowTest, TheViewIsDrawnBetweenTheWallAndTheWindow) {
    Open(AreaType::Bedroom);
    const engine::GameObject* glass = Shown("Glass");
    ASSERT_NE(glass, nullptr);
    EXPECT_LT(glass->SortingOrder(), Piece().Object().SortingOrder());
    EXPECT_GT(glass->SortingOrder(), catnook::FloorPatternGenerate::kWallOrder);
}

// The pool hands the window's visual to whatever stands there next.
TEST_F(GameSceneBedroomWindowTest, APieceThatIsNoWindowShowsNoSky) {
    Open(AreaType::Bedroom);
    ASSERT_NE(Shown("Glass"), nullptr);
    Open(AreaType::Main);
    Put(BedroomItemType::Rack, 0);
    Open(AreaType::Bedroom);
    EXPECT_EQ(Shown("Glass"), nullptr);
    for (const engine::GameObject* o : scene.harness().GetWorld().FindAllActive("WindowView"))
        ADD_FAILURE() << "a window view shows under " << o->Parent()->Name();
}

}  // namespace
