/*
 * Plays the three cooking games in the real game scene, with simulated tilts, taps and swipes, and
 * checks what each one leaves behind. A typical test opens a game, plays it to a result through
 * the CookingFixture helpers, then reads the marks, the result window and the owned dishes. The
 * concrete controller is fetched from current() after OpenGame, since that call decides which game
 * is current. The two CookingArrows tests at the end need no scene: they check the rules for an
 * arrow's direction and a swipe's angle directly.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cooking/FoodData.h"
#include "game/cooking/UIWinBento.h"
#include "game/minigames/UICookingAttempts.h"
#include "game/minigames/arrows/UINauAn3Controller.h"
#include "game/minigames/balance/UINauAn1Controller.h"
#include "game/minigames/timing/UINauAn2Controller.h"
#include "CookingFixture.h"

namespace catnook {
namespace {

using testing_support::CookingFixture;

class CookingGamesTest : public CookingFixture {
public:
    // Works for the balance and timing games, whose UI keeps hearts and bolts. The reference cast
    // throws std::bad_cast for a UI of another kind, so the arrows tests read their score from the
    // controller instead.
    UICookingAttempts& Marks() { return dynamic_cast<UICookingAttempts&>(*current()->GetUI()); }
    // The win window shows the dish being cooked.
    void ExpectDishShown(FoodType type, int food) {
        const FoodInfo& dish = testing_support::GameSceneHarness::Content().content.lunchFoods.Get(type, food);
        engine::GameObject* win = scene.harness().Find("winBento");
        // Guards the dereference below. A failed ASSERT returns from this helper only, so the
        // calling test still runs on.
        ASSERT_TRUE(win);
        EXPECT_EQ(win->GetComponent<UIWinBento>()->icon->Sprite(), scene.harness().Sprites().Find(dish.icon));
    }
    // Leaving a result window brings the house back with the game gone.
    void ExpectHouseBack() {
        EXPECT_TRUE(UI::ins->Object().ActiveSelf());
        // The closed game stays the current controller, so it can still be asked whether its
        // object went inactive.
        EXPECT_FALSE(current()->Object().ActiveSelf());
        // The arrows game switches the camera to the portrait height, so leaving must put the
        // landscape height back.
        EXPECT_EQ(world().Camera().HalfHeight(), UIMiniGame::kLandscapeHalfHeight);
    }
};

TEST_F(CookingGamesTest, BalanceHeldLevelFiveTimesCooksTheDish) {
    // A dish other than OpenGame's default (side dish 1), so a result window that ignored the
    // request would fail the check below.
    OpenGame(kBalance, FoodType::MainDish, 2);
    PlayBalance(true);
    ASSERT_TRUE(WinShown());
    EXPECT_EQ(Marks().hearts.count, 5);
    EXPECT_EQ(Marks().bolts.count, 0) << "five in a row finish without a bolt";
    ExpectDishShown(FoodType::MainDish, 2);
    Tap("collectBtn", 1.0);
    ExpectHouseBack();
}

// The hand's sway tips a tray nobody steadies: on a desktop, doing nothing
// must not cook the dish.
TEST_F(CookingGamesTest, BalanceLeftAloneTipsAndSpoilsTheDish) {
    OpenGame(kBalance);
    // No tilt is ever sent here, only frames, so whatever tips the tray comes from the game
    // itself.
    AwaitResult();
    ASSERT_TRUE(LoseShown());
    EXPECT_EQ(Marks().hearts.count, 0);
    EXPECT_EQ(Marks().bolts.count, 3);
    EXPECT_TRUE(game().PlayerFoods().empty());
}

TEST_F(CookingGamesTest, BalanceTippedThreeTimesSpoilsTheDish) {
    OpenGame(kBalance);
    auto& balance = dynamic_cast<NauAn1Controller&>(*current());
    // One call is enough: the tilt stays in force for the plain frames that follow.
    Tilt(1);
    // Stops on the very frame of the first bolt, so the rotation and the clock below are those of
    // the moment it tipped.
    for (int i = 0; i < kFrameLimit && Marks().bolts.count == 0; ++i) Frame();
    EXPECT_LT(balance.curRotation, balance.minAngle) << "tipped past the limit, at once a bolt";
    // The clock counts down from timeOnGame, so more than half of it left means the tray tipped in
    // the first half.
    EXPECT_GT(balance.timeOnGameCount, balance.timeOnGame / 2) << "long before the ten seconds";
    // Adds the two bolts still lacking: the one from the loop above counts towards the three.
    PlayBalance(false);
    ASSERT_TRUE(LoseShown());
    EXPECT_EQ(Marks().bolts.count, 3);
    EXPECT_EQ(Marks().hearts.count, 0);
    Tap("closeBtn", 1.0);
    ExpectHouseBack();
    EXPECT_TRUE(game().PlayerFoods().empty());
}

// Each side fills in two stretches: up to the balance angle the image reaches 0.16, and from there
// to the tipping angle it fills the rest to 1. Half the balance angle therefore gives 0.16 / 2 =
// 0.08. Max angles fill the left image and min angles the right, while the other side stays at 0.
TEST_F(CookingGamesTest, TheLeanImagesFillTheBalancedZoneFirst) {
    OpenGame(kBalance);
    const auto& balance = dynamic_cast<NauAn1Controller&>(*current());
    struct Case {
        float rotation, left, right;
    } cases[] = {{0, 0, 0},
                 {balance.maxBalanceAngle, 0.16f, 0},
                 {balance.maxAngle, 1, 0},
                 {balance.minBalanceAngle / 2, 0, 0.08f},
                 {balance.minAngle, 0, 1}};
    for (const Case& c : cases) {
        const NauAn1Controller::Lean lean = balance.LeanOf(c.rotation);
        EXPECT_NEAR(lean.left, c.left, 1e-5f) << c.rotation;
        EXPECT_NEAR(lean.right, c.right, 1e-5f) << c.rotation;
    }
}

TEST_F(CookingGamesTest, TimingStoppedOnTheMarkerFiveTimesCooksTheDish) {
    OpenGame(kTiming, FoodType::Desert, 3);
    // Every attempt waits until the bar is within the marker's delta before tapping, so five
    // attempts give five hearts, inside the helper's limit of eight.
    PlayTiming(true);
    ASSERT_TRUE(WinShown());
    EXPECT_EQ(Marks().hearts.count, 5);
    EXPECT_EQ(Marks().bolts.count, 0);
    ExpectDishShown(FoodType::Desert, 3);
}

TEST_F(CookingGamesTest, TimingMissedThreeTimesBurnsTheDishAndASecondTapChangesNothing) {
    OpenGame(kTiming);
    auto& timing = dynamic_cast<NauAn2Controller&>(*current());
    TapTiming(false);
    Frame();
    EXPECT_FALSE(timing.isOnMove) << "the tap stopped the bar";
    EXPECT_EQ(Marks().bolts.count, 1);
    // Kept to compare exactly: a stopped bar must not move at all under the second tap.
    const float stopped = timing.curPoint;
    // Comes while the bar stands still and before the next attempt starts, so it must count
    // neither as a miss nor as a hit.
    scene.harness().TapWorld({0, -2});
    Frame();
    EXPECT_EQ(Marks().bolts.count, 1);
    EXPECT_EQ(Marks().hearts.count, 0);
    EXPECT_EQ(timing.curPoint, stopped);
    Advance(0.3);
    // The next attempt has to be running before play goes on; two further misses then bring the
    // bolts from one to three.
    AwaitPlay();
    PlayTiming(false);
    ASSERT_TRUE(LoseShown());
    EXPECT_EQ(Marks().bolts.count, 3);
}

TEST_F(CookingGamesTest, TheTimingTargetIsTwentySevenUnitsWideAtItsPointOfTheBar) {
    OpenGame(kTiming);
    auto& timing = dynamic_cast<NauAn2Controller&>(*current());
    // The bar is 896 units long and centred on zero, so a point from 0 to 1 maps to -448 to 448.
    // For example 0.3 lands at -448 + 268.8 = -179.2. The width must not depend on the point.
    for (const float p : {0.0f, 0.3f, 1.0f}) {
        timing.SetUpPoint(p);
        EXPECT_FLOAT_EQ(timing.target->Rect()->Size().x, 27);
        EXPECT_FLOAT_EQ(timing.target->LocalPosition().x, -448 + 896 * p);
    }
}

TEST_F(CookingGamesTest, ArrowsAnsweredToAHundredPointsCookTheDishUpright) {
    OpenGame(kArrows, FoodType::MainDish, 3);
    EXPECT_EQ(world().Camera().HalfHeight(), UIMiniGame::kPortraitHalfHeight);
    auto& arrows = dynamic_cast<NauAn3Controller&>(*current());
    // The number of answers comes from the game's own constants. The division is between integers,
    // so it reaches the goal only while kWinPoints is a multiple of kAnswerPoints or misses are
    // not needed to make up a remainder.
    AnswerArrows(NauAn3Controller::kWinPoints / NauAn3Controller::kAnswerPoints);
    AwaitResult();
    ASSERT_TRUE(WinShown());
    EXPECT_GE(arrows.currentPoint, NauAn3Controller::kWinPoints);
    ExpectDishShown(FoodType::MainDish, 3);
    Tap("collectBtn", 1.0);
    ExpectHouseBack();
}

TEST_F(CookingGamesTest, ArrowsLeftUnansweredCostPointsBelowZeroUntilTheTimeRunsOut) {
    OpenGame(kArrows);
    auto& arrows = dynamic_cast<NauAn3Controller&>(*current());
    auto& ui = dynamic_cast<UINauAn3Controller&>(*current()->GetUI());
    AwaitResult();
    ASSERT_TRUE(LoseShown());
    EXPECT_LT(arrows.currentPoint, 0);
    // With no swipe made, only misses have changed the score. The remainder is zero for an exact
    // multiple of either sign, so a negative score passes too.
    EXPECT_EQ(arrows.currentPoint % NauAn3Controller::kMissPoints, 0);
    EXPECT_EQ(ui.pointTxt->GetText(), std::to_string(arrows.currentPoint));
    EXPECT_FLOAT_EQ(ui.im.clip->Rect()->Size().x, 0) << "the progress stays empty below zero";
    Tap("closeBtn", 1.0);
    ExpectHouseBack();
}

TEST_F(CookingGamesTest, AWaitingArrowSwipedTwiceScoresOnce) {
    OpenGame(kArrows);
    auto& arrows = dynamic_cast<NauAn3Controller&>(*current());
    // One arrow only, soon.
    arrows.minLeft = arrows.maxLeft = 1000;
    // Brings the first arrow forward, while the spawn gap of 1000 set above keeps a second one
    // from arriving during the test.
    arrows.timeSpawnArrowCount = 0.2f;
    for (int i = 0; i < kFrameLimit && !arrows.isHasArrowLeft; ++i) Frame();
    ASSERT_TRUE(arrows.isHasArrowLeft);
    const engine::Vec2 pad = scene.harness().Find("swipePad")->Position();
    // Indexed by the value of leftAngle, so the order left, up, right, down has to match the
    // Direction enum.
    static constexpr engine::Vec2 kWays[] = {{-1.5f, 0}, {0, 1.5f}, {1.5f, 0}, {0, -1.5f}};
    const engine::Vec2 way = kWays[static_cast<int>(arrows.leftAngle)];
    scene.harness().Do().Drag(pad, pad + way, 0.05);
    scene.harness().Do().Drag(pad, pad + way, 0.05);
    EXPECT_EQ(arrows.currentPoint, NauAn3Controller::kAnswerPoints);
    // Time enough for the arrow to run out, had the answer not settled it.
    Advance(3);
    EXPECT_EQ(arrows.currentPoint, NauAn3Controller::kAnswerPoints) << "the answered arrow costs nothing later";
}

TEST_F(CookingGamesTest, ClosingACookingGameGivesNoDishAndBringsTheHouseBack) {
    // All three games run in one scene, so each round also proves that the one before left the
    // house fit to open another game.
    for (const int index : {kBalance, kTiming, kArrows}) {
        OpenGame(index);
        Tap("closeBtn", 1.0);
        ExpectHouseBack();
        EXPECT_FALSE(WinShown());
        EXPECT_TRUE(game().PlayerFoods().empty());
    }
}

TEST(CookingArrows, ARedArrowIsSwipedTheOtherWay) {
    struct Case {
        Direction drawn;
        bool isBlue;
        Direction swipe;
    } cases[] = {{Direction::Up, false, Direction::Down}, {Direction::Left, false, Direction::Right},
                 {Direction::Up, true, Direction::Up}, {Direction::Right, false, Direction::Left},
                 {Direction::Down, false, Direction::Up}};
    // The outer parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    for (const Case& c : cases) EXPECT_EQ((Arrow{c.drawn, PositionType::Left, c.isBlue}.GetDirection()), c.swipe);
}

// The cases close in on the edge of a window. A slope of 0.55 is about 28.8 degrees off the axis
// and still counts, 0.7 is about 35 degrees and does not, and a diagonal at 45 degrees is not Up.
TEST(CookingArrows, SwipeAnglesFallInTheirDirectionsWindows) {
    struct Case {
        float dx, dy;
        Direction direction;
        bool matches;
    } cases[] = {{-1, 0, Direction::Left, true},   {-1, 0.55f, Direction::Left, true},  {-1, 0.7f, Direction::Left, false},
                 {0, 1, Direction::Up, true},      {0.55f, 1, Direction::Up, true},     {1, 1, Direction::Up, false},
                 {1, 0, Direction::Right, true},   {1, -0.5f, Direction::Right, true},  {0, -1, Direction::Down, true},
                 {-0.5f, -1, Direction::Down, true}, {0, -1, Direction::Up, false},     {1, 0, Direction::Left, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CheckAngle(SwipeAngle(c.dx, c.dy), c.direction), c.matches) << c.dx << ", " << c.dy;
    // 7 is no listed direction; it must throw rather than pass for a swipe that merely missed.
    EXPECT_THROW(CheckAngle(0, static_cast<Direction>(7)), std::out_of_range);
}

}  // namespace
}  // namespace catnook
