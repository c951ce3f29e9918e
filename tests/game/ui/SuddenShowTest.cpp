/*
 * Tests the sudden show, in which a window returns at full alpha under a white flash and the
 * caller's work runs while the flash covers it. A small popup class exposes SuddenShow, and the
 * fixture hangs one such window under the real popup object. The tests then step the clock and
 * look at the flash, the window's alpha, the panel and the popup registry.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/ui/IPopup.h"
#include "game/ui/InterfaceFixture.h"

namespace catnook {
namespace {

// A window that comes back with the sudden show, as the shop does after a placement.
class ComingBackPopup : public IPopup {
public:
    engine::ui::Image* flashIm = nullptr;
    void ComeBack(std::function<void()> work) { SuddenShow(flashIm, std::move(work)); }
};

class SuddenShowTest : public testing_support::InterfaceFixture {
protected:
    SuddenShowTest() {
        engine::World& world = harness.GetWorld();
        engine::GameObject* window = world.CreateUiObject("comingBack", &popup().Object());
        window->SetActive(false);
        auto* group = window->AddComponent<engine::AlphaGroup>(0.0f);
        // The flash is a child of the window, so it can be seen only while the window is active
        // too.
        engine::GameObject* flash = world.CreateUiObject("comingBackFlash", window);
        comingBack = window->AddComponent<ComingBackPopup>();
        comingBack->group = group;
        comingBack->flashIm = flash->AddComponent<engine::ui::Image>();
        flash->SetActive(false);
        ShowHud();
    }
    ComingBackPopup* comingBack = nullptr;
};

TEST_F(SuddenShowTest, TheWorkRunsUnderWhiteWithTheWindowRegisteredAndShown) {
    // The checks inside the work run only if the work does; the later comparison of `calls` with
    // "work" proves that it ran.
    comingBack->ComeBack([this] {
        calls.push_back("work");
        EXPECT_FLOAT_EQ(comingBack->flashIm->Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(GroupAlpha(comingBack), 1.0f);
        EXPECT_TRUE(popup().isOnShow);
        EXPECT_FALSE(general().isOnShow) << "the navigation bar is hidden first";
    });
    EXPECT_TRUE(comingBack->Object().ActiveSelf());
    EXPECT_TRUE(comingBack->flashIm->Object().ActiveSelf());
    // The work must not have run after 0.2 s but must have by 0.3 s. The flash is then gone by 0.9
    // s, which is 0.3 + 0.25 + 0.3 + 0.05.
    harness.Advance(0.2);
    EXPECT_TRUE(calls.empty());
    harness.Advance(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"work"}));
    EXPECT_TRUE(ui->isOnShowUI);

    harness.Advance(0.25 + 0.3 + 0.05);
    EXPECT_FALSE(comingBack->flashIm->Object().ActiveSelf());
    EXPECT_TRUE(Shown(comingBack));
    EXPECT_FLOAT_EQ(GroupAlpha(comingBack), 1.0f);
    EXPECT_FLOAT_EQ(PanelAlpha(), UIPopup::kPanelAlpha);
}

TEST_F(SuddenShowTest, ComingBackOverAnotherPopupFadesThatOneOut) {
    popup().menu->OnShow();
    harness.Advance(0.3);
    // The work is an empty function here, which would throw if called, so the show has to manage
    // without one.
    comingBack->ComeBack({});
    harness.Advance(1);
    EXPECT_FALSE(Shown(popup().menu));
    EXPECT_TRUE(Shown(comingBack));
    EXPECT_FLOAT_EQ(PanelAlpha(), UIPopup::kPanelAlpha);
}

TEST_F(SuddenShowTest, ComingBackWhileAlreadyRegisteredStaysShown) {
    comingBack->ComeBack({});
    harness.Advance(1);
    // The window is now itself the registered popup. Treated like the menu in the test before, it
    // would be faded out by its own return.
    comingBack->ComeBack({});
    harness.Advance(1);
    EXPECT_TRUE(Shown(comingBack));
    EXPECT_FLOAT_EQ(GroupAlpha(comingBack), 1.0f);
}

}  // namespace
}  // namespace catnook
