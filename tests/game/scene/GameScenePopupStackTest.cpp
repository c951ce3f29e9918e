#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneInspector.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/menus/UIMenu.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"
#include "game/ui/UIUnlockArea.h"
#include "game/world/UIWeatherPopup.h"
#include "GameSceneTestSupport.h"

namespace {

using testing_support::GameSceneHarness;
using testing_support::Systems;
using testing_support::TapOn;

// The windows the menu opens over itself, driven through the real controls.
class GameScenePopupStackTest : public ::testing::Test {
protected:
    GameScenePopupStackTest() : g(testing_support::StartFurnished(scene)) {}

    void Tap(const std::string& name, double wait = 0.5) {
        engine::GameObject* control = scene.harness().Find(name);
        if (!control) throw std::logic_error("no active " + name);
        TapOn(scene, *control);
        scene.harness().Advance(wait);
    }
    catnook::UIMenu& Menu() { return *catnook::UIPopup::As<catnook::UIMenu>(Systems(g).ui->popup->menu); }
    bool Reachable(const engine::GameObject& o) {
        return engine::SceneInspector(scene.harness().GetWorld()).IsTapReachable(o);
    }
    // The menu is on show with its chrome: its ribbon and close button show and take taps.
    void ExpectMenuUncovered() {
        EXPECT_TRUE(Menu().Object().ActiveInHierarchy());
        EXPECT_FLOAT_EQ(Menu().group->Alpha(), 1.0f);
        EXPECT_TRUE(Reachable(Menu().closeBtn->Object()));
    }
    // Covered by a window of its own: faded out, so one ribbon shows, and its close button takes no taps.
    void ExpectMenuCovered() {
        EXPECT_FLOAT_EQ(Menu().group->Alpha(), 0.0f);
        EXPECT_FALSE(Reachable(Menu().closeBtn->Object()));
        // A tap where its close button sits does not close it.
        const auto spot = engine::SceneInspector(scene.harness().GetWorld()).ScreenRect(Menu().closeBtn->Object());
        ASSERT_TRUE(spot);
        scene.harness().Do().TapScreen(spot->Center());
        scene.harness().Advance(0.3);
        EXPECT_TRUE(Systems(g).ui->popup->isOnShow) << "the dim panel stays";
    }

    GameSceneHarness scene;
    catnook::GameManager& g;
};

TEST_F(GameScenePopupStackTest, TheWeatherWindowCoversTheMenuAndGivesItBackOnClose) {
    Tap("menuBtn");
    ExpectMenuUncovered();
    Tap("weatherBtn");
    catnook::UIWeatherPopup& weather = *Menu().weatherPopup;
    ASSERT_TRUE(weather.Object().ActiveInHierarchy());
    EXPECT_TRUE(Reachable(weather.closeBtn->Object()));
    ExpectMenuCovered();
    EXPECT_TRUE(weather.Object().ActiveInHierarchy());

    TapOn(scene, weather.closeBtn->Object());
    scene.harness().Advance(0.5);
    EXPECT_FALSE(weather.Object().ActiveInHierarchy());
    ExpectMenuUncovered();
}

TEST_F(GameScenePopupStackTest, TheWeatherWindowClosesWithTheMenuWhicheverWayItGoes) {
    Tap("menuBtn");
    Tap("weatherBtn");
    Menu().OnClose();
    scene.harness().Advance(0.5);
    EXPECT_FALSE(Menu().weatherPopup->Object().ActiveInHierarchy());
    EXPECT_FALSE(Systems(g).ui->popup->isOnShow);

    // Another popup takes the menu's place: the weather goes with the menu.
    Tap("menuBtn");
    Tap("weatherBtn");
    Systems(g).ui->popup->mine->OnShow();
    scene.harness().Advance(0.5);
    EXPECT_FALSE(Menu().weatherPopup->Object().ActiveInHierarchy());
    EXPECT_FALSE(Menu().Object().ActiveInHierarchy());

    // And the menu opened again comes without it.
    Systems(g).ui->popup->mine->OnClose();
    scene.harness().Advance(0.5);
    Tap("menuBtn");
    EXPECT_FALSE(Menu().weatherPopup->Object().ActiveInHierarchy());
    ExpectMenuUncovered();
}

TEST_F(GameScenePopupStackTest, TheAreaWindowCoversTheMenuTheSameWay) {
    Tap("menuBtn");
    Tap("gardenBtn");  // locked for a new player
    catnook::UIUnlockArea& unlock = *Systems(g).ui->unlockArea;
    ASSERT_TRUE(unlock.Object().ActiveInHierarchy());
    ExpectMenuCovered();
    TapOn(scene, unlock.closeBtn->Object());
    scene.harness().Advance(0.5);
    EXPECT_FALSE(unlock.Object().ActiveInHierarchy());
    ExpectMenuUncovered();
}

}  // namespace
