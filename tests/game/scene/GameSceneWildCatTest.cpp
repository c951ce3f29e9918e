#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/areas/HintItem.h"
#include "game/areas/LoungeController.h"
#include "game/minigames/UISelectMinigame.h"
#include "game/pets/CatController.h"
#include "game/pets/WildCat.h"
#include "game/ui/UI.h"
#include "game/shop/UIShopItem.h"
#include "GameSceneTestSupport.h"

namespace {

using catnook::AreaState;
using catnook::AreaType;
using catnook::GameManager;
using catnook::LoungeItemType;
using testing_support::GameSceneHarness;
using testing_support::TapOn;
using testing_support::Systems;

constexpr int kSofa = static_cast<int>(LoungeItemType::Sofa);
constexpr int kSofaSlot = 17;
constexpr int kLoveseat = 0;

// The shipped strays in the real house: a loveseat bought through the shop
// with the garden open and every visitor already at home, so only a stray
// can answer the chance that follows the purchase.
class GameSceneWildCatTest : public ::testing::Test {
protected:
    GameSceneWildCatTest() : g(testing_support::StartFurnished(scene)) {
        g.Areas()[static_cast<size_t>(AreaType::Garden)].state = AreaState::Unlock;
        for (int type = 0; type < catnook::kVisitorTypeCount; ++type) {
            catnook::PlayerVisitorInfo visitor;
            visitor.type = static_cast<catnook::VisitorType>(type);
            visitor.timeCount = 100000;
            visitor.areaType = AreaType::Garden;
            visitor.isOnItem = true;
            visitor.itemType = 99;  // nowhere to be seen
            g.PlayerVisitorData().data.push_back(visitor);
        }
        g.PlayerHeart(5000);
    }

    void Tap(const std::string& name, double wait = 0.4) {
        engine::GameObject* found = scene.harness().Find(name);
        ASSERT_NE(found, nullptr) << name;
        TapOn(scene, *found);
        scene.harness().Advance(wait);
    }
    void BuyLoveseat() {
        Tap("menuBtn");
        Tap("shopBtn");
        Tap("loungeBtn", 1.0);
        for (engine::GameObject* o : scene.harness().GetWorld().FindAllActive("itemGo")) {
            auto* offer = o->GetComponent<catnook::UIShopItem>();
            if (offer && offer->Type() == kSofa && offer->Index() == kLoveseat) TapOn(scene, offer->buyBtn->Object());
        }
        scene.harness().Advance(0.5);
        TapOn(scene, Systems(g).loungeController->map.mapPos[kSofaSlot].hintItem->Object());
        scene.harness().Advance(0.3);
        Tap("closeBtn", 0.5);  // the edit bar's "Done"
    }

    GameSceneHarness scene;
    GameManager& g;
};

TEST_F(GameSceneWildCatTest, AStrayComesToTheNewLoveseatASecondLaterAndATapOffersItsGame) {
    BuyLoveseat();
    EXPECT_TRUE(g.PlayerWildCatData().data.empty()) << "not before the second is up";
    scene.harness().Advance(0.7);
    ASSERT_FALSE(g.PlayerWildCatData().data.empty());
    const catnook::PlayerWildCatInfo stray = g.PlayerWildCatData().data[0];
    EXPECT_EQ(stray.areaType, AreaType::Main);
    EXPECT_EQ(stray.itemType, kSofa);
    EXPECT_EQ(stray.itemIndex, kLoveseat);
    // One of the shipped strays that like sofas, and no house cat's index.
    EXPECT_NE(Systems(g).catController->wildCatData->Find(stray.catIndex), nullptr);
    EXPECT_TRUE(Systems(g).catController->wildCatData->Find(stray.catIndex)->loungeCondition.Has(kSofa));
    for (const auto& cat : g.PlayerUnlockCat()) EXPECT_NE(cat.catIndex, stray.catIndex);

    // Back in the house (the shop, its tab and the menu shut), the stray sits
    // on the loveseat and a tap offers its game.
    for (int window = 0; window < 3; ++window) Tap("closeBtn", 1.2);
    ASSERT_FALSE(catnook::UI::ins->isOnShowUI);
    catnook::WildCat* figure = Systems(g).catController->FindWildCatFigure(stray.catIndex);
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->Object().ActiveInHierarchy());
    EXPECT_EQ(figure->Object().Parent(), &Systems(g).loungeController->itemInMaps[kSofaSlot].item->Object());
    TapOn(scene, figure->Object());
    scene.harness().Advance(0.3);
    // The choice window offers its one game, in the middle.
    catnook::UISelectMinigame* choice = catnook::UISelectMinigame::ins;
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->Object().ActiveInHierarchy());
    EXPECT_EQ(choice->catName->GetText(), Systems(g).catController->wildCatData->GetInfo(stray.catIndex).catName);
    EXPECT_FALSE(choice->cards[0]->ActiveSelf());
    EXPECT_TRUE(choice->cards[1]->ActiveSelf());
    EXPECT_FALSE(choice->cards[2]->ActiveSelf());
    EXPECT_EQ(choice->gameNames[1]->GetText(), GameSceneHarness::Content().content.miniGameData.Get(stray.miniGameIndex).miniGameName);

    // It is in the save the next start reads.
    const auto saved = testing_support::SavedGame(scene);
    EXPECT_EQ(saved->PlayerWildCatData().data, g.PlayerWildCatData().data);
}

}  // namespace
