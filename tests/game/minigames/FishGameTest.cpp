/*
 * Plays the fish game through taps and the clock, and judges it by the two mark counters, hearts
 * for catches and bolts for losses. A turn runs from AwaitFish through a tap, or none, to
 * AwaitTurnEnd, and the marks are compared after that. The helpers look the controller up through
 * current(), so Play has to come first. Yellow fish are to be tapped before the rival takes them,
 * black ones left alone.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/minigames/fish/CatHand.h"
#include "game/minigames/fish/MiniGame9Controller.h"
#include "game/minigames/fish/UIMiniGame9Controller.h"
#include "LateCatGameFixture.h"

namespace {

using catnook::FishType;
using catnook::MiniGame9Controller;

class FishGameTest : public testing_support::LateCatGameFixture {
public:
    MiniGame9Controller& fish() { return *dynamic_cast<MiniGame9Controller*>(current()); }
    catnook::UIMiniGame9Controller& marks() { return *fish().ui; }
    bool FishShown() { return fish().fish->Object().ActiveSelf(); }
    int Hearts() { return marks().hearts.count; }
    int Bolts() { return marks().bolts.count; }

    // Until the next fish is on the plate and may be taken.
    void AwaitFish() {
        // A failed ASSERT leaves just this helper, not the test that called it, so the caller goes
        // on with its next line.
        ASSERT_TRUE(AdvanceUntil([&] { return fish().IsOnGame() && FishShown(); }, 6)) << "a fish comes";
    }
    void TapTheFish() { TapAt(fish().fish->Object().Position()); }
    // The turn's paw has been and come back and the result has shown.
    void AwaitTurnEnd() { Advance(1.2); }
    // Leaves black fish alone until a yellow one shows.
    void AwaitYellowFish() {
        // A black fish left alone adds no mark, so skipping some of them does not disturb the
        // counts a test is building up.
        for (int turn = 0; turn < 20; ++turn) {
            AwaitFish();
            if (fish().curType == FishType::Yellow) return;
            Advance(1.1);
        }
        FAIL() << "no yellow fish in twenty";
    }
};

TEST_F(FishGameTest, TappingAtOnceCatchesAYellowFishAndMissesABlackOne) {
    Play(kFishSlot);
    bool sawYellow = false, sawBlack = false;
    // A tapped fish adds one mark of either kind, so the loop needs nine turns at most: four
    // hearts, four bolts and the one that decides.
    while (Hearts() < 5 && Bolts() < 5) {
        AwaitFish();
        // Type and marks are read before the tap, since the turn changes the marks and a later
        // fish may change curType.
        const FishType type = fish().curType;
        const int hearts = Hearts(), bolts = Bolts();
        TapTheFish();
        EXPECT_FALSE(fish().IsOnGame()) << "one tap a fish";
        AwaitTurnEnd();
        EXPECT_FALSE(FishShown()) << "the paw took it";
        if (type == FishType::Yellow) {
            sawYellow = true;
            EXPECT_EQ(Hearts(), hearts + 1) << "caught before the rival";
            EXPECT_EQ(Bolts(), bolts);
        } else {
            sawBlack = true;
            EXPECT_EQ(Bolts(), bolts + 1) << "a black fish must not be touched";
            EXPECT_EQ(Hearts(), hearts);
        }
    }
    EXPECT_TRUE(sawYellow && sawBlack) << "the game shows both kinds";
    AwaitResult();
    // The loop stops at the first five, so just one counter can stand there and just one window
    // may show.
    EXPECT_EQ(WinShown(), Hearts() == 5);
    EXPECT_EQ(LoseShown(), Bolts() == 5);
}

TEST_F(FishGameTest, LeftAloneAYellowFishGoesToTheRivalAndABlackOneIsPlayedAgain) {
    Play(kFishSlot);
    bool sawYellow = false, sawBlack = false;
    for (int turn = 0; turn < 8 && !(sawYellow && sawBlack); ++turn) {
        AwaitFish();
        const FishType type = fish().curType;
        const int bolts = Bolts();
        Advance(1.05);
        EXPECT_FALSE(FishShown()) << "gone within its second";
        if (type == FishType::Yellow) {
            sawYellow = true;
            // The rival's moment varies, so at 1.05 s its paw may still be moving or may already
            // have scored; both are accepted.
            EXPECT_TRUE(fish().catHand->Moving() || Bolts() == bolts + 1) << "the rival's paw took it";
            AwaitTurnEnd();
            EXPECT_EQ(Bolts(), bolts + 1);
        } else {
            sawBlack = true;
            EXPECT_FALSE(fish().catHand->Moving()) << "no rival for a black fish";
            Advance(0.5);
            EXPECT_EQ(Bolts(), bolts) << "played again without a mark";
        }
        EXPECT_EQ(Hearts(), 0);
    }
    EXPECT_TRUE(sawYellow && sawBlack);
}

TEST_F(FishGameTest, ATapAfterTheRivalHasReachedChangesNothing) {
    Play(kFishSlot);
    AwaitYellowFish();
    // Waiting just past the longest reflex time means the rival has reached, whichever delay this
    // turn was given.
    Advance(fish().maxReflexTime + 0.05);
    ASSERT_TRUE(fish().isReflexYet) << "the rival has reached";
    TapTheFish();
    AwaitTurnEnd();
    EXPECT_EQ(Hearts(), 0);
    EXPECT_EQ(Bolts(), 1) << "only the rival's catch counts";
}

TEST_F(FishGameTest, FiveCatchesWinAHundredHearts) {
    Play(kFishSlot);
    for (int catches = 0; catches < 5; ++catches) {
        AwaitYellowFish();
        TapTheFish();
        AwaitTurnEnd();
    }
    EXPECT_EQ(Hearts(), 5);
    EXPECT_EQ(Bolts(), 0);
    AwaitResult();
    ASSERT_TRUE(WinShown());
    Tap("acceptBtn", 1.0);
    // The sum also shows that the five catches paid nothing by themselves.
    EXPECT_EQ(game().PlayerHeart(), kHearts + 100);
}

TEST_F(FishGameTest, FiveFishLostToTheRivalLose) {
    Play(kFishSlot);
    for (int misses = 0; misses < 5; ++misses) {
        AwaitYellowFish();
        AwaitTurnEnd();
    }
    EXPECT_EQ(Bolts(), 5);
    EXPECT_FALSE(fish().IsOnGame());
    AwaitResult();
    EXPECT_TRUE(LoseShown());
    EXPECT_FALSE(WinShown());
}

}  // namespace
