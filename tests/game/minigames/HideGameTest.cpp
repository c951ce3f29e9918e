/*
 * Plays the basket game by reading the controller's own state: curPos names the basket with the
 * cat, and ids holds, for a basket and a step, the place it moves to. A turn goes from shuffle to
 * guess, and then ids is emptied before the next shuffle fills it. The helpers wait on those
 * changes instead of fixed times, so a test may chain guesses until either counter ends the game.
 * Play must come first, because hide() casts whatever game is current.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/minigames/hide/MiniGame12Controller.h"
#include "game/minigames/hide/MiniGame12Item.h"
#include "game/minigames/hide/UIMiniGame12Controller.h"
#include "CatGameFixture.h"

namespace {

using catnook::MiniGame12Controller;
using catnook::MiniGame12Item;

class HideGameTest : public testing_support::CatGameFixture {
public:
    static constexpr int kSlot = 2;
    static constexpr int kItems = MiniGame12Controller::kItemCount;

    HideGameTest() { cat().game = {{9, 10, 11}, {0, 0, 0}}; }

    MiniGame12Controller& hide() { return *dynamic_cast<MiniGame12Controller*>(current()); }
    MiniGame12Item& item(int k) { return *hide().items[static_cast<size_t>(k)]; }
    int finds() { return hide().ui->hearts.count; }
    int misses() { return hide().ui->bolts.count; }
    bool Tappable(int k) { return item(k).col->Enabled(); }
    bool AllTappable() {
        for (int k = 0; k < kItems; ++k)
            if (!Tappable(k)) return false;
        return true;
    }
    // Filled ids alone do not mean a shuffle is running, as they stay filled while the guess is
    // awaited; one basket that still refuses taps tells the two apart.
    bool Shuffling() { return !hide().ids[0].empty() && !AllTappable(); }

    // The condition is tested before a frame is played, so a state that already holds costs no
    // time, and the scene stays on the very frame where it first held. The default 12 s is 720
    // frames.
    bool Until(const std::function<bool()>& done, double seconds = 12) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            scene.harness().Frames(1);
        }
        return done();
    }
    // The shuffle of this turn is over: every basket may be tapped.
    void ToTheGuess() { ASSERT_TRUE(Until([&] { return AllTappable(); })); }
    void TapItem(int k) { TapAt(item(k).Object().Position() + engine::Vec2{0, 0.7f}); }
    // The neighbour of the cat's basket, wrapping round: when curPos is the last index, the answer
    // is 0.
    int Wrong() { return (hide().curPos + 1) % kItems; }
    // The place nearest to a point.
    int PlaceAt(engine::Vec2 at) {
        // On equal distances the lower index wins, because only a strictly nearer place replaces
        // the best.
        int best = 0;
        for (int b = 1; b < kItems; ++b)
            if ((hide().basePos[static_cast<size_t>(b)]->Position() - at).Length() <
                (hide().basePos[static_cast<size_t>(best)]->Position() - at).Length())
                best = b;
        return best;
    }
    // After a guess: the next turn's shuffle has begun, or the game is over.
    // `each` is looked at every frame on the way.
    void ToTheNextTurn(const std::function<void()>& each = {}) {
        // After the deciding guess no new shuffle comes, and without this test both waits below
        // would run to their time limit.
        auto over = [&] {
            return finds() == MiniGame12Controller::kWinCount || misses() == catnook::UIMiniGame12Controller::kLoseCount;
        };
        // Two waits are needed. Shuffling() alone could match the old turn, whose ids are still
        // filled, as soon as a basket stops taking taps; seeing ids empty first rules that out.
        Until([&] {
            if (each) each();
            return hide().ids[0].empty() || over();
        });
        Until([&] {
            if (each) each();
            return Shuffling() || over();
        });
    }
    void Guess(bool right) {
        ToTheGuess();
        TapItem(right ? hide().curPos : Wrong());
        ToTheNextTurn();
    }
};

TEST_F(HideGameTest, FiveFindsWinEachShuffleAsLongAsTheTableSaysForTheFindsSoFar) {
    Play(kSlot);
    for (int found = 0; found < MiniGame12Controller::kWinCount; ++found) {
        SCOPED_TRACE("after " + std::to_string(found) + " finds");
        ToTheGuess();
        // ids has one entry a step, so its length is the number of moves in this shuffle.
        EXPECT_EQ(hide().ids[0].size(), static_cast<size_t>(hide().hard[static_cast<size_t>(found)].moveCount));
        EXPECT_EQ(hide().playerWinCount, found);
        TapItem(hide().curPos);
        // The next turn flashes in and starts with no countdown.
        bool counted = false;
        ToTheNextTurn([&] { counted = counted || layer().textCountIm->Object().ActiveSelf(); });
        EXPECT_FALSE(counted);
        EXPECT_EQ(finds(), found + 1);
    }
    EXPECT_EQ(misses(), 0);
    AwaitResult();
    ASSERT_TRUE(WinShown());
    Tap("acceptBtn", 1.0);
    EXPECT_EQ(game().PlayerHeart(), kHearts + 100);
}

TEST_F(HideGameTest, AMissLiftsTheRightBasketAndKeepsTheDifficulty) {
    Play(kSlot);
    // One find first moves the difficulty to entry 1 of the table; from entry 0 a miss that
    // lowered it could not be noticed.
    Guess(true);
    ToTheGuess();
    const int cat = hide().curPos;
    const float rest = item(cat).Object().Position().y;
    TapItem(Wrong());
    ASSERT_TRUE(Until([&] { return item(cat).Object().Position().y > rest + 1.0f; }, 3))
        << "the basket with the cat lifts and shows it";
    // Until stops on the frame where the lift passed one unit, so the cat's distance is measured
    // while the basket is up.
    EXPECT_LT((hide().cat->Position() - item(cat).Object().Position()).Length(), 1.5f);
    ToTheNextTurn();
    EXPECT_EQ(finds(), 1);
    EXPECT_EQ(misses(), 1);
    EXPECT_EQ(hide().playerWinCount, 1);
    EXPECT_EQ(hide().ids[0].size(), static_cast<size_t>(hide().hard[1].moveCount)) << "a miss lowers nothing";
}

TEST_F(HideGameTest, FiveMissesLose) {
    Play(kSlot);
    for (int i = 0; i < 5; ++i) Guess(false);
    EXPECT_EQ(misses(), 5);
    EXPECT_EQ(finds(), 0);
    AwaitResult();
    EXPECT_TRUE(LoseShown());
    EXPECT_FALSE(WinShown());
}

TEST_F(HideGameTest, ABasketTakesNoTapUntilItsOwnMovesEnd) {
    Play(kSlot);
    ASSERT_TRUE(Until([&] { return Shuffling(); }));
    scene.harness().Frames(5);
    for (int k = 0; k < kItems; ++k) TapItem(k);
    Advance(0.1);
    EXPECT_EQ(finds() + misses(), 0);
    // Looked at again once the baskets open, so a tap kept back during the shuffle and counted
    // late would show.
    ToTheGuess();
    EXPECT_EQ(finds() + misses(), 0);
}

// The cat's basket can be followed: at the end of every step each place
// holds one basket, the one the step sent there, and the cat is under the
// basket it started under.
TEST_F(HideGameTest, ASeededShuffleKeepsTheCatTraceableStepByStep) {
    // Seeded before Play, so the draws for the first turn already follow the seed.
    engine::Random::Instance().Seed(7);
    Play(kSlot);
    ASSERT_TRUE(Until([&] { return Shuffling(); }));
    const int cat = hide().curPos;
    EXPECT_EQ(hide().cat->Parent(), &item(cat).Object()) << "the cat moves with its basket";
    const catnook::HardData turn = hide().hard[0];
    // A reference to the controller's live table, so it has to be read before a guess empties it.
    const auto& ids = hide().ids;
    for (int step = 0; step < turn.moveCount; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        std::set<int> places;
        // A set drops repeats, so it reaches kItems entries only when no two baskets share a
        // place.
        for (int k = 0; k < kItems; ++k) places.insert(ids.at(k)[static_cast<size_t>(step)]);
        EXPECT_EQ(places.size(), static_cast<size_t>(kItems)) << "one basket a place";
        // The clock starts at the first frame of the shuffle, and one timeMove leads to the end of
        // a step. Comparing the nearest place, not exact positions, tolerates being a frame off.
        Advance(turn.timeMove);
        for (int k = 0; k < kItems; ++k)
            EXPECT_EQ(PlaceAt(item(k).Object().Position()), ids.at(k)[static_cast<size_t>(step)]) << "basket " << k;
        EXPECT_EQ(PlaceAt(hide().cat->Position()), ids.at(cat)[static_cast<size_t>(step)]);
    }
    ToTheGuess();
    EXPECT_EQ((hide().cat->Position() - item(cat).Object().Position()).Length(), 0.0f);
    TapItem(cat);
    ASSERT_TRUE(Until([&] { return finds() == 1; }, 2)) << "the traced basket is the right one";
}

}  // namespace
