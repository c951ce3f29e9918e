// The rooftop in the whole game: bought with hearts, a name board placed,
// painted through the drawing screen the board opens, rebuilt after a restart.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/areas/AreaQueries.h"
#include "game/areas/RooftopController.h"
#include "game/areas/RooftopDrawMaskGo.h"
#include "game/common/Config.h"
#include "game/drawing/DrawController.h"
#include "game/drawing/UIDraw.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/UIUnlockArea.h"
#include "GameSceneTestSupport.h"

namespace {

using catnook::AreaType;
using catnook::GameManager;
using catnook::RooftopController;
using catnook::UIDraw;
using catnook::UIEditMode;
using testing_support::GameSceneHarness;
using testing_support::TapOn;
using testing_support::Systems;

// An int because it indexes the visual data and is passed as the type to OnSelectItemFromShop.
constexpr int kBoard = static_cast<int>(catnook::RooftopItemType::Ten);

class GameSceneRooftopTest : public ::testing::Test {
protected:
    GameSceneRooftopTest() : g(testing_support::StartWithCharacters(scene)) {}

    // Takes the manager as a parameter because the test calls it again after the restart, with a
    // new one. A failed ASSERT in here leaves only this helper, not the test that called it.
    void OpenRooftop(GameManager& game) {
        Systems(game).ui->PlayFlash(AreaType::Rooftop);
        scene.harness().Advance(1.0);
        ASSERT_EQ(game.GetController(), game.rooftopController);
    }
    // Placed as the shop places it, confirmed at once.
    void PlaceBoard(RooftopController& rooftop, int variant, int slot) {
        // Stands in for the edit bar. The flags go up first, then the board is selected and put on
        // its slot, and running onPutComplete confirms it. Both lists are emptied afterwards so
        // that a later edit cannot run these callbacks again; the cancel ones are dropped without
        // being run.
        UIEditMode::ins->isOnEditMode = UIEditMode::ins->isEditFromShop = true;
        rooftop.OnSelectItemFromShop(kBoard, variant);
        rooftop.SetVisualItemFromShop(slot);
        UIEditMode::Run(UIEditMode::ins->onPutComplete);
        UIEditMode::ins->onPutComplete.clear();
        UIEditMode::ins->onPutCancel.clear();
        UIEditMode::ins->isOnEditMode = UIEditMode::ins->isEditFromShop = false;
        rooftop.OnExitCollider2D();
    }
    // How many pixels of the board's picture hold paint.
    size_t PaintedOnBoard(const RooftopController& rooftop) {
        const engine::SpriteRenderer* icon = rooftop.drawGo->icon;
        // A hidden board counts as zero, the same as a blank one, so callers check separately that
        // it is on show.
        if (!rooftop.drawGo->Object().ActiveInHierarchy() || !icon->Enabled()) return 0;
        const auto& rgba = scene.harness().GetWorld().Sprites().Info(icon->Sprite()).pixels->rgba;
        size_t n = 0;
        // The bytes run red, green, blue, alpha, so starting at 3 and stepping by 4 reads only
        // alpha. A picture of two pixels has 8 bytes, and indexes 3 and 7 are looked at; each one
        // that is not zero adds 1.
        for (size_t i = 3; i < rgba.size(); i += 4) n += rgba[i] != 0;
        return n;
    }

    GameSceneHarness scene;
    GameManager& g;
};

TEST_F(GameSceneRooftopTest, TheBoardIsPaintedThroughItsTapAndRebuiltAfterARestart) {
    g.PlayerHeart(20000);
    // BuyArea takes no area of its own, so the window has to be opened for the rooftop first. The
    // 20000 hearts above must cover its price.
    Systems(g).ui->unlockArea->OnShow(AreaType::Rooftop, [] {});
    Systems(g).ui->unlockArea->BuyArea();
    OpenRooftop(g);
    SkipAreaHelp(scene);
    RooftopController& rooftop = *Systems(g).rooftopController;
    EXPECT_FALSE(rooftop.drawGo->Object().ActiveSelf()) << "no board yet";

    // The first of the places the data allows for this type, so the test does not depend on a
    // fixed slot number.
    const int slot = rooftop.visualData->data[kBoard].posIds[0];
    PlaceBoard(rooftop, 1, slot);
    ASSERT_TRUE(catnook::AreaQueries::IsDrawn(rooftop.itemInMaps[slot]));
    EXPECT_TRUE(rooftop.drawGo->Object().ActiveInHierarchy());
    EXPECT_EQ(PaintedOnBoard(rooftop), 0u);

    TapOn(scene, rooftop.itemInMaps[slot].item->Object());
    scene.harness().Advance(0.5);
    ASSERT_TRUE(UIDraw::ins && UIDraw::ins->isOnShow) << "the board's tap opens the drawing screen";
    UIDraw& draw = *UIDraw::ins;
    // The stroke starts at the controller's own offset, so it follows the drawing area if the
    // layout moves.
    const engine::Vec2 centre = draw.controller->offset;
    scene.harness().Do().Drag(centre, centre + engine::Vec2{0.8f, 0.3f}, 0.3);
    TapOn(scene, draw.okBtn->Object());
    scene.harness().Advance(0.6);
    EXPECT_FALSE(draw.isOnShow);
    ASSERT_TRUE(scene.storage().FileExists(catnook::Config::SignBoardName));
    const size_t painted = PaintedOnBoard(rooftop);
    EXPECT_GT(painted, 0u) << "the stroke shows on the board after OK";
    // Copied before quitting, like the painted count above, because the restarted game is compared
    // with both. From here on the test works through again and no longer through g.
    const auto saved = g.Rooftop().items;
    scene.Quit();

    GameManager& again = scene.Restart();
    EXPECT_EQ(again.Rooftop().items, saved);
    OpenRooftop(again);
    const auto& board = Systems(again).rooftopController->itemInMaps[slot];
    ASSERT_TRUE(catnook::AreaQueries::IsDrawn(board));
    EXPECT_EQ(board.itemIndex, 1);
    EXPECT_TRUE(board.item->Object().ActiveInHierarchy());
    // The exact count must return, not just some paint, so a picture restored only in part would
    // fail.
    EXPECT_EQ(PaintedOnBoard(*Systems(again).rooftopController), painted) << "the picture is read from its file again";
}

}  // namespace
