/*
 * Opens window after window of the game at the largest text size, on three screen shapes, and
 * checks that the drawn texts fit. The table pairs each window with the steps that open it and the
 * object whose texts are examined; a fresh scene per case carries out those steps, mostly by taps
 * a player could make. The test then confirms the text scale, opens the window, and collects the
 * faults found under the root object. A control or root that is not found throws, which ends the
 * case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/TextSize.h"
#include "game/menus/UIPopupGetLove.h"
#include "game/menus/UIReward.h"
#include "game/minigames/MiniGameController.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/UIMiniGameController.h"
#include "game/pets/CatController.h"
#include "game/pets/UICatFoodPopup.h"
#include "game/save/SaveKeys.h"
#include "game/ui/UI.h"
#include "game/ui/LoginForm.h"
#include "game/ui/UIHeartsShort.h"
#include "game/ui/UIPopup.h"
#include "GameSceneTestSupport.h"
#include "support/TextFit.h"

namespace {

using testing_support::GameSceneHarness;
using testing_support::TapOn;

struct Screen {
    int width;
    int height;
};

class TextSizeScene;

// A window of the game, how a player opens it from the house, and the
// object it is drawn under.
struct Window {
    const char* name;
    std::function<void(TextSizeScene&)> open;
    // Looked up with Find once open has returned, so this object must be active by then or the
    // case ends with an exception.
    const char* root;
};

// The game scene of a player who moved in, with the largest text size kept
// on the device before the start.
class TextSizeScene {
public:
    explicit TextSizeScene(Screen screen) {
        scene.ScreenSize(screen.width, screen.height);
        // A percentage: 150 becomes the scale of 1.5 that the test checks first.
        scene.storage().SetInt(catnook::SaveKeys::TextSize, 150);
        testing_support::StartFurnished(scene);
        // The lunch box's own help is seen; it has a case of its own.
        catnook::TutorialCheck check = scene.game().TutorialCheck();
        check.isTutBento = true;
        // check is a copy, so the change takes effect only when it is handed back.
        scene.game().TutorialCheck(check);
        scene.game().PlayerHeart(5000);
    }

    // A tap on the active control of this name, below the active object `under` when given.
    void Tap(const std::string& name, double wait = 0.6, const char* under = nullptr) {
        engine::GameObject* control = under ? Below(Find(under), name) : scene.harness().Find(name);
        // A throw ends the whole case, whereas a fatal gtest assertion would only return from this
        // helper and let the remaining steps run.
        if (!control) throw std::logic_error("no active " + name);
        TapOn(scene, *control);
        scene.harness().Advance(wait);
    }
    engine::GameObject& Find(const std::string& name) {
        engine::GameObject* o = scene.harness().Find(name);
        if (!o) throw std::logic_error("no active " + name);
        return *o;
    }
    void Advance(double seconds) { scene.harness().Advance(seconds); }
    catnook::UI& ui() { return *catnook::UI::ins; }

    // The first cat's choice.
    void OpenChoice() {
        // Raises the controller's event directly, so no cat figure has to be found and tapped.
        // front() needs at least one unlocked cat, which the furnished start provides.
        catnook::CatController::ins->onShowMinigames.Invoke(scene.game().PlayerUnlockCat().front());
        Advance(0.3);
    }
    // Its first game is the mouse holes, whose play shows a time and a count.
    void OpenFirstGame() {
        // Written before the choice opens, so that playBtn0 leads to kHolesGame and not to
        // whatever game the cat had.
        scene.game().PlayerUnlockCat().front().game = {{kHolesGame, 6, 7}, {0, 0, 0}};
        OpenChoice();
        Tap("playBtn0", 1.2);
    }
    void PlayFirstGame() {
        OpenFirstGame();
        Tap("tutCloseBtn", 3.4);
    }
    void WinFirstGame() {
        // The win is declared, not played: the controller and the mini-game interface are each
        // told, and the wait gives the win window time to appear.
        PlayFirstGame();
        catnook::MiniGameController* game = catnook::MiniGame::ins->GetController();
        game->OnWin();
        catnook::UIMiniGame::ins->OnWin(50);
        Advance(1.5);
    }
    void LoseFirstGame() {
        PlayFirstGame();
        catnook::MiniGame::ins->GetController()->GetUI()->OnLose();
        Advance(1.5);
    }

    static constexpr int kHolesGame = 4;
    GameSceneHarness scene;

private:
    // Searches depth first and returns the first match, or null. An inactive child is skipped with
    // everything under it, and `from` itself is not compared.
    static engine::GameObject* Below(engine::GameObject& from, const std::string& name) {
        for (engine::GameObject* child : from.Children()) {
            if (!child->ActiveSelf()) continue;
            if (child->Name() == name) return child;
            if (engine::GameObject* found = Below(*child, name)) return found;
        }
        return nullptr;
    }
};

const Window kWindows[] = {
    {"Hud", [](TextSizeScene&) {}, "general"},
    {"Menu", [](TextSizeScene& s) { s.Tap("menuBtn"); }, "menu"},
    {"Settings", [](TextSizeScene& s) { s.Tap("menuBtn"); s.Tap("settingBtn"); }, "menu"},
    {"Weather", [](TextSizeScene& s) { s.Tap("menuBtn"); s.Tap("weatherBtn"); }, "weatherPopup"},
    {"AreaUnlock", [](TextSizeScene& s) { s.Tap("menuBtn"); s.Tap("gardenBtn"); }, "unlockArea"},
    {"ShopCategories", [](TextSizeScene& s) { s.Tap("menuBtn"); s.Tap("shopBtn"); }, "shoppingTab"},
    {"Shop",
     [](TextSizeScene& s) {
         s.Tap("menuBtn");
         s.Tap("shopBtn");
         // Limited to the tab, so that an active button of the same name elsewhere is not taken
         // instead.
         s.Tap("loungeBtn", 0.6, "shoppingTab");
     },
     "shoppingPopup"},
    {"CatBoxes",
     [](TextSizeScene& s) {
         s.Tap("menuBtn");
         s.Tap("shopBtn");
         s.Tap("catBoxBtn");
     },
     "boxCatShop"},
    {"MyItems", [](TextSizeScene& s) { s.Tap("menuBtn"); s.Tap("mineBtn"); }, "mine"},
    {"MoreHearts", [](TextSizeScene& s) { s.Tap("moreLoveBtn"); }, "moreLoves"},
    {"LunchBox", [](TextSizeScene& s) { s.Tap("bentoBtn"); }, "bento"},
    {"LogInWindow",
     [](TextSizeScene& s) {
         s.Tap("menuBtn");
         s.Tap("settingBtn");
         s.Tap("copyBtn");
     },
     "login"},
    {"LogInWindowRegistering",
     [](TextSizeScene& s) {
         s.Tap("menuBtn");
         s.Tap("settingBtn");
         s.Tap("copyBtn");
         s.Tap("changeStateBtn");
     },
     "login"},
    {"LogInWindowWithItsLongestLine",
     [](TextSizeScene& s) {
         s.Tap("menuBtn");
         s.Tap("settingBtn");
         s.Tap("copyBtn");
         // Sets the message directly, so the case needs no failed log-in to show it.
         s.Find("login").GetComponent<catnook::LoginForm>()->ShowErrorText(catnook::LoginForm::kNoAnswer);
         s.Advance(0.1);
     },
     "login"},
    {"Characters",
     [](TextSizeScene& s) {
         s.Tap("menuBtn");
         s.Tap("settingBtn");
         s.Tap("characterBtn");
     },
     "reselectCharacter"},
    {"EditBar",
     [](TextSizeScene& s) {
         s.Tap("menuBtn");
         s.Tap("settingBtn");
         s.Tap("moveBtn");
     },
     "editMode"},
    {"FoodWindow",
     [](TextSizeScene& s) {
         s.Tap("catFoodFloorBtn", 1.5);
         // Opens the window for index 0 directly, after the tap above has had 1.5 seconds to take
         // effect.
         catnook::UIPopup::As<catnook::UICatFoodPopup>(s.ui().popup->catFoodPop)->OnShow(0);
         s.Advance(0.6);
     },
     "catFoodPop"},
    {"MiniGameChoice", [](TextSizeScene& s) { s.OpenChoice(); }, "selectMinigame"},
    {"MiniGameHelp", [](TextSizeScene& s) { s.OpenFirstGame(); }, "tut"},
    {"MiniGameHud", [](TextSizeScene& s) { s.PlayFirstGame(); }, "miniGame"},
    {"MiniGameWin", [](TextSizeScene& s) { s.WinFirstGame(); }, "win"},
    {"MiniGameLose", [](TextSizeScene& s) { s.LoseFirstGame(); }, "lose"},
    {"TelevisionReward",
     [](TextSizeScene& s) {
         s.ui().tvReward->OnShow([] {});
         s.Advance(0.6);
     },
     "tvReward"},
    {"LunchBoxReward",
     [](TextSizeScene& s) {
         s.ui().getLove->OnShow();
         s.Advance(0.6);
     },
     "getLove"},
    {"HeartsShort",
     [](TextSizeScene& s) {
         s.ui().heartsShort->OnShow(120);
         s.Advance(0.3);
     },
     "heartsShort"},
};

// gtest finds these overloads by argument-dependent lookup, so they stay in the namespace of
// Screen and Window. Without them a failing case would print its parameters as raw bytes.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.width << "x" << screen.height; }
void PrintTo(const Window& window, std::ostream* out) { *out << window.name; }

const Screen kScreens[] = {{1280, 720}, {2340, 1080}, {1024, 768}};

class GameSceneTextSizeTest : public ::testing::TestWithParam<std::tuple<Screen, Window>> {};

// Each window opened through the game at the largest text size: its texts
// are drawn half as large again, and every one stays in its box and on the
// screen without covering another.
TEST_P(GameSceneTextSizeTest, EveryTextOfTheWindowFitsAtTheLargestTextSize) {
    const auto& [screen, window] = GetParam();
    TextSizeScene s(screen);
    engine::World& world = s.scene.harness().GetWorld();
    // Checked first, because a fit at the normal size would prove nothing about the largest.
    ASSERT_FLOAT_EQ(world.Canvas().TextScale(), 1.5f) << "the kept text size is drawn from the start";
    window.open(s);
    const engine::GameObject& root = s.Find(window.root);
    const auto faults = testing_support::TextFaults(world, root);
    // A root that draws nothing would yield no faults and pass, so at least one drawn text is
    // required.
    EXPECT_FALSE(engine::SceneInspector(world).DrawnTexts(root).empty()) << "the window draws its texts";
    EXPECT_TRUE(faults.empty()) << testing_support::Listed(faults);
}

// Crosses the 3 screens with the 25 windows, 75 cases in all, so a new window adds three.
INSTANTIATE_TEST_SUITE_P(Windows, GameSceneTextSizeTest,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(kWindows)),
                         [](const auto& info) {
                             // gtest accepts only letters, digits and underscores in these names
                             // and needs each to be unique, so the window names have no spaces.
                             // The first pair gives Hud_1280x720.
                             const Screen& screen = std::get<0>(info.param);
                             return std::string(std::get<1>(info.param).name) + "_" + std::to_string(screen.width) +
                                    "x" + std::to_string(screen.height);
                         });

}  // namespace
