/*
 * Drives one pooled item visual through spawning, fading, seating, tapping and reuse, and watches
 * what it does to the game around it. The fixture builds the world, pool, edit bar and windows
 * first, then spawns a sofa at layer order 40 on slot 17. A tap is either sent straight to OnClick
 * or found through the collider, and the result is read from the recording controller, the edit
 * bar, the reward callback and the counters. Flags on the visual and in the game decide whether a
 * tap selects, opens the television reward or starts a drawing.
 */
#include "game/areas/VisualItem.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/support/SceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/areas/LoungeController.h"
#include "game/common/Extension.h"
#include "game/common/Poolers.h"
#include "game/menus/UIMoreLoves.h"
#include "game/menus/UIReward.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/world/NightLight.h"
#include "game/world/TimeController.h"
#include "game/world/TimeScene.h"
#include "support/LogLines.h"
#include "support/RecordingController.h"
#include "support/RecordingSystems.h"
#include "support/TestGame.h"

namespace catnook {
namespace {

using engine::test::VecNear;

// The lounge as its television's visual reaches it: it counts the updates.
class CountingLounge : public LoungeController {
public:
    CountingLounge() { Publish(); }
    void UpdateTelevision() override { ++updates; }
    int updates = 0;
};

// A visual in a world with a 200x100 px sofa sprite standing on its bottom
// edge, a recording area as the current one, the edit bar, the interface's
// television reward window, a counting drawing screen and a counting lounge.
class VisualItemTest : public engine::test::SceneFixture {
protected:
    VisualItemTest() {
        engine::SpriteInfo sofa;
        sofa.name = "lounge/sofa_0";
        // At 100 pixels per unit this is 2 by 1 units, the size the collider test expects.
        sofa.size = {200, 100};
        sofa.pivot = {0.5f, 0.0f};
        sprites.Register(sofa);

        t.game().controller = &controller;

        // Taken from the pool as the areas would take it; the sprite has to be registered before
        // OnSpawn looks it up.
        visual = Extension::Cast<VisualItem>(pools->GetObject(visualTemplate));
        visual->OnSpawn("lounge/sofa_0", 40, 17);
    }
    // The interface root with only its white flash and the television reward window.
    UIReward& MakeRewardWindow() {
        engine::GameObject* root = world.CreateUiObject("UI");
        auto* ui = root->AddComponent<UI>(0.6f);
        ui->flashIm = world.CreateUiObject("flashIm", root)->AddComponent<engine::ui::Image>();
        engine::GameObject* window = world.CreateUiObject("tvReward", root);
        window->SetActive(false);
        ui->tvReward = window->AddComponent<UIReward>();
        ui->tvReward->btn = world.CreateUiObject("btn", window)->AddComponent<engine::ui::Button>();
        ui->tvReward->xRewardBtn = world.CreateUiObject("xRewardBtn", window)->AddComponent<engine::ui::Button>();
        // Started by hand once the flash image, the window and its buttons are wired, so the
        // interface begins with its parts in place.
        ui->OnStart(AreaType::Main);
        return *ui->tvReward;
    }

    // What a tap at the sofa's middle reaches, as the tap handler finds it.
    IClick* TapTarget() {
        // The sofa is 1 unit high and stands on its position, so its middle lies 0.5 above it. The
        // first collider tagged "Item" decides the result, and null means the tap reaches no item.
        for (auto* collider : world.QueryPoint(visual->Object().Position() + engine::Vec2{0, 0.5f}))
            if (collider->Tag() == "Item") return collider->Object().GetComponent<IClick>();
        return nullptr;
    }

    testing_support::TestGame t;  // the game state the reward writes to
    // Member order matters from here on: initialisers run from top to bottom after the base
    // fixture has made the world, and the references further down bind to objects created above
    // them.
    Poolers* pools = [this] {
        auto* p = world.CreateObject("Poolers")->AddComponent<Poolers>();
        p->OnStart();
        return p;
    }();
    Prefab visualTemplate = VisualItem::Template();
    testing_support::RecordingController controller;
    UIEditMode* editMode = [this] {
        auto* bar = world.CreateObject("UIEditMode")->AddComponent<UIEditMode>();
        bar->OnStart();
        bar->hasMoveMine = world.CreateObject("hasMoveMine");
        // Starts hidden, so a test can tell that selecting an item has shown it.
        bar->hasMoveMine->SetActive(false);
        return bar;
    }();
    // Only its flag is read here: the window itself never wakes.
    UIMoreLoves& moreLoves = [this]() -> UIMoreLoves& {
        engine::GameObject* window = world.CreateObject("UIMoreLoves");
        window->SetActive(false);
        return *window->AddComponent<UIMoreLoves>();
    }();
    testing_support::CountingDraw& draw = testing_support::CountingDraw::Create(world);
    CountingLounge& lounge = *world.CreateObject("Lounge")->AddComponent<CountingLounge>();
    // What the visual reads and writes, where it lives.
    bool& isOnEditMode = editMode->isOnEditMode;
    // These references let a test set a flag by name while the visual sees the change in the real
    // owner.
    bool& isCanEdit = t.game().isCanEdit;
    bool& isMoreLovesOnShow = moreLoves.isOnShow;
    bool& isDrawOnShow = draw.isOnShow;
    // What the reward window runs once the reward is taken.
    std::function<void()>& rewardWindow = MakeRewardWindow().a;
    int& televisionUpdates = lounge.updates;
    int& drawingsOpened = draw.opened;
    // Filled in by the constructor body, once the members above exist.
    VisualItem* visual = nullptr;
};

TEST_F(VisualItemTest, TheTemplateIsATappableItemNamedForScripts) {
    EXPECT_EQ(visual->Object().Name(), "VisualItem");
    EXPECT_EQ(visual->Object().Tag(), "Item");
    ASSERT_NE(visual->sr, nullptr);
    ASSERT_NE(visual->col, nullptr);
}

TEST_F(VisualItemTest, SpawningSetsTheSpriteOrderAndSlotAndPopsIn) {
    EXPECT_EQ(visual->sr->Sprite(), sprites.Find("lounge/sofa_0"));
    EXPECT_EQ(visual->Object().SortingOrder(), 40);
    EXPECT_EQ(visual->indexOfMap, 17);
    // The pop-in grows from 0, overshoots to 1.1 at 0.2 seconds and settles at 1 by 0.3. Tests
    // that look for the tap target step 0.3 seconds first so the piece has its full size.
    EXPECT_EQ(visual->Object().LocalScale().x, 0.0f);
    StepSeconds(0.2f);
    EXPECT_NEAR(visual->Object().LocalScale().x, 1.1f, 0.02f);
    StepSeconds(0.1f);
    EXPECT_TRUE(VecNear(visual->Object().LocalScale(), {1, 1}));
    EXPECT_FALSE(visual->spawnTween.IsActive());
}

TEST_F(VisualItemTest, ALampAloneLightsUpAfterDarkInFrontOfTheRoomsTint) {
    engine::SpriteInfo lamp;
    lamp.name = "lounge/lamp/lamp_0";
    lamp.size = {100, 250};
    lamp.pivot = {0.5f, 0.0f};
    sprites.Register(lamp);
    auto* time = world.CreateObject("TimeController")->AddComponent<TimeController>();
    time->OnStart();
    // The fixture's sofa is still in use, so the pool hands out a second visual and the two can be
    // compared side by side.
    VisualItem* lampVisual = Extension::Cast<VisualItem>(pools->GetObject(visualTemplate));
    lampVisual->OnSpawn("lounge/lamp/lamp_0", 30, 3);
    const engine::SpriteRenderer* glow = lampVisual->light->glow;

    // The world has to step after each change of the flag, so that the light can follow it.
    time->isLampLit = true;
    StepSeconds(0.1f);
    EXPECT_TRUE(glow->Enabled());
    EXPECT_FALSE(visual->light->glow->Enabled()) << "the sofa has no light";
    // Drawn behind the tint, the glow would be darkened together with the room.
    EXPECT_GT(glow->Object().SortingOrder(), kTintOrder);
    // The light is the shade's, high on the lamp: 0.68 of 2.5 units up.
    EXPECT_TRUE(VecNear(glow->Object().LocalPosition(), {0.0f, 1.7f}));

    time->isLampLit = false;
    StepSeconds(0.1f);
    EXPECT_FALSE(glow->Enabled());

    // The same visual reused for a sofa keeps its light off after dark.
    time->isLampLit = true;
    // Respawned directly, without a return to the pool, so OnSpawn itself has to drop the lamp's
    // light.
    lampVisual->OnSpawn("lounge/sofa_0", 30, 3);
    StepSeconds(0.1f);
    EXPECT_FALSE(glow->Enabled());
}

TEST_F(VisualItemTest, TheColliderCoversTheSpriteAndStartsOff) {
    EXPECT_TRUE(VecNear(visual->col->Size(), {2, 1}));
    EXPECT_TRUE(VecNear(visual->col->Offset(), {0, 0.5f}));  // the pivot is the bottom edge
    // With the pop-in over, a missed tap can only come from the collider being off and not from a
    // piece of zero size.
    StepSeconds(0.3f);
    EXPECT_EQ(TapTarget(), nullptr);
    visual->ShowCollider2D();
    EXPECT_EQ(TapTarget(), visual);
    visual->HiddenCollider2D();
    EXPECT_EQ(TapTarget(), nullptr);
}

TEST_F(VisualItemTest, AlphaIsFullInTheMapAndFadedOnAnOfferedPosition) {
    visual->HiddenInMap();
    EXPECT_FLOAT_EQ(visual->fade->Alpha(), 0.3f);
    visual->ShowInMap();
    EXPECT_FLOAT_EQ(visual->fade->Alpha(), 1.0f);
    // A piece may be reused while still faded, so spawning has to restore the full alpha.
    visual->HiddenInMap();
    visual->OnSpawn("lounge/sofa_0", 40, 17);
    EXPECT_FLOAT_EQ(visual->fade->Alpha(), 1.0f);
}

TEST_F(VisualItemTest, WhoeverSitsOnAFadedOrHiddenPieceIsDrawnFadedOrHiddenWithIt) {
    // SetUpVisitor takes no argument, so the sitter belongs to the piece only by being its child.
    engine::GameObject* sitter = world.CreateObject("Visitor", &visual->Object());
    sitter->AddComponent<engine::SpriteRenderer>()->SetSprite("lounge/sofa_0");
    visual->SetUpVisitor();
    // Reads the alphas from the draw list, which is what reaches the screen, so the piece's own
    // fade and its effect on the child are both included.
    const auto drawnAlphas = [this] {
        engine::DrawList list;
        world.BuildDrawList(list, 1280, 720);
        std::vector<float> alphas;
        for (const engine::DrawItem& item : list.items)
            if (item.kind == engine::DrawItem::Kind::Sprite) alphas.push_back(item.color.a);
        return alphas;
    };
    visual->HiddenInMap();
    EXPECT_EQ(drawnAlphas(), (std::vector<float>{VisualItem::kHiddenAlpha, VisualItem::kHiddenAlpha}))
        << "the piece and its visitor";
    visual->ShowInMap();
    EXPECT_EQ(drawnAlphas(), (std::vector<float>{1.0f, 1.0f}));

    // The piece's picture off (it makes way for a new one): its visitor is not seen either.
    visual->SetShown(false);
    visual->ShowInMap();  // the area's "every piece at full alpha" does not bring the visitor back
    // Being left out of the list and being listed with alpha 0 both count as unseen.
    for (float alpha : drawnAlphas()) EXPECT_EQ(alpha, 0.0f);
    // Showing the picture again is enough: the full alpha asked for while it was off now applies
    // to both.
    visual->SetShown(true);
    EXPECT_EQ(drawnAlphas(), (std::vector<float>{1.0f, 1.0f}));
}

TEST_F(VisualItemTest, AWaitingTvRewardKeepsTheTvTappable) {
    visual->ShowColliderTv();
    // The waiting reward outranks the general switch-off, otherwise the player could not collect
    // it during edit mode.
    visual->HiddenCollider2D();  // edit mode turning every item off
    EXPECT_TRUE(visual->col->Enabled());

    struct Case { bool isCanEdit; bool stays; };
    // isCanEdit says whether the tap loop is running. When the reward or drawing ends, the
    // collider goes off if the loop is off, and stays on if the loop is on because every item must
    // remain tappable.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        isCanEdit = c.isCanEdit;
        visual->ShowColliderTv();
        visual->HideColliderTv();
        EXPECT_FALSE(visual->isRewardTv);
        EXPECT_EQ(visual->col->Enabled(), c.stays) << "tap loop " << c.isCanEdit;
        visual->ShowColliderDraw();
        visual->HideColliderDraw();
        EXPECT_FALSE(visual->isDrawable);
        EXPECT_EQ(visual->col->Enabled(), c.stays) << "tap loop " << c.isCanEdit;
    }
}

TEST_F(VisualItemTest, AReusedVisualCarriesNoOccupantsOrRewards) {
    engine::GameObject* cat = world.CreateObject("Cat");
    engine::GameObject* mother = world.CreateObject("Human");
    engine::GameObject* father = world.CreateObject("Human");
    visual->SetUpCat(*cat);
    visual->SetUpHuman1(*mother);
    visual->SetUpHuman2(*father);
    visual->SetUpVisitor();
    visual->ShowColliderTv();
    visual->ShowColliderDraw();

    // The visual was never deactivated, so it still holds its occupants and OnSpawn has to switch
    // them off itself.
    visual->OnSpawn("lounge/sofa_0", 12, 4);
    EXPECT_FALSE(visual->isHasCat || visual->isHasHuman1 || visual->isHasHuman2 || visual->isHasVisitor);
    EXPECT_FALSE(visual->isRewardTv || visual->isDrawable);
    EXPECT_FALSE(visual->col->Enabled());
    EXPECT_FALSE(cat->ActiveSelf());  // the occupants leave with the old piece
    EXPECT_FALSE(mother->ActiveSelf());
    EXPECT_FALSE(father->ActiveSelf());
}

TEST_F(VisualItemTest, GoingBackToThePoolForgetsWhoSatOnIt) {
    engine::GameObject* cat = world.CreateObject("Cat");
    visual->SetUpCat(*cat);
    visual->SetUpVisitor();
    visual->ShowColliderDraw();
    // Deactivating is how a visual returns to the pool. It drops its links to the occupants here
    // but does not have to hide them.
    visual->Object().SetActive(false);
    EXPECT_FALSE(visual->isHasCat || visual->isHasVisitor || visual->isDrawable);
    EXPECT_EQ(visual->cat, nullptr);

    // The cat found another seat meanwhile: reusing the visual leaves it alone.
    ASSERT_EQ(Extension::Cast<VisualItem>(pools->GetObject(visualTemplate)), visual);
    // Had the old pointer survived, this spawn would switch off a cat that now sits elsewhere, as
    // it does to occupants in the test above.
    visual->OnSpawn("lounge/sofa_0", 12, 4);
    EXPECT_TRUE(cat->ActiveSelf());
}

TEST_F(VisualItemTest, AnUnknownSpriteIsLogged) {
    testing_support::LogLines log;
    visual->OnSpawn("lounge/missing", 1, 3);
    EXPECT_TRUE(log.HasError("no sprite \"lounge/missing\" for slot 3"));
    // Without a sprite there is nothing to cover, so the collider shrinks to zero and does not
    // keep the 2 by 1 of the earlier sofa.
    EXPECT_TRUE(VecNear(visual->col->Size(), {0, 0}));
}

TEST_F(VisualItemTest, TappingAnItemSelectsItForEditing) {
    StepSeconds(0.3f);
    visual->ShowCollider2D();
    IClick* target = TapTarget();
    ASSERT_EQ(target, visual);
    target->OnClick();
    // The visual passes on its slot number, 17 from the fixture's spawn, and the edit bar receives
    // the same number.
    EXPECT_EQ(controller.calls, std::vector<std::string>{"OnSelectItem(17)"});
    EXPECT_EQ(editMode->selectIndex, 17);
    EXPECT_TRUE(editMode->hasMoveMine->ActiveSelf()) << "the edit bar offers to move it";
}

TEST_F(VisualItemTest, TappingTheWaitingTvOpensTheRewardEvenInEditMode) {
    testing_support::LogLines log;
    isOnEditMode = true;
    isCanEdit = true;
    // A selection would replace this with 17, so the value shows whether the tap went to the edit
    // bar.
    editMode->selectIndex = -1;
    StepSeconds(0.3f);
    visual->ShowColliderTv();
    ASSERT_EQ(TapTarget(), visual);
    TapTarget()->OnClick();
    EXPECT_TRUE(controller.calls.empty());
    EXPECT_EQ(editMode->selectIndex, -1) << "nothing selected on the edit bar";
    // The tap loop pauses while the reward window is open, so no item can be picked behind it.
    EXPECT_FALSE(isCanEdit);
    EXPECT_TRUE(log.HasInfo("Reward Loves"));
    ASSERT_TRUE(rewardWindow);

    // Runs the stored callback directly in place of a press on the window's button. It records the
    // reward, clears the waiting flag, updates the television and, as edit mode is on, resumes the
    // tap loop.
    rewardWindow();  // the reward is taken
    EXPECT_TRUE(isCanEdit);  // back in edit mode's tap loop
    EXPECT_TRUE(t.game().IsGotRewardTv());
    EXPECT_FALSE(visual->isRewardTv);
    EXPECT_TRUE(visual->col->Enabled());  // the tap loop is on, so items stay tappable
    EXPECT_EQ(televisionUpdates, 1);
}

TEST_F(VisualItemTest, TheTakenTvRewardTurnsTheTvOffOutsideEditMode) {
    visual->ShowColliderTv();
    visual->OnClick();
    ASSERT_TRUE(rewardWindow);
    // Edit mode is off this time, so the callback leaves the tap loop off, and that in turn lets
    // the collider go off.
    rewardWindow();
    EXPECT_FALSE(isCanEdit);
    EXPECT_FALSE(visual->col->Enabled());
    EXPECT_EQ(televisionUpdates, 1);
}

TEST_F(VisualItemTest, TheTvWaitsWhileTheMoreHeartsWindowIsOpen) {
    isMoreLovesOnShow = true;
    isCanEdit = true;
    visual->ShowColliderTv();
    visual->OnClick();
    EXPECT_FALSE(rewardWindow);
    // Opening the reward would have turned this off, so the tap stopped before that step.
    EXPECT_TRUE(isCanEdit);
    EXPECT_TRUE(controller.calls.empty());
}

TEST_F(VisualItemTest, TheSignboardDrawsOutsideEditModeAndIsSelectedInIt) {
    visual->ShowColliderDraw();
    visual->OnClick();
    EXPECT_EQ(drawingsOpened, 1);
    EXPECT_TRUE(controller.calls.empty());

    // Each window flag is raised alone, so both are shown to block a new drawing; the count stays
    // at the 1 from the first tap.
    isDrawOnShow = true;
    visual->OnClick();
    isDrawOnShow = false;
    isMoreLovesOnShow = true;
    visual->OnClick();
    EXPECT_EQ(drawingsOpened, 1);

    // The more hearts window is still marked open here, yet in edit mode the tap selects the
    // signboard like any other piece.
    isOnEditMode = true;
    visual->OnClick();
    EXPECT_EQ(drawingsOpened, 1);
    EXPECT_EQ(controller.calls, std::vector<std::string>{"OnSelectItem(17)"});
}

TEST_F(VisualItemTest, ATapWithNoAreaOrWindowsWiredDoesNoHarm) {
    t.game().controller = nullptr;
    for (engine::GameObject* o : {&editMode->Object(), &draw.Object(), &lounge.Object(), &UI::ins->Object()})
        world.Destroy(o);
    // Destroyed objects are gone only after a step, and the checks below rely on the static
    // pointers being null.
    StepSeconds(0.02f);
    ASSERT_EQ(UI::ins, nullptr);
    ASSERT_EQ(UIDraw::ins, nullptr);
    // Three taps take the three routes in turn: plain selection, television reward and drawing.
    visual->OnClick();
    visual->ShowColliderTv();
    visual->OnClick();
    visual->ShowColliderDraw();
    // Cleared by hand so that the last tap takes the drawing route and not the reward's.
    visual->isRewardTv = false;
    visual->OnClick();
    EXPECT_TRUE(controller.calls.empty());
}

}  // namespace
}  // namespace catnook
