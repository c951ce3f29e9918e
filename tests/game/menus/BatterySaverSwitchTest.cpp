/*
 * Follows the battery saver from a tap on its button to three places that must agree: the app's
 * frame pacing, the button's icon and the value stored on the device. It then starts the game anew
 * to see that the setting comes back, once after switching it on and once after switching it off.
 */
#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/ui/Image.h"
#include "game/menus/DeviceSettingsFixture.h"

namespace catnook {
namespace {

// The battery saver of the settings window: a choice of the device, kept across starts.
class BatterySaverSwitchTest : public testing_support::DeviceSettingsFixture {
protected:
    void StartAndOpenSettings() {
        Start();
        OpenSettings();
    }
    engine::App& app() { return scene.harness().GetApp(); }
    bool IconSaysOn() {
        return setting().batterySaverIm->Sprite() == scene.harness().Sprites().Find("ui/icons/battery_saver_on");
    }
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
    // The player's own keys carry her name, so a key with `alice` appended would mean the choice
    // had been stored per player.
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
    // The settings stay closed after this start, so the start itself has to apply the stored
    // choice.
    scene.Restart();
    EXPECT_EQ(app().Pacing(), engine::FramePacing::Normal);
}

}  // namespace
}  // namespace catnook
