/*
 * Works the lunch box window by tapping its buttons by name, then checks hearts, owned dishes, the
 * box's contents and what is on screen. LunchBoxTest covers a single sitting: buying, choosing and
 * cooking dishes, box designs and the help dialogs. LunchBoxRewardTest starts early in the morning
 * and quits and restarts the same scene at later times, so what was saved decides the reward and
 * whether the partner is there. In those tests each restart follows a Quit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneInspector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cooking/FoodData.h"
#include "game/cooking/UIBentoTutorial.h"
#include "game/cooking/UIFoodFrame.h"
#include "game/cooking/UIPrepareLunchBox.h"
#include "game/menus/UIPopupGetLove.h"
#include "game/people/HumanController.h"
#include "game/ui/UI.h"
#include "game/people/HumanItem.h"
#include "CookingFixture.h"

namespace catnook {
namespace {

using testing_support::CookingFixture;

// Costs, rewards and names are read from the shipped content, so the expectations follow a change
// of price.
const FoodData& Foods() { return testing_support::GameSceneHarness::Content().content.lunchFoods; }

// Dishes of the shipped content the tests name.
constexpr int kFishRice = 0;      // main dish, bought ready
// An index counts within its own compartment, which is why this and the dessert below can both be
// 1. Reordering the content would point these constants at other dishes.
constexpr int kCarrotFlowers = 1;  // side dish, must be cooked
constexpr int kFruitCup = 1;       // dessert, bought ready

class LunchBoxTest : public CookingFixture {
public:
    // The base constructor has already started the game, so the flag can be set here. Marked as
    // seen, the dialog does not cover the window in the middle of a test.
    explicit LunchBoxTest(const char* start = "2025-03-01 10:00:00") : CookingFixture(start) { SeenDialog(true); }

    // Whether the lunch box's own help dialog was seen (it covers the window a second after the first opening).
    void SeenDialog(bool seen) {
        // Changed on a copy and written back whole, which keeps the other tutorial flags as they
        // were.
        TutorialCheck check = game().TutorialCheck();
        check.isTutBento = seen;
        game().TutorialCheck(check);
    }

    void Open() { Tap("bentoBtn", 0.4); }
    // Hides the fixture's Frame(), which steps one frame: in these tests Frame() is the dish
    // browser, and time is moved with Advance. The fixture's own helpers still call their own
    // version.
    UIFoodFrame& Frame() { return *bento().foodFrame; }
    // Compares type and index together, since the same index exists in several compartments.
    bool Owns(FoodType type, int food) {
        const auto& foods = game().PlayerFoods();
        return std::count(foods.begin(), foods.end(), PlayerFood{type, food}) > 0;
    }
    // The named object must be on screen and carry a Text component, as the result of Find is used
    // unchecked.
    std::string Text(const std::string& name) {
        return scene.harness().Find(name)->GetComponent<engine::ui::Text>()->GetText();
    }
    // The dish browser turned to `food` of the shown compartment.
    void BrowseTo(int food) {
        // Needs the window open on the right compartment. The browser wraps, so going forward
        // alone reaches any dish; eight taps cover a compartment of up to nine.
        for (int i = 0; i < 8 && Frame().curIndex != food; ++i) Tap("dishNextBtn");
        ASSERT_EQ(Frame().curIndex, food);
    }
};

TEST_F(LunchBoxTest, BuyingAReadyDishPaysPutsItInTheBoxForTomorrowAndOwnsIt) {
    Open();
    ASSERT_TRUE(Shown("bento"));
    EXPECT_EQ(Text("popupName"), "Main Dish");
    EXPECT_TRUE(Shown("arrow0"));
    EXPECT_FALSE(Shown("mainIm"));
    EXPECT_EQ(Frame().buyTxt->GetText(), UIFoodFrame::kBuyLabel);
    Tap("buyBtn");
    EXPECT_EQ(game().PlayerHeart(), kHearts - Foods().Get(FoodType::MainDish, kFishRice).cost);
    EXPECT_TRUE(Owns(FoodType::MainDish, kFishRice));
    // The slots are main, side and dessert in that order, with -1 for an empty one.
    EXPECT_EQ(game().bentoConfig.foodIndex, (std::array<int, 3>{kFishRice, -1, -1}));
    EXPECT_EQ(game().bentoConfig.day, 2) << "filled at 10:00: for tomorrow";
    EXPECT_TRUE(Shown("mainIm"));
    EXPECT_FALSE(Shown("arrow0"));
    EXPECT_FALSE(Shown("buyBtn"));
    EXPECT_FALSE(Shown("selectBtn")) << "it is in the box already";
}

TEST_F(LunchBoxTest, TheDishBrowserWrapsAtBothEnds) {
    Open();
    Tap("sideBtn");
    const int last = static_cast<int>(Foods().Group(FoodType::SideDish).foods.size()) - 1;
    // The browser opens at dish 0, so one step back must land on the last one, and one step
    // forward from there on 0 again.
    Tap("dishPrevBtn");
    EXPECT_EQ(Frame().curIndex, last);
    EXPECT_EQ(Text("foodName"), Foods().Get(FoodType::SideDish, last).foodName);
    Tap("dishNextBtn");
    EXPECT_EQ(Frame().curIndex, 0);
    EXPECT_EQ(Text("popupName"), "Side Dish");
}

TEST_F(LunchBoxTest, AnOwnedDishIsChosenWithoutPaying) {
    // Put straight into the owned dishes before the window opens, so no purchase touches the
    // hearts.
    game().PlayerFoods().push_back({FoodType::Desert, kFruitCup});
    Open();
    Tap("dessertBtn");
    BrowseTo(kFruitCup);
    EXPECT_FALSE(Shown("buyBtn"));
    ASSERT_TRUE(Shown("selectBtn"));
    Tap("selectBtn");
    EXPECT_EQ(game().bentoConfig.foodIndex[2], kFruitCup);
    EXPECT_EQ(game().PlayerHeart(), kHearts);
    EXPECT_FALSE(Shown("selectBtn"));
    EXPECT_TRUE(Shown("dessertIm"));
}

TEST_F(LunchBoxTest, TooFewHeartsBuyNothing) {
    // Holds only while the main dish the window opens on costs more than ten hearts.
    game().PlayerHeart(10);
    Open();
    Tap("buyBtn");
    EXPECT_EQ(game().PlayerHeart(), 10);
    EXPECT_TRUE(game().PlayerFoods().empty());
    EXPECT_FALSE(game().bentoConfig.IsHasBento());
}

TEST_F(LunchBoxTest, ADishToCookSaysSoIsPaidFirstAndIsHadOnlyWhenItsGameIsWon) {
    Open();
    Tap("sideBtn");
    BrowseTo(kCarrotFlowers);
    EXPECT_EQ(Frame().buyTxt->GetText(), UIFoodFrame::kCookLabel);
    EXPECT_TRUE(Shown("wantCookIm"));
    Tap("buyBtn");
    ASSERT_TRUE(Shown("tutorial")) << "the cooking help first";
    // Opening the help costs nothing; the hearts go when it is confirmed with the button below.
    EXPECT_EQ(game().PlayerHeart(), kHearts);
    Tap("cookGotItBtn", 1.2);
    const int paid = kHearts - Foods().Get(FoodType::SideDish, kCarrotFlowers).cost;
    EXPECT_EQ(game().PlayerHeart(), paid);
    // The game is not fixed in advance, so the test accepts any of the three and plays the one it
    // got.
    const int g = layer().curGameIndex;
    ASSERT_GE(g, kBalance);
    ASSERT_LE(g, kArrows);
    EXPECT_FALSE(UI::ins->Object().ActiveSelf()) << "the house is away while the game runs";
    AwaitPlay();
    if (g == kBalance) PlayBalance(true);
    if (g == kTiming) PlayTiming(true);
    if (g == kArrows) {
        AnswerArrows(20);
        // AnswerArrows returns after its last swipe, whereas the balance and timing helpers
        // already run until a result shows.
        AwaitResult();
    }
    ASSERT_TRUE(WinShown());
    EXPECT_FALSE(Owns(FoodType::SideDish, kCarrotFlowers)) << "not before it is collected";
    Tap("collectBtn", 1.0);
    EXPECT_TRUE(Owns(FoodType::SideDish, kCarrotFlowers));
    EXPECT_EQ(game().bentoConfig.foodIndex[1], kCarrotFlowers);
    // Collecting must neither charge a second time nor pay anything back.
    EXPECT_EQ(game().PlayerHeart(), paid);
    EXPECT_TRUE(UI::ins->Object().ActiveSelf());
    EXPECT_TRUE(Shown("sideIm")) << "back to the lunch box, the dish in it";
    EXPECT_FALSE(Shown("buyBtn"));
}

TEST_F(LunchBoxTest, ADishToCookLostOrLeftKeepsTheHeartsSpentAndGivesNothing) {
    Open();
    Tap("sideBtn");
    BrowseTo(kCarrotFlowers);
    Tap("buyBtn");
    Tap("cookGotItBtn", 1.2);
    AwaitPlay();
    // Left halfway through play: the price was taken before the game started and is not returned.
    Tap("closeBtn", 1.0);
    EXPECT_EQ(game().PlayerHeart(), kHearts - Foods().Get(FoodType::SideDish, kCarrotFlowers).cost);
    EXPECT_FALSE(Owns(FoodType::SideDish, kCarrotFlowers));
    EXPECT_EQ(game().bentoConfig.foodIndex[1], -1);
    EXPECT_TRUE(Shown("buyBtn")) << "it can be bought again";
}

TEST_F(LunchBoxTest, TickingDontShowAgainStartsLaterCookingAtOnce) {
    Open();
    Tap("sideBtn");
    BrowseTo(kCarrotFlowers);
    Tap("buyBtn");
    Tap("dontShowGain");
    EXPECT_TRUE(Shown("iconShow"));
    // The tick is stored at once, before the help is closed.
    EXPECT_EQ(game().storage().GetInt(UIBentoTutorial::DonNotShowAgain), 1);
    Tap("cookGotItBtn", 1.2);
    AwaitPlay();
    Tap("closeBtn", 1.0);
    // Closing the game led back to the same dish, so it can be bought again directly. This time no
    // help may stand between the tap and the game.
    Tap("buyBtn", 0.2);
    EXPECT_FALSE(Shown("tutorial"));
    EXPECT_FALSE(UI::ins->Object().ActiveSelf()) << "straight into a cooking game";
}

TEST_F(LunchBoxTest, BoxDesignsAreBoughtChosenAndTheDeepOneMovesTheCompartments) {
    Open();
    Tap("boxDesignsBtn");
    ASSERT_TRUE(Shown("lunchBox"));
    EXPECT_FALSE(Shown("foodFrame"));
    // Design 0 is both owned and in use, so there is nothing to offer for it.
    EXPECT_FALSE(Shown("boxBuyBtn")) << "the design in use: neither buy";
    EXPECT_FALSE(Shown("gotItBtn")) << "nor choose";
    Tap("boxNextBtn");
    ASSERT_TRUE(Shown("boxBuyBtn"));
    const auto& bentos = testing_support::GameSceneHarness::Content().content.bentoData;
    Tap("boxBuyBtn");
    EXPECT_EQ(game().PlayerHeart(), kHearts - bentos.Get(1).cost);
    EXPECT_EQ(game().BentoIndex(), 1);
    // Design 0 is owned from the start, and a purchase adds to the list as well as putting the new
    // design in use.
    EXPECT_EQ(game().bentoOpens, (std::vector<int>{0, 1}));
    // Three steps from design 1 lead to design 4, the deep one whose compartments sit 35 units
    // lower.
    for (int i = 0; i < 3; ++i) Tap("boxNextBtn");
    Tap("boxBuyBtn");
    EXPECT_EQ(game().BentoIndex(), 4);
    EXPECT_FLOAT_EQ(bento().foodGroup->LocalPosition().y, -35);
    Tap("boxPrevBtn");
    Tap("boxPrevBtn");
    Tap("boxPrevBtn");
    // Three steps back from 4 is design 1, bought earlier, so it is offered for choosing and not
    // for sale.
    ASSERT_TRUE(Shown("gotItBtn")) << "a bought design";
    Tap("gotItBtn");
    EXPECT_EQ(game().BentoIndex(), 1);
    EXPECT_FLOAT_EQ(bento().foodGroup->LocalPosition().y, 0);
    // Only the two purchases were paid for; going back to an owned design is free.
    EXPECT_EQ(game().PlayerHeart(), kHearts - bentos.Get(1).cost - bentos.Get(4).cost);
    Tap("mainBtn");
    EXPECT_TRUE(Shown("foodFrame"));
    EXPECT_FALSE(Shown("lunchBox"));
}

TEST_F(LunchBoxTest, TheFirstOpeningShowsTheLunchBoxDialogASecondLaterUntilItIsSeen) {
    // Undoes what the constructor set, so this opening counts as the first.
    SeenDialog(false);
    int asked = 0;
    // Counts how often the window asks for its dialog, which happens on opening, a second before
    // the dialog appears.
    bento().onFirstOpen.AddListener([&asked] { ++asked; });
    Open();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(Shown("dialogTutorial"));
    Advance(1.0);
    ASSERT_TRUE(Shown("dialogTutorial"));
    Tap("skipBtn");
    EXPECT_TRUE(game().TutorialCheck().isTutBento);
    Tap("closeBtn", 0.3);
    Open();
    // Longer than the dialog's delay, so its absence is not just a matter of looking too early.
    Advance(1.5);
    EXPECT_EQ(asked, 1) << "not once the dialog was seen";
    EXPECT_FALSE(Shown("dialogTutorial"));
}

// A box filled before seven is today's; at six in the evening it pays.
class LunchBoxRewardTest : public LunchBoxTest {
public:
    // Half past six lies before the seven o'clock change of day, so a box filled now is for day 1
    // and can pay the same evening.
    LunchBoxRewardTest() : LunchBoxTest("2025-03-01 06:30:00") {}

    // Reopens the game at the given local time. The clock is set before Start so that the launch
    // already sees the new time; the half second after it lets the scene settle.
    void StartAt(const char* time) {
        scene.StartTime(engine::ParseLocalTime(time));
        scene.Start();
        Advance(0.5);
    }
};

TEST_F(LunchBoxRewardTest, TheRewardIsPaidOnceAcrossAQuit) {
    Open();
    Tap("buyBtn");
    Tap("dessertBtn");
    BrowseTo(kFruitCup);
    Tap("buyBtn");
    ASSERT_EQ(game().bentoConfig.day, 1) << "filled at 6:30: for today";
    // Read after both purchases, so the later comparisons concern the reward alone.
    const int hearts = game().PlayerHeart();
    // The side compartment stays empty, so the reward is the sum of the two dishes in the box.
    const int reward = Foods().Get(FoodType::MainDish, kFishRice).heartReward +
                       Foods().Get(FoodType::Desert, kFruitCup).heartReward;
    scene.Quit();

    StartAt("2025-03-01 18:00:00");
    ASSERT_TRUE(game().isCanRewardBento);
    Open();
    ASSERT_TRUE(Shown("getLove"));
    EXPECT_EQ(Text("rewardTxt"), std::to_string(reward));
    EXPECT_EQ(UI::ins->getLove->playerName->GetText(), "Mai");
    scene.Quit();  // before accepting: nothing is spent yet

    // The first thanks were shown but not accepted, so the next launch must offer the same reward
    // with hearts and dishes untouched.
    StartAt("2025-03-01 18:05:00");
    ASSERT_TRUE(game().isCanRewardBento);
    EXPECT_EQ(game().PlayerHeart(), hearts);
    EXPECT_TRUE(Owns(FoodType::MainDish, kFishRice));
    Open();
    Tap("acceptBtn", 0.6);
    EXPECT_EQ(game().PlayerHeart(), hearts + reward);
    // Accepting uses up the dishes as well as emptying the box.
    EXPECT_FALSE(Owns(FoodType::MainDish, kFishRice));
    EXPECT_FALSE(Owns(FoodType::Desert, kFruitCup));
    EXPECT_FALSE(game().bentoConfig.IsHasBento());
    EXPECT_TRUE(Shown("arrow0")) << "the box shows empty";
    scene.Quit();

    // The accepted reward has to be saved, or this launch on the same evening would pay it again.
    StartAt("2025-03-01 18:10:00");
    EXPECT_FALSE(game().isCanRewardBento);
    Open();
    EXPECT_FALSE(Shown("getLove"));
    EXPECT_EQ(game().PlayerHeart(), hearts + reward);
}

// The partner's thanks open over the lunch box: the box fades out under
// them so only one ribbon shows and its close button takes no taps, and it
// comes back once the thanks are accepted.
TEST_F(LunchBoxRewardTest, TheThanksCoverTheLunchBoxUntilAccepted) {
    Open();
    Tap("buyBtn");
    scene.Quit();
    StartAt("2025-03-01 18:00:00");
    Open();
    ASSERT_TRUE(Shown("getLove"));
    // Made after the restart, so that it looks at the world now running.
    const engine::SceneInspector inspector(world());
    EXPECT_FLOAT_EQ(bento().group->Alpha(), 0.0f) << "the lunch box's ribbon does not show";
    // Alpha alone would not show this: a button can be invisible and still take taps meant for the
    // window above it.
    EXPECT_FALSE(inspector.IsTapReachable(bento().closeBtn->Object()));
    EXPECT_TRUE(inspector.IsTapReachable(UI::ins->getLove->acceptBtn->Object()));

    Tap("acceptBtn", 0.6);
    EXPECT_FALSE(Shown("getLove"));
    EXPECT_FLOAT_EQ(bento().group->Alpha(), 1.0f);
    EXPECT_TRUE(inspector.IsTapReachable(bento().closeBtn->Object()));
    Tap("closeBtn", 0.3);
    EXPECT_FALSE(bento().Object().ActiveInHierarchy());
}

TEST_F(LunchBoxRewardTest, TheLunchBoxButtonHidesWhileThePartnerIsAtWorkWithTheBox) {
    Open();
    Tap("buyBtn");
    Tap("closeBtn", 0.3);
    EXPECT_TRUE(Shown("bentoBtn")) << "at 6:30 the partner is still home";
    scene.Quit();
    // The box was filled for today, so at nine the partner has taken it along and there is nothing
    // to open until the evening.
    StartAt("2025-03-01 09:00:00");
    EXPECT_FALSE(Shown("bentoBtn"));
    scene.Quit();
    StartAt("2025-03-01 18:00:00");
    EXPECT_TRUE(Shown("bentoBtn"));
}

TEST_F(LunchBoxRewardTest, ThePartnerLeavesAfterFourDaysWithoutABoxAndComesBackFourDaysLater) {
    scene.Quit();
    // No box is ever filled here. This launch comes 3 days and 13.5 hours after the first start,
    // the next one a full day later, which puts the four-day limit between them.
    StartAt("2025-03-04 20:00:00");
    EXPECT_FALSE(game().bentoConfig.isHuman2Leave) << "not yet four days after the box's day began";
    EXPECT_TRUE(HumanController::ins->caches[1].isShow);
    scene.Quit();
    StartAt("2025-03-05 20:00:00");
    EXPECT_TRUE(game().bentoConfig.isHuman2Leave);
    EXPECT_FALSE(HumanController::ins->caches[1].isShow);
    EXPECT_FALSE(HumanController::ins->humans[1]->IsShown());
    scene.Quit();
    // The absence counts from the launch that found the partner gone. This is 3 days and 23 hours
    // after it, and the launch an hour later is at four days, which is already enough to return.
    StartAt("2025-03-09 19:00:00");
    EXPECT_TRUE(game().bentoConfig.isHuman2Leave) << "a little less than four days away";
    scene.Quit();
    StartAt("2025-03-09 20:00:00");
    EXPECT_FALSE(game().bentoConfig.isHuman2Leave);
    // Both are checked because the cached flag and the figure in the scene have to agree.
    EXPECT_TRUE(HumanController::ins->caches[1].isShow);
    EXPECT_TRUE(HumanController::ins->humans[1]->IsShown());
}

}  // namespace
}  // namespace catnook
