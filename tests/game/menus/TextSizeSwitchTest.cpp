/*
 * Runs the game scene for one player, changes the text size through the settings panel and checks
 * the canvas scale, the toggles and the stored value. The choice is stored as a percentage, so 150
 * stands for a scale of 1.5. It belongs to the device and not to the player, and the tests follow
 * it through a save, a quit and two new starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/UIMenu.h"
#include "game/menus/UISettingPopup.h"
#include "game/scene/GameSceneTestSupport.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"

namespace catnook {
namespace {

using testing_support::GameSceneHarness;

class TextSizeSwitchTest : public ::testing::Test {
protected:
    // Alice chose her characters before: the house opens at once.
    void StartAndOpenSettings() {
        // Has to be written before Start, so that the house is there and the menu button can be
        // tapped.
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
    float Scale() { return scene.harness().GetWorld().Canvas().TextScale(); }
    // Which of the three toggles are on.
    std::vector<bool> Chosen() {
        // Works only after the scene has started, as it goes through UI::ins. The order is that of
        // the toggles: normal, 125, 150.
        const UISettingPopup& setting = *UIPopup::As<UIMenu>(UI::ins->popup->menu)->setting;
        std::vector<bool> on;
        for (const engine::ui::Toggle* t : setting.textSizeToggles) on.push_back(t->IsOn());
        return on;
    }
    float MenuTitleDrawnSize() {
        return scene.harness().Find("titleTxt")->GetComponent<engine::ui::Text>()->DrawnFontSize();
    }

    GameSceneHarness scene{"alice"};
};

TEST_F(TextSizeSwitchTest, AChoiceEnlargesTheTextsAtOnceAndTheDeviceKeepsItAcrossStarts) {
    StartAndOpenSettings();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Chosen(), (std::vector<bool>{true, false, false}));
    // Measured at scale 1, as the base for the enlarged size.
    const float normal = MenuTitleDrawnSize();

    scene.harness().Tap("textSize150");
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    EXPECT_FLOAT_EQ(MenuTitleDrawnSize(), normal * 1.5f) << "the open menu's texts grow at once";
    EXPECT_EQ(Chosen(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(scene.storage().GetInt("TextSize"), 150);
    EXPECT_FALSE(scene.storage().HasKey("TextSizealice"));

    // A save of the house neither carries nor drops the device's choice.
    ASSERT_TRUE(scene.game().SaveLocalData());
    scene.Quit();
    // Writes only the character keys again, so the 150 found now comes from the earlier run.
    StartAndOpenSettings();
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    EXPECT_EQ(Chosen(), (std::vector<bool>{false, false, true}));

    scene.harness().Tap("textSize125");
    EXPECT_FLOAT_EQ(Scale(), 1.25f);
    EXPECT_EQ(Chosen(), (std::vector<bool>{false, true, false}));
    scene.harness().Tap("textSize125");  // the chosen one stays chosen
    EXPECT_FLOAT_EQ(Scale(), 1.25f);
    EXPECT_EQ(Chosen(), (std::vector<bool>{false, true, false}));
    // The settings stay closed this time: the scale must come from the start itself and not from
    // opening the panel.
    scene.Restart();
    EXPECT_FLOAT_EQ(Scale(), 1.25f);
}

}  // namespace
}  // namespace catnook
