/*
 * Checks two ways to earn hearts, a watched video and the television's reward, by tapping through
 * a running game and then reading the player's state. Each test starts its own furnished scene
 * with no hearts, so the total afterwards equals the reward itself.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/areas/LoungeController.h"
#include "game/areas/VisualItem.h"
#include "game/scene/GameContent.h"
#include "game/menus/UIMoreLoves.h"
#include "game/menus/UIReward.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "game/scene/GameSceneTestSupport.h"

namespace catnook {
namespace {

using testing_support::GameSceneHarness;
using testing_support::StartFurnished;
using testing_support::TapOn;

// Read from the game's content, so the wait follows the configured length; the caller adds a
// second to get past the end.
float VideoSeconds() { return GameSceneHarness::Content().content.services.houseAds.videoSeconds; }

TEST(GameSceneRewards, ANewPlayerEarnsHeartsByWatchingAVideo) {
    GameSceneHarness scene;
    GameManager& game = StartFurnished(scene);
    ASSERT_EQ(game.PlayerHeart(), 0);
    engine::Harness& h = scene.harness();
    TapOn(scene, *h.Find("moreLoveBtn"));
    TapOn(scene, *h.Find("btnVideo"));
    h.Advance(VideoSeconds() + 1);
    EXPECT_EQ(game.PlayerHeart(), UIMoreLoves::kVideoLove);
    EXPECT_EQ(game.VideoCount(), 1);
    EXPECT_EQ(UI::ins->general->loveTxt->GetText(), "50");
    EXPECT_EQ(testing_support::SavedGame(scene)->PlayerHeart(), 50);
}

TEST(GameSceneRewards, TheTelevisionsRewardIsTakenOnceADay) {
    GameSceneHarness scene;
    GameManager& game = StartFurnished(scene);
    // A television on its slot, and a new day's reward waiting.
    constexpr int kTvSlot = 8;
    // The set goes into both the map and the owned items, and the reward flag is cleared, before
    // SetController brings up the lounge. The test then expects the drawn item to carry
    // isRewardTv.
    game.Map().items[kTvSlot] = {true, LoungeItemType::TiVi, 0, kTvSlot};
    game.LoungeItems().push_back({LoungeItemType::TiVi, 0, ItemState::Equipped});
    game.IsGotRewardTv(false);
    game.SetController(AreaType::Main);
    scene.harness().Advance(0.5);

    const auto& slots = LoungeController::ins->itemInMaps;
    ASSERT_TRUE(slots[kTvSlot].item);
    VisualItem& tv = *slots[kTvSlot].item;
    ASSERT_TRUE(tv.isRewardTv);
    TapOn(scene, tv.Object());
    UIReward& window = *UI::ins->tvReward;
    ASSERT_TRUE(window.Object().ActiveSelf());
    EXPECT_TRUE(UIMoreLoves::ins->isOnShow);
    // The window shows the set on the wall (the layout's own picture is another
    // model), in its own proportions.
    ASSERT_NE(window.tvIm->Sprite(), scene.harness().Sprites().Find("lounge/television/television_2"));
    EXPECT_EQ(window.tvIm->Sprite(), tv.sr->Sprite());
    const engine::Vec2 native = scene.harness().Sprites().Info(tv.sr->Sprite()).size;
    const engine::Vec2 shown = window.tvIm->Object().Rect()->Size();
    // Only the proportions have to match, not the size: a 200 by 100 sprite shown at 100 by 50
    // gives 2 both times.
    EXPECT_NEAR(shown.x / shown.y, native.x / native.y, 1e-3f);

    TapOn(scene, *scene.harness().Find("btn"));
    EXPECT_EQ(game.PlayerHeart(), UIReward::kBaseLove);
    EXPECT_TRUE(game.IsGotRewardTv());
    EXPECT_FALSE(window.Object().ActiveSelf());
    // The item is read from the slot again instead of through tv, so the check holds for whatever
    // stands there now.
    EXPECT_FALSE(slots[kTvSlot].item->isRewardTv) << "nothing waits on the television any more";
}

}  // namespace
}  // namespace catnook
