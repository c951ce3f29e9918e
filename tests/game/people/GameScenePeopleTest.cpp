#include <gtest/gtest.h>

#include <algorithm>

#include "engine/automation/Script.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/areas/LoungeController.h"
#include "game/areas/VisualItem.h"
#include "game/people/HumanController.h"
#include "game/people/HumanItem.h"
#include "game/scene/GameContent.h"
#include "../scene/GameSceneTestSupport.h"

namespace catnook {
namespace {

using testing_support::GameSceneHarness;

constexpr int kSofaSlot = 17;  // the starting sofa
constexpr int kTvSlot = 8;

// A furnished house with a television, whose people go only where `place` says.
class GameScenePeopleTest : public ::testing::Test {
protected:
    GameScenePeopleTest() : game(testing_support::StartFurnished(scene)) {
        people = GameSceneHarness::Content().content.people;
        HumanController::ins->content = &people;
        game.Map().items[kTvSlot] = {true, LoungeItemType::TiVi, 0, kTvSlot};
        game.LoungeItems().push_back({LoungeItemType::TiVi, 0, ItemState::Equipped});
        game.IsGotRewardTv(true);
        game.SetController(AreaType::Main);
        scene.harness().Advance(0.5);
    }

    // Every period sends both people to the lounge's sofa, or to the porch.
    void Always(bool toSofa) {
        for (HumanPositionConfig& c : people.positionConfigs) {
            c = {};
            c.lounge = {{toSofa ? 0.0f : 1.0f, LoungeItemType::BanChinh, true}, {toSofa ? 1.0f : 0.0f, LoungeItemType::Sofa, false}};
        }
    }
    engine::SpriteId TvPicture() {
        return LoungeController::ins->itemInMaps[kTvSlot].item->sr->Sprite();
    }
    engine::SpriteId Picture(int k) {
        return scene.harness().Sprites().Find(LoungeController::ins->televisions[static_cast<size_t>(k)]);
    }

    GameSceneHarness scene;
    GameManager& game;
    PeopleContent people;
};

TEST_F(GameScenePeopleTest, TheTelevisionIsOnWhileSomeoneSitsOnTheSofa) {
    engine::Clock::Instance().Set(engine::ParseLocalTime("2026-06-01 20:00:00"));
    Always(true);
    HumanController::ins->UpdatePosition();
    EXPECT_EQ(TvPicture(), Picture(1));

    Always(false);
    HumanController::ins->UpdatePosition();
    EXPECT_EQ(TvPicture(), Picture(0));
}

TEST_F(GameScenePeopleTest, ASeatedPersonHangsUnderTheSofaAndDrawsOverIt) {
    engine::Clock::Instance().Set(engine::ParseLocalTime("2026-06-01 20:00:00"));
    Always(true);
    HumanController::ins->UpdatePosition();
    const auto& slot = LoungeController::ins->itemInMaps[kSofaSlot];
    VisualItem& sofa = *slot.item;
    const auto& data = GameSceneHarness::Content().content.lounge.visualData[LoungeItemType::Sofa];
    const Human seat = data.humans[static_cast<size_t>(slot.itemIndex)].GetHuman(true);
    int catsOver = 0;
    for (const auto& state : data.positions[static_cast<size_t>(slot.itemIndex)].states)
        catsOver = std::max(catsOver, state.orderInLayer);
    for (HumanItem* person : HumanController::ins->humans) {
        ASSERT_TRUE(person->IsShown());
        EXPECT_EQ(person->Object().Parent(), &sofa.Object());
        // Two per orderOverBaseLayer over the sofa, the clothes four more.
        const int order = sofa.Object().SortingOrder() + 2 * seat.orderOverBaseLayer;
        EXPECT_EQ(person->main->Object().SortingOrder(), order + HumanItem::kClothesOver);
        // Even the head's skin, the lowest part, draws over a cat sharing the sofa.
        EXPECT_GT(person->headSkin->Object().SortingOrder(), sofa.Object().SortingOrder() + catsOver);
    }
    EXPECT_TRUE(sofa.isHasHuman1);

    // Seen from the food floor the people are out of sight with the lounge.
    game.SetController(AreaType::FoodFloor);
    for (HumanItem* person : HumanController::ins->humans) EXPECT_FALSE(person->Object().ActiveInHierarchy());
}

}  // namespace
}  // namespace catnook

namespace catnook {
namespace {

TEST(GameScenePeopleAway, ThePartnerAwayByTheSavedLunchBoxIsNotHomeAfterARestart) {
    GameSceneHarness scene;
    scene.StartTime(engine::ParseLocalTime("2026-06-01 20:00:00"));
    GameManager& first = testing_support::StartFurnished(scene);
    ASSERT_TRUE(HumanController::ins->caches[1].isShow);  // home in the evening
    first.bentoConfig.isHuman2Leave = true;
    scene.Quit();

    GameManager& g = scene.Start();
    EXPECT_TRUE(g.bentoConfig.isHuman2Leave);  // read back from the save
    EXPECT_TRUE(HumanController::ins->caches[0].isShow);
    EXPECT_FALSE(HumanController::ins->caches[1].isShow);
    EXPECT_FALSE(HumanController::ins->humans[1]->IsShown());
}

}  // namespace
}  // namespace catnook
