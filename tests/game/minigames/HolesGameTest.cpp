#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/minigames/holes/MiniGame5Controller.h"
#include "game/minigames/holes/MiniGame5Go.h"
#include "game/minigames/holes/UIMiniGame5Controller.h"
#include "CatGameFixture.h"

namespace {

using catnook::ItemType;
using catnook::MiniGame5Controller;
using catnook::MiniGame5Go;

// The first cat offers the holes game in its second slot.
class HolesGameTest : public testing_support::CatGameFixture {
public:
    HolesGameTest() { cat().game = {{3, 4, 5}, {0, 0, 0}}; }

    void Start() { Play(1); }
    MiniGame5Controller& holes() { return *dynamic_cast<MiniGame5Controller*>(current()); }
    catnook::UIMiniGame5Controller& hud() { return *holes().ui; }
    int Earned() { return hud().reward.value; }
    std::string TimeShown() { return hud().timeLineTxt->GetText(); }

    // An item of this type once it is fully out, waited for up to 20 s.
    MiniGame5Go* Await(ItemType type) {
        for (int frame = 0; frame < 20 * 60; ++frame) {
            for (MiniGame5Go* item : holes().ItemsOut())
                if (item->type == type && item->Object().LocalScale().y >= 1.0f) return item;
            Advance(1.0 / 60);
        }
        return nullptr;
    }
    // Taps the middle of an item and waits for it to spin away.
    void TapItem(MiniGame5Go& item) {
        TapAt(item.Object().Position() + engine::Vec2{0, 0.55f});
        Advance(0.4);
    }
};

struct HoleCase {
    const char* name;
    std::optional<ItemType> tapped;  // none: a tap on an empty spot of the lawn
    int hearts;
    float secondsLost;
};

class HoleCasesTest : public HolesGameTest, public ::testing::WithParamInterface<HoleCase> {};

TEST_P(HoleCasesTest, TapsOnWhatPopsOut) {
    Start();
    const HoleCase& c = GetParam();
    MiniGame5Go* item = c.tapped ? Await(*c.tapped) : nullptr;
    if (c.tapped) {
        ASSERT_NE(item, nullptr);
    }
    const float before = holes().curTime;
    const double started = world().Time().Seconds();
    const int hole = item ? item->indexOfMap : -1;
    if (item) TapItem(*item);
    else {
        TapAt({0, 4.5f});  // the fence, above the holes
        Advance(0.4);
    }
    EXPECT_EQ(Earned(), c.hearts);
    // The clock ran while the item spun away, and lost what the tap cost.
    const double elapsed = world().Time().Seconds() - started;
    EXPECT_NEAR(before - holes().curTime, elapsed + c.secondsLost, 0.02);
    if (item) {
        // The item may be out again already: the pool hands it to the next spawn.
        bool refilled = false;
        for (MiniGame5Go* other : holes().ItemsOut()) refilled = refilled || other->indexOfMap == hole;
        EXPECT_TRUE(!holes().states[static_cast<size_t>(hole)] || refilled) << "its hole is free again";
    }
}

INSTANTIATE_TEST_SUITE_P(Taps, HoleCasesTest,
                         ::testing::Values(HoleCase{"ANormalMouse", ItemType::MouseNormal, 1, 0},
                                           HoleCase{"ASpecialMouse", ItemType::MouseSpecial, 2, 0},
                                           HoleCase{"TheCatCostsTime", ItemType::Cat, 0, 3},
                                           HoleCase{"TheLawn", std::nullopt, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HolesGameTest, AnItemUntappedSinksBackAfterASecondAndFreesItsHole) {
    Start();
    MiniGame5Go* item = Await(ItemType::MouseNormal);
    ASSERT_NE(item, nullptr);
    const size_t hole = static_cast<size_t>(item->indexOfMap);
    EXPECT_TRUE(holes().states[hole]);
    int frames = 0;
    for (; frames < 120 && item->IsOut(); ++frames) Advance(1.0 / 60);
    // The rest of its growth, a second fully out, then it sinks back in 0.2 s.
    EXPECT_NEAR(frames / 60.0, 1.25, 0.05);
    EXPECT_FALSE(item->Object().ActiveSelf());
    EXPECT_FALSE(holes().states[hole]);
    EXPECT_EQ(Earned(), 0);
}

TEST_F(HolesGameTest, WithEveryHoleTakenNothingNewComesUntilOneIsFree) {
    Start();
    std::fill(holes().states.begin(), holes().states.end(), true);
    const size_t out = holes().ItemsOut().size();
    EXPECT_EQ(holes().GetSpawnPos(), -1);
    holes().Spawn();
    EXPECT_EQ(holes().ItemsOut().size(), out);
    holes().OnChangeStates(4);
    EXPECT_EQ(holes().GetSpawnPos(), 4) << "the one free hole";
    holes().Spawn();
    ASSERT_EQ(holes().ItemsOut().size(), out + 1);
    EXPECT_TRUE(holes().states[4]);
    bool inHole4 = false;
    for (MiniGame5Go* item : holes().ItemsOut()) inHole4 = inHole4 || item->indexOfMap == 4;
    EXPECT_TRUE(inHole4);
}

TEST(HolesGameSpawnTime, ItemsComeFasterAsTheTimeRunsOut) {
    const std::pair<float, float> steps[] = {{45, 0.45f}, {20.01f, 0.45f}, {20, 0.35f}, {14.5f, 0.35f}, {14, 0.3f},
                                             {9, 0.25f},  {5.01f, 0.25f},  {5, 0.2f},   {0.1f, 0.2f}};
    for (auto [left, wait] : steps) EXPECT_FLOAT_EQ(MiniGame5Controller::SpawnTimeFor(left), wait) << left << " s left";
}

TEST_F(HolesGameTest, FortyFiveSecondsThenTheWinPaysWhatWasEarned) {
    OpenChoice();
    Pick(1);
    EXPECT_EQ(TimeShown(), "45:0") << "full before the start";
    ToPlay();
    MiniGame5Go* mouse = Await(ItemType::MouseNormal);
    ASSERT_NE(mouse, nullptr);
    TapItem(*mouse);
    ASSERT_EQ(Earned(), 1);
    for (int frame = 0; frame < 50 * 60 && holes().IsOnGame(); ++frame) Advance(1.0 / 60);
    EXPECT_FALSE(holes().IsOnGame());
    EXPECT_EQ(TimeShown(), "0:0");
    AwaitResult();
    ASSERT_TRUE(WinShown());
    EXPECT_FALSE(LoseShown());
    Tap("acceptBtn", 1.0);
    EXPECT_EQ(game().PlayerHeart(), kHearts + 1);
}

TEST_F(HolesGameTest, TheCatWithLessThanThreeSecondsLeftEndsTheGameAtOnce) {
    Start();
    MiniGame5Go* cat = Await(ItemType::Cat);
    ASSERT_NE(cat, nullptr);
    holes().curTime = 2.5f;
    TapAt(cat->Object().Position() + engine::Vec2{0, 0.55f});
    // The spin ends and costs the time; the next frame ends the game.
    for (int frame = 0; frame < 30 && holes().IsOnGame(); ++frame) Advance(1.0 / 60);
    EXPECT_FALSE(holes().IsOnGame());
    AwaitResult();
    EXPECT_TRUE(WinShown());
}

}  // namespace
