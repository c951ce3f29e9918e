/*
 * Follows the main menu's buttons into the shop, the owned items and free editing, and checks how
 * the settings panel keeps its open state. The constructor builds the shop windows, hides them and
 * opens the menu, so each test begins with the menu on screen. The waits of 0.3 seconds let one
 * window's animation finish before the next tap.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/menus/UIMenu.h"
#include "game/menus/UISettingPopup.h"
#include "game/ui/EditModeFixture.h"
#include "game/ui/UIEditMode.h"
#include "game/shop/UIMine.h"
#include "game/scene/ShopWindows.h"
#include "game/shop/UIShoppingTab.h"

namespace testing_support {
namespace {

using catnook::UISettingPopup;

class UIMenuTest : public EditModeFixture {
protected:
    UIMenuTest() {
        catnook::BuildShopWindows(harness.GetWorld(), *ui, Catalogue());
        popup().HiddenOnStart();  // the shop came after the start-up put the windows away
        ShowHud();
        harness.Tap("menuBtn");
        harness.Advance(0.3);
    }
    catnook::UIMenu& menu() { return *catnook::UIPopup::As<catnook::UIMenu>(popup().menu); }
    UISettingPopup& setting() { return *menu().setting; }
};

TEST_F(UIMenuTest, OpensTheShopAndTheOwnedItems) {
    ASSERT_TRUE(Shown(&menu()));
    harness.Tap("mineBtn");
    harness.Advance(0.3);
    EXPECT_TRUE(Shown(popup().mine));
    EXPECT_FALSE(Shown(&menu()));

    // Brings the menu back after the other window took its place, so the shop button can be
    // tapped.
    menu().ShowNotAnim();
    harness.Advance(0.3);
    harness.Tap("shopBtn");
    harness.Advance(0.3);
    EXPECT_TRUE(Shown(popup().shoppingTab));
}

TEST_F(UIMenuTest, SettingsMoveButtonStartsFreeEditing) {
    harness.Tap("settingBtn");
    harness.Advance(0.3);
    EXPECT_TRUE(setting().isOnShow);
    EXPECT_FLOAT_EQ(setting().t->LocalPosition().x, setting().showX);

    harness.Tap("moveBtn");
    harness.Advance(0.3);
    // Editing entered from the settings must not count as coming from the shop, and the menu has
    // to make room for the edit bar.
    EXPECT_TRUE(bar().isOnEditMode);
    EXPECT_FALSE(bar().isEditFromShop);
    EXPECT_TRUE(Shown(&bar()));
    EXPECT_FALSE(Shown(&menu()));
    // The area's colliders have to be opened before anything else is asked of it.
    EXPECT_EQ(area.calls.front(), "OnOpenCollider2D()");
}

TEST_F(UIMenuTest, AnOpenSettingsPanelSlidesInAgainWithTheMenuAndCollapses) {
    harness.Tap("settingBtn");
    harness.Advance(0.3);
    harness.Tap("closeBtn");
    harness.Advance(0.3);

    // Closing the menu left the panel marked as open, so showing the menu puts it at hideX and
    // slides it to showX again.
    menu().OnShow();
    EXPECT_FLOAT_EQ(setting().t->LocalPosition().x, setting().hideX);
    harness.Advance(0.3);
    EXPECT_FLOAT_EQ(setting().t->LocalPosition().x, setting().showX);

    // Collapsing, unlike closing the menu, clears isOnShow, and the next OnShow therefore leaves
    // the panel hidden.
    harness.Tap("collapseBtn");
    harness.Advance(0.3);
    EXPECT_FALSE(setting().isOnShow);
    EXPECT_FALSE(Shown(&setting().Object()));
    menu().OnShow();
    EXPECT_FALSE(Shown(&setting().Object()));
}

}  // namespace
}  // namespace testing_support
