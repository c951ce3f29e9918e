/*
 * Covers what a cat's figure shows and how it answers a tap. The choice of bubble is tested as a
 * plain function of the cat's record, using a table of states. The figure tests seat a hungry cat
 * through the controller, step time, and then read the bubble's place or the cat index that a
 * listener recorded. Taps act after a delay, so what happens between the tap and the opening
 * matters as much as the tap itself.
 */
#include "game/pets/Cat.h"

#include <gtest/gtest.h>

#include <optional>

#include "CatHouse.h"
#include "engine/core/Bounds.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/menus/UIMoreLoves.h"
#include "game/pets/BubbleLayout.h"
#include "support/BareInterface.h"
#include "game/ui/UI.h"
#include "game/world/TimeScene.h"

namespace catnook {
namespace {

using test::CatHouse;

// One row of the bubble table; an empty `want` means that the cat shows no bubble.
struct BubbleCase {
    const char* name;
    PlayerCatState state;
    bool isKhoO;
    std::vector<int> counters;
    std::optional<Cat::Bubble> want;
};

class CatBubbleTest : public ::testing::TestWithParam<BubbleCase> {};

TEST_P(CatBubbleTest, TheBubbleSaysWhatTheCatWants) {
    const BubbleCase& c = GetParam();
    const PlayerCat cat{0, 100, c.state, 0, 0, {{0, 1, 2}, c.counters}, c.isKhoO};
    EXPECT_EQ(Cat::BubbleFor(cat), c.want);
}

// Hungry shows its bubble whatever the flag and counters say, while Full needs the flag off and
// some counter at zero or below: {5, 0, 5} is ready, {1, 1, 1} is not, and -4000 counts like 0. A
// state outside the enum must give no bubble. Row names become test names, so they must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    States, CatBubbleTest,
    ::testing::Values(
        BubbleCase{"Hungry", PlayerCatState::Hungry, false, {5, 5, 5}, Cat::kHungry},
        BubbleCase{"HungryEvenOutOfTheMood", PlayerCatState::Hungry, true, {0, 5, 5}, Cat::kHungry},
        BubbleCase{"AboutToLeave", PlayerCatState::WaitToWalkAway, false, {0, 0, 0}, Cat::kLeaving},
        BubbleCase{"EatingSaysNothing", PlayerCatState::Eating, false, {0, 0, 0}, std::nullopt},
        BubbleCase{"FullWithAGameReady", PlayerCatState::Full, false, {5, 0, 5}, Cat::kGameReady},
        BubbleCase{"FullWithAGameLongReady", PlayerCatState::Full, false, {5, 5, -4000}, Cat::kGameReady},
        BubbleCase{"FullWithNothingReady", PlayerCatState::Full, false, {1, 1, 1}, std::nullopt},
        BubbleCase{"FullOutOfTheMood", PlayerCatState::Full, true, {0, 0, 0}, std::nullopt},
        BubbleCase{"UnknownState", static_cast<PlayerCatState>(7), false, {0, 0, 0}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// One cat seated on the lounge sofa; what its taps ask for is recorded.
class CatFigureTest : public CatHouse {
protected:
    CatFigureTest() {
        controller->onShowMinigames.AddListener([this](const PlayerCat& cat) { shownCatIndex = cat.catIndex; });
        controller->onShowWildCatMiniGame.AddListener([this](const PlayerWildCatInfo&) { ++strayTaps; });
        // Leaves the lounge as the only area offering a seat, so the cat cannot end up in another
        // room.
        bedroom.offersSeats = garden.offersSeats = false;
        world.CreateObject("BubbleLayout")->AddComponent<BubbleLayout>();
        // The cat has to be in the player's list before PutCat can seat it, and its figure can be
        // looked up only after that.
        AddCat(4, PlayerCatState::Hungry, 100);
        controller->PutCat();
        figure = controller->FindFigure(4);
    }
    // Waits out the opening delay as well. Without the wait, a test expecting nothing to open
    // would pass before anything had the chance.
    void TapCat() {
        TapScreen(world.Camera().WorldToScreen(figure->col->WorldCenter()));
        StepSeconds(0.3f);
    }

    // The cat whose minigames a tap asked for.
    std::optional<int> shownCatIndex;
    int strayTaps = 0;
    // Stays null if the cat was not seated, so each test asserts it before use.
    Cat* figure = nullptr;
    // Whose flags hold the taps back.
    testing_support::BareInterface windows{world};
};

TEST_F(CatFigureTest, AFigureWearsItsCatsSkinAndItsBubbleRidesOverTheHead) {
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->Object().Name(), "Cat");
    // Cat 4 wears skin "5", as skin names start from 1.
    EXPECT_EQ(figure->anim->SkinName(), "5");
    ASSERT_TRUE(figure->notification->ActiveSelf());
    // In front of the night tint, in the order of the figures.
    EXPECT_EQ(figure->notification->SortingOrder(), kBubbleOrder + figure->Object().SortingOrder() + 1);
    StepSeconds(0.3f);
    EXPECT_EQ(figure->Object().LocalScale(), (engine::Vec2{1, 1}));  // the pop is over
    // The same place is checked from the live bone and then from the rig's numbers: the head at
    // (-0.4, 0.3) with the bubble bone 0.75 above it gives (-0.4, 1.05), raised by h.
    EXPECT_TRUE(engine::test::VecNear(figure->notification->LocalPosition(),
                                      figure->anim->BoneLocalPosition("bubble") + engine::Vec2{0, figure->h}));
    // Above the top of the head, not on the face.
    EXPECT_TRUE(engine::test::VecNear(figure->notification->LocalPosition(),
                                      engine::Vec2{-0.4f, 0.3f + 0.75f + figure->h}));
}

TEST_F(CatFigureTest, TheBubbleStaysOnScreenAndOffTheCatWhereverTheCatSits) {
    ASSERT_NE(figure, nullptr);
    const engine::Camera& camera = world.Camera();
    const engine::Vec2 half{camera.HalfWidth(), camera.HalfHeight()};
    struct Case {
        const char* where;
        engine::Vec2 feet;  // the cat's position, from the view's centre
        bool moved;         // the bubble leaves its place over the head
    };
    // The first case has room above the head and the bubble must stay there; the others put the
    // head's surroundings at or past an edge, so it must shift.
    const Case cases[] = {
        {"low in the room", {0, -1}, false},
        {"on a tall shelf", {0, half.y - 0.5f}, true},
        {"top right corner", {half.x - 0.1f, half.y - 0.1f}, true},
        {"left edge", {-half.x + 0.05f, -1}, true},
        {"half past the right edge", {half.x + 0.3f, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        figure->Object().SetPosition(camera.Position() + c.feet);
        StepSeconds(0.3f);
        // Compared in both directions, so a bubble that moves without need fails just like one
        // that stays where it does not fit.
        EXPECT_EQ(!engine::test::VecNear(figure->notification->LocalPosition(), figure->BubbleOverHead()), c.moved);
        const engine::Rect bubble =
            engine::TransformedBounds(figure->notification->WorldMatrix(), figure->notiObj->LocalBounds());
        const engine::Vec2 low = camera.Position() - half, high = camera.Position() + half;
        EXPECT_GE(bubble.x, low.x - 1e-4f);
        EXPECT_GE(bubble.y, low.y - 1e-4f);
        EXPECT_LE(bubble.x + bubble.w, high.x + 1e-4f);
        EXPECT_LE(bubble.y + bubble.h, high.y + 1e-4f);
        // The overlap is measured as an area, so a bubble that only touches the cat's edge still
        // passes.
        const engine::Rect onCat = engine::Intersection(bubble, figure->FigureBounds());
        EXPECT_LT(onCat.w * onCat.h, 1e-4f) << "the bubble covers its cat";
    }
}

TEST_F(CatFigureTest, ATapOpensTheCatsMinigamesAfterAMoment) {
    ASSERT_NE(figure, nullptr);
    TapScreen(world.Camera().WorldToScreen(figure->col->WorldCenter()));
    // The opening is deferred, so nothing may be recorded straight after the tap.
    EXPECT_FALSE(shownCatIndex);
    StepSeconds(0.3f);
    EXPECT_EQ(shownCatIndex, 4);
    EXPECT_EQ(strayTaps, 0) << "not a stray's offer";
}

TEST_F(CatFigureTest, TapsAreIgnoredInTheTutorialAndUnderAWindow) {
    ASSERT_NE(figure, nullptr);
    // Each flag is lowered before the next is raised, so every tap is held back by one flag alone.
    // The recorded index is not reset in between, so the single check at the end covers all three
    // taps.
    game().IsOnTutorial = true;
    TapCat();
    game().IsOnTutorial = false;
    UI::ins->isOnShowUI = true;
    TapCat();
    UI::ins->isOnShowUI = false;
    UIMoreLoves::ins->isOnShow = true;
    TapCat();
    EXPECT_FALSE(shownCatIndex);
}

TEST_F(CatFigureTest, ACatThatLeftBeforeTheWindowOpensOpensNothing) {
    ASSERT_NE(figure, nullptr);
    TapScreen(world.Camera().WorldToScreen(figure->col->WorldCenter()));
    // The cat goes after the tap has landed but before the delay ends, so the delayed opening has
    // to notice that it is no longer in the list.
    cats().clear();
    StepSeconds(0.3f);
    EXPECT_FALSE(shownCatIndex);
}

TEST_F(CatHouse, CatsInOneRoomDoNotBreatheInStep) {
    for (int i = 0; i < 6; ++i) AddCat(i, PlayerCatState::Full, 100);
    controller->PutCat();
    // A set keeps equal pose times once, so six figures in step would leave a single entry. Asking
    // for at least four distinct times lets a few coincide.
    std::set<float> phases;
    for (Cat* figure : Figures()) phases.insert(figure->anim->PoseTime());
    EXPECT_GT(phases.size(), 3u);
}

}  // namespace
}  // namespace catnook
