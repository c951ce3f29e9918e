#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/ui/Image.h"
#include "game/menus/UIMenu.h"
#include "game/menus/UISettingPopup.h"
#include "game/scene/GameSceneTestSupport.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"

namespace catnook {
namespace {

using testing_support::GameSceneHarness;

class BatterySaverSwitchTest : public ::testing::Test {
protected:
    // Alice chose her characters before: the house opens at once.
    void StartAndOpenSettings() {
        engine::Storage& storage = scene.storage();
        storage.SetInt(UserKey(SaveKeys::IsConfigCharacter, "alice"), 1);
        storage.SetString(UserKey(SaveKeys::PlayerCharacter, "alice"),
                          engine::DumpJson(engine::Json(testing_support::MovedInCharacters())));
        scene.Start();
        scene.harness().Advance(0.5);
        scene.harness().Tap("menuBtn");
        scene.harness().Tap("settingBtn");
        scene.harness().Advance(0.3);
    }
    engine::App& app() { return scene.harness().GetApp(); }
    bool IconSaysOn() {
        const UISettingPopup& setting = *UIPopup::As<UIMenu>(UI::ins->popup->menu)->setting;
        return setting.batterySaverIm->Sprite() == scene.harness().Sprites().Find("ui/icons/battery_saver_on");
    }

    // A logged-in account: its own keys carry its name, the device's do not.
    GameSceneHarness scene{"alice"};
};

TEST_F(BatterySaverSwitchTest, TheSwitchSlowsTheFramesAtOnceAndTheDeviceKeepsItAcrossStarts) {
    StartAndOpenSettings();
    EXPECT_EQ(app().Pacing(), engine::FramePacing::Normal);
    EXPECT_FALSE(IconSaysOn());

    scene.harness().Tap("batterySaverBtn");
    EXPECT_EQ(app().Pacing(), engine::FramePacing::Saver);
    EXPECT_EQ(app().GetFrameLimiter().FrameRate(), 30);
    EXPECT_TRUE(IconSaysOn());
    EXPECT_EQ(scene.storage().GetInt("BatterySaver"), 1);
    EXPECT_FALSE(scene.storage().HasKey("BatterySaveralice"));

    // A save of the house neither carries nor drops the device's choice.
    ASSERT_TRUE(scene.game().SaveLocalData());
    scene.Quit();
    StartAndOpenSettings();
    EXPECT_EQ(app().Pacing(), engine::FramePacing::Saver);
    EXPECT_TRUE(IconSaysOn());

    scene.harness().Tap("batterySaverBtn");
    EXPECT_EQ(app().Pacing(), engine::FramePacing::Normal);
    EXPECT_EQ(app().GetFrameLimiter().FrameRate(), 60);
    EXPECT_FALSE(IconSaysOn());
    scene.Restart();
    EXPECT_EQ(app().Pacing(), engine::FramePacing::Normal);
}

}  // namespace
}  // namespace catnook
