/*
 * Plays cat buying in the full game scene, going through the real menus. One test follows a
 * purchase from the box to the cat's seat in the house and closes every window on the way back.
 * The other lets an owned cat's waiting time run out and finds its box on sale again. Player state
 * is set before the boxes are opened, and each tap is followed by a clock step so that the next
 * window is up before it is used.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/areas/BedroomController.h"
#include "game/areas/GardenController.h"
#include "game/areas/LoungeController.h"
#include "game/common/Config.h"
#include "game/pets/Cat.h"
#include "game/pets/CatController.h"
#include "game/shop/catbox/UIBoxCatItem.h"
#include "game/shop/catbox/UIBoxCatShop.h"
#include "game/shop/catbox/UIPopupBuyCat.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"
#include "game/scene/GameSceneTestSupport.h"

namespace {

using catnook::PlayerCat;
using catnook::PlayerCatState;
using catnook::UIBoxCatItem;
using testing_support::GameSceneHarness;

// The whole game: the player walks from the menu to the cat boxes.
class BoxCatSceneTest : public ::testing::Test {
protected:
    BoxCatSceneTest() : game(testing_support::StartWithCharacters(scene)) { scene.harness().Advance(2); }

    // Works only with the HUD in view, since it starts from the menu button.
    void OpenBoxes() {
        scene.harness().Tap("menuBtn");
        scene.harness().Advance(1);
        scene.harness().Tap("shopBtn");
        scene.harness().Advance(1);
        scene.harness().Tap("catBoxBtn");
        scene.harness().Advance(1);
    }
    // Searches active entries only, so the cat boxes must be open. A missing cat throws with its
    // index, which fails the test with a readable reason.
    UIBoxCatItem& Entry(int catIndex) {
        for (engine::GameObject* o : scene.harness().GetWorld().FindAllActive("boxCatItem"))
            if (auto* entry = o->GetComponent<UIBoxCatItem>(); entry && entry->info.index == catIndex) return *entry;
        throw std::logic_error("no entry for cat " + std::to_string(catIndex));
    }
    catnook::UIBoxCatShop& boxes() {
        return *catnook::UIPopup::As<catnook::UIBoxCatShop>(catnook::UI::ins->popup->boxCatShop);
    }

    // Must stay declared before game: members are built in declaration order, and game is
    // initialised from scene.
    GameSceneHarness scene;
    catnook::GameManager& game;
};

TEST_F(BoxCatSceneTest, ABoughtCatComesOutOfItsBoxAndSitsInTheHouse) {
    // Exactly the price of one box, so the balance must end at 0.
    game.PlayerHeart(catnook::Config::CatCost);
    OpenBoxes();
    scene.harness().Tap("buyBtn");  // the frontmost box
    ASSERT_EQ(game.PlayerUnlockCat().size(), 1u);
    // The test doesn't choose the cat, so its index is read from the player's state and used for
    // all later checks.
    const int bought = game.PlayerUnlockCat().front().catIndex;
    EXPECT_EQ(game.PlayerHeart(), 0);
    // Looked up before the clock moves: the cat is placed by the purchase itself, not by the end
    // of the box animation.
    catnook::Cat* figure = catnook::CatController::ins->FindFigure(bought);
    ASSERT_NE(figure, nullptr) << "placed in the house at once";

    scene.harness().Advance(4);
    EXPECT_TRUE(boxes().buyCat->Object().ActiveInHierarchy());
    EXPECT_EQ(boxes().buyCat->catName->GetText(), scene.Content().content.catData.GetInfo(bought).catName);
    scene.harness().Tap("okBtn");
    // The windows are stacked, and each tap on closeBtn closes the one on top, so the order is
    // boxes, first page, menu.
    scene.harness().Tap("closeBtn");  // the cat boxes
    scene.harness().Advance(1);
    scene.harness().Tap("closeBtn");  // the shop's first page
    scene.harness().Advance(1);
    scene.harness().Tap("closeBtn");  // the menu
    scene.harness().Advance(1);
    EXPECT_FALSE(catnook::UI::ins->isOnShowUI);
    EXPECT_EQ(game.areaType, catnook::AreaType::Main);
    EXPECT_EQ(figure->catIndex, bought);
    // Seated in the lounge, on the bedroom's or the garden's furniture: shown only where the player is.
    const engine::GameObject& seat = figure->Object();
    const bool inLounge = seat.IsDescendantOf(&catnook::LoungeController::ins->Object());
    EXPECT_TRUE(inLounge || seat.IsDescendantOf(&catnook::BedroomController::ins->Object()) ||
                seat.IsDescendantOf(&catnook::GardenController::ins->Object()));
    // The player stands in the main area, so the cat is active exactly when its seat belongs to
    // the lounge. Either outcome passes, as the seat isn't fixed.
    EXPECT_EQ(seat.ActiveInHierarchy(), inLounge);
}

TEST_F(BoxCatSceneTest, ACatThatWalkedAwayIsSoldAgain) {
    PlayerCat cat;
    cat.catIndex = 6;
    cat.state = PlayerCatState::WaitToWalkAway;
    // Eight seconds left to wait; the Seconds call further down lets the same amount pass.
    cat.timeCount = 8;
    cat.game.timeCounts = {0, 0, 0};
    cat.game.miniGameIndexs = {0, 1, 2};
    game.PlayerUnlockCat().push_back(cat);
    OpenBoxes();
    EXPECT_FALSE(Entry(6).buyBtn->Object().ActiveSelf()) << "at home";
    // Closes only the cat boxes. The shop's first page stays behind them, which is why catBoxBtn
    // can be tapped later without going through the menu.
    scene.harness().Tap("closeBtn");
    scene.harness().Advance(1);

    testing_support::Seconds(scene, 8);
    // The later check on the box means nothing if the cat is still owned, so the test stops here
    // in that case.
    ASSERT_TRUE(game.PlayerUnlockCat().empty()) << "nobody fed it";
    scene.harness().Tap("catBoxBtn");
    scene.harness().Advance(1);
    EXPECT_TRUE(Entry(6).buyBtn->Object().ActiveSelf());
    // The entry hides the cat's name again, although the player has already owned this cat.
    EXPECT_EQ(Entry(6).itemName->GetText(), UIBoxCatItem::kBoxName);
}

}  // namespace
