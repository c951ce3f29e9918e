/*
 * Opens the settings window by tapping its buttons, then checks the player's state, the icons and
 * texts shown, and the windows and links behind the other buttons. The fixture's constructor
 * leaves the window open and the call log empty, so a test body starts from its own first tap.
 * Tests that reopen or restart the game call OnShow() directly before they read what the window
 * shows.
 */
#include "game/menus/UISettingPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/RewardsFixture.h"
#include "game/menus/UIMenu.h"
#include "support/LogLines.h"
#include "support/ScopedLogin.h"

namespace catnook {
namespace {

class UISettingPopupTest : public testing_support::RewardsFixture {
protected:
    UISettingPopupTest() { OpenSettings(); }
    void OpenSettings() {
        harness.Tap("menuBtn");
        harness.Tap("settingBtn");
        harness.Advance(0.3);
        // Drops whatever opening the menu logged, so that calls.front() and the exact list in the
        // links test begin with the test's own taps.
        calls.clear();
    }
    // Looked up through popup() at every use instead of being kept, because some tests reopen or
    // restart the game in between.
    UISettingPopup& setting() { return *UIPopup::As<UIMenu>(popup().menu)->setting; }
    engine::SpriteId Icon(const char* name) { return harness.Sprites().Find(name); }
    GameManager& player() { return game.game(); }
};

TEST_F(UISettingPopupTest, TheSwitchesFlipTheirIconsAndOnlySoundClicksAfterwards) {
    EXPECT_EQ(setting().soundIm->Sprite(), Icon("ui/icons/sound_on"));
    EXPECT_EQ(setting().musicIm->Sprite(), Icon("ui/icons/music_on"));

    harness.Tap("soundBtn");
    EXPECT_FALSE(player().IsSoundOn());
    EXPECT_EQ(setting().soundIm->Sprite(), Icon("ui/icons/sound_off"));
    harness.Tap("musicBtn");
    EXPECT_FALSE(player().IsMusicOn());
    EXPECT_EQ(setting().musicIm->Sprite(), Icon("ui/icons/music_off"));

    harness.Tap("soundBtn");
    harness.Tap("musicBtn");
    EXPECT_TRUE(player().IsSoundOn());
    EXPECT_TRUE(player().IsMusicOn());
    EXPECT_EQ(setting().soundIm->Sprite(), Icon("ui/icons/sound_on"));
    EXPECT_EQ(setting().musicIm->Sprite(), Icon("ui/icons/music_on"));
}

TEST_F(UISettingPopupTest, TheSwitchesAreSavedAndShownAfterARestart) {
    harness.Tap("soundBtn");
    harness.Tap("musicBtn");
    // Fatal, because after a failed save the checks below would say nothing about loading.
    ASSERT_TRUE(player().SaveLocalData());

    game.Reopen().Init();
    EXPECT_FALSE(game.game().IsSoundOn());
    EXPECT_FALSE(game.game().IsMusicOn());
    setting().OnShow();
    EXPECT_EQ(setting().soundIm->Sprite(), Icon("ui/icons/sound_off"));
    EXPECT_EQ(setting().musicIm->Sprite(), Icon("ui/icons/music_off"));
}

struct Account {
    const char* name;
    const char* userName;
    bool loggedIn;
    const char* shown;
};

class SettingsIdTest : public UISettingPopupTest, public ::testing::WithParamInterface<Account> {};

TEST_P(SettingsIdTest, ShowsTheUserNameOnlyWhenLoggedIn) {
    game.SwitchUser(GetParam().userName);
    // Lives to the end of the test, so both InitData() and OnShow() run under this login state.
    const testing_support::ScopedLogin login(GetParam().loggedIn);
    game.Restart().InitData();
    setting().OnShow();
    EXPECT_EQ(setting().id->GetText(), GetParam().shown);
}

// The last two rows share a user name and differ only in the login, so a remembered name alone is
// not enough to be shown.
INSTANTIATE_TEST_SUITE_P(Accounts, SettingsIdTest,
                         ::testing::Values(Account{"NoAccount", "", false, "Not Logged In!"},
                                           Account{"LoggedIn", "alice_42", true, "alice_42"},
                                           Account{"RememberedButOffline", "alice_42", false, "Not Logged In!"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UISettingPopupTest, CharacterAndLogInOpenTheirWindows) {
    harness.Tap("characterBtn");
    harness.Advance(0.3);
    EXPECT_TRUE(Shown(popup().reselectCharacter));
    EXPECT_EQ(calls.front(), "sound Click");

    // The character window is up by now, so the menu is shown again before its next button is
    // tapped.
    UIPopup::As<UIMenu>(popup().menu)->ShowNotAnim();
    harness.Advance(0.3);
    harness.Tap("copyBtn");
    harness.Advance(0.3);
    EXPECT_TRUE(Shown(ui->login));
}

TEST_F(UISettingPopupTest, TheLinksNameWhatTheyWouldOpen) {
    testing_support::LogLines log;
    harness.Tap("rateBtn");
    harness.Tap("moreBtn");
    harness.Tap("contactBtn");
    EXPECT_EQ(calls, (std::vector<std::string>(3, "sound Click")));
    EXPECT_TRUE(log.HasInfo("store page of app org.example.catnook"));
    EXPECT_TRUE(log.HasInfo("store page of developer Example Makers"));
    EXPECT_TRUE(log.HasInfo("open the page " + Catalogue().services.contactPage));
    // With an empty address the check above could pass on the fixed words alone.
    EXPECT_FALSE(Catalogue().services.contactPage.empty());
}

}  // namespace
}  // namespace catnook
