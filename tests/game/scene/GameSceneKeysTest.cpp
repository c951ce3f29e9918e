/*
 * Presses Escape, Enter and Tab in the whole game and checks which window answers. Each
 * parameterised case opens its windows by tapping their buttons, presses one key and compares the
 * menu, the weather window and the log-in form with what the case expects. A separate test follows
 * the focus between the name and password fields. Game time advances after each button tap, so
 * that a window is up before the next tap or key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/scene/World.h"
#include "game/menus/LoginPopup.h"
#include "game/menus/UIMenu.h"
#include "game/ui/LoginForm.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"
#include "game/world/UIWeatherPopup.h"
#include "GameSceneTestSupport.h"

namespace catnook {
namespace {

using engine::Key;
using testing_support::GameSceneHarness;
using testing_support::Systems;

// What is on screen after the key: the menu, the weather window over it,
// and whether the log-in window tried its form (it is waiting for the
// answer, or without a service its error line says how that went).
struct KeyCase {
    // Used as the suffix of the test's name, so it must be unique and made of letters and digits,
    // without spaces.
    const char* name;
    std::vector<std::string> taps;  // the windows opened first, by their buttons
    Key key;
    // Stands for two things that must agree: the menu's object is active, and the popup holds the
    // menu as its current window.
    bool menuOpen;
    bool weatherOpen;
    bool loginTried;
};

class GameSceneKeysTest : public ::testing::TestWithParam<KeyCase> {
protected:
    GameSceneKeysTest() : game(testing_support::StartFurnished(scene)) {}

    UI& Ui() { return *Systems(game).ui; }
    UIMenu& Menu() { return *UIPopup::As<UIMenu>(Ui().popup->menu); }
    LoginPopup& Login() { return *UIPopup::As<LoginPopup>(Ui().login); }
    // The half second lets a closing window finish its fade, since the checks look at whether
    // objects are still active.
    void Press(Key key) {
        scene.harness().PressKey(key);
        scene.harness().Advance(0.5);
    }

    GameSceneHarness scene;
    GameManager& game;
};

// A key must reach the top window and leave those below alone. With the taps menuBtn and
// weatherBtn, Escape closes the weather window while the menu stays the current one; only a second
// Escape could reach the menu.
TEST_P(GameSceneKeysTest, TheKeyActsOnTheTopWindowOnly) {
    for (const std::string& tap : GetParam().taps) {
        scene.harness().Tap(tap);
        scene.harness().Advance(0.5);
    }
    Press(GetParam().key);

    const UIPopup& popup = *Ui().popup;
    EXPECT_EQ(Menu().Object().ActiveInHierarchy(), GetParam().menuOpen);
    EXPECT_EQ(popup.current == &Menu(), GetParam().menuOpen);
    EXPECT_EQ(Menu().weatherPopup->Object().ActiveInHierarchy(), GetParam().weatherOpen);
    const LoginForm& form = *Login().form;
    EXPECT_EQ(!form.isLoadComplete || form.errorText->Object().ActiveInHierarchy(), GetParam().loginTried);
    // Checked only when the menu is open with nothing over it. This catches a menu that is active
    // but was left faded after the weather window closed.
    if (GetParam().menuOpen && !GetParam().weatherOpen) {
        EXPECT_FLOAT_EQ(Menu().group->Alpha(), 1.0f) << "the menu is uncovered again";
    }
}

// The log-in case expects the menu closed although its taps start there, because the log-in window
// has taken the menu's place by the time Enter is pressed.
INSTANTIATE_TEST_SUITE_P(
    Windows, GameSceneKeysTest,
    ::testing::Values(KeyCase{"EscapeWithNoWindowOpensTheMenu", {}, Key::Escape, true, false, false},
                      KeyCase{"EscapeClosesTheMenu", {"menuBtn"}, Key::Escape, false, false, false},
                      KeyCase{"EscapeOverTheMenuClosesTheWeatherOnly", {"menuBtn", "weatherBtn"}, Key::Escape, true,
                              false, false},
                      KeyCase{"EnterOnTheMenuWhichHasNoDefaultDoesNothing", {"menuBtn"}, Key::Enter, true, false,
                              false},
                      KeyCase{"EnterWithNoWindowDoesNothing", {}, Key::Enter, false, false, false},
                      KeyCase{"EnterOverTheMenuWithTheWeatherDoesNothing", {"menuBtn", "weatherBtn"}, Key::Enter,
                              true, true, false},
                      KeyCase{"EnterOnTheLogInWindowTriesTheForm", {"menuBtn", "settingBtn", "copyBtn"}, Key::Enter, false, false,
                              true}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain fixture, as this test takes no parameters and GoogleTest does not let TEST_F and TEST_P
// tests share one fixture class.
class GameSceneTabTest : public ::testing::Test {
protected:
    GameSceneTabTest() : game(testing_support::StartFurnished(scene)) {}

    GameSceneHarness scene;
    GameManager& game;
};

// Walks the focus in a full circle: nothing, name, password, name, password, and nothing again
// after Enter. The order matters, as each key press starts from the field the step before left
// focused.
TEST_F(GameSceneTabTest, TabGoesFromTheNameToThePasswordAndBack) {
    for (const char* tap : {"menuBtn", "settingBtn", "copyBtn"}) {
        scene.harness().Tap(tap);
        scene.harness().Advance(0.5);
    }
    scene.harness().Advance(0.5);
    const LoginForm& form = *UIPopup::As<LoginPopup>(Systems(game).ui->login)->form;
    const engine::ui::Canvas& canvas = scene.harness().GetWorld().Canvas();

    scene.harness().PressKey(Key::Tab);
    EXPECT_EQ(canvas.FocusedField(), nullptr) << "with nothing focused Tab takes nothing";

    testing_support::TapOn(scene, form.userNameTxt->Object());
    // The tap gives the field its focus when the frame is handled, so one frame runs before the
    // check.
    scene.harness().Frames(1);
    ASSERT_EQ(canvas.FocusedField(), form.userNameTxt);
    scene.harness().PressKey(Key::Tab);
    EXPECT_EQ(canvas.FocusedField(), form.pwTxt);
    scene.harness().Type("secret");
    EXPECT_EQ(form.pwTxt->GetText(), "secret") << "typing goes to the field Tab moved to";
    scene.harness().PressKey(Key::Tab);
    EXPECT_EQ(canvas.FocusedField(), form.userNameTxt) << "from the last field back to the first";

    // Enter logs in from the password field as a tap on the button would: the field lets go.
    scene.harness().PressKey(Key::Tab);
    // The caret must exist before the last check reads it; the Tab just above has put the focus
    // back on the password field.
    ASSERT_NE(form.pwTxt->Caret(), nullptr);
    scene.harness().PressKey(Key::Enter);
    scene.harness().Frames(1);
    EXPECT_EQ(canvas.FocusedField(), nullptr);
    EXPECT_FALSE(form.pwTxt->Caret()->ActiveInHierarchy()) << "no caret left blinking in the password";
}

}  // namespace
}  // namespace catnook
