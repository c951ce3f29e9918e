/*
 * Plays the game of finding spots on a cat: a tap on a spot earns a heart, a tap elsewhere on the
 * cat earns a bolt, and five of either end the game as a win or a loss. Taps land on points in the
 * world and are judged by the colliders there, so the helpers first work out a fitting point for
 * the pose on show. Poses change every three seconds, or after a short shake once their spots are
 * found, so the tests keep their taps close together.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/rig/RigAnimation.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/minigames/spots/MiniGame3Controller.h"
#include "game/minigames/spots/UIMiniGame3Controller.h"
#include "CatGameFixture.h"

namespace {

using catnook::MiniGame3Controller;
using engine::Vec2;

class SpotsGameTest : public testing_support::CatGameFixture {
public:
    static constexpr int kGame = 2;

    MiniGame3Controller& spots() { return *dynamic_cast<MiniGame3Controller*>(current()); }
    catnook::UIMiniGame3Controller& marks() { return *spots().ui; }

    // Taps the first spot of the pose that is still there.
    void TapASpot() {
        // The set is asked for on every call because it changes with the pose. Found spots stay in
        // it but are inactive, so they are passed over.
        for (engine::GameObject* spot : spots().ShownSet().cols) {
            if (!spot->ActiveSelf()) continue;
            TapAt(spot->Position());
            Advance(0.05);
            return;
        }
        // Reached only if no spot of the set was active, as a tap returns from the loop.
        FAIL() << "no spot left in pose " << spots().curIndex;
    }
    // A point on the shown cat with no spot under it.
    std::optional<Vec2> OffTheSpots() {
        // Searches a grid in steps of 0.1 and takes the first point that fits. One point can hit
        // the cat and a spot together, so all colliders there are looked at before deciding.
        for (float y = -2.0f; y < 2.0f; y += 0.1f)
            for (float x = -3.0f; x < 3.0f; x += 0.1f) {
                bool cat = false, spot = false;
                for (engine::Collider* c : world().QueryPoint({x, y})) {
                    cat = cat || c->Tag() == MiniGame3Controller::kCatTag;
                    spot = spot || c->Tag() == MiniGame3Controller::kSpotTag;
                }
                if (cat && !spot) return Vec2{x, y};
            }
        return std::nullopt;
    }
    void TapOffTheSpots() {
        // Searched again for each tap, since a point free of spots in one pose may not be free in
        // the next.
        const auto at = OffTheSpots();
        ASSERT_TRUE(at) << "the cat shows somewhere";
        TapAt(*at);
        Advance(0.05);
    }
    bool PoseShown(int k) { return spots().anims[static_cast<size_t>(k)]->Object().ActiveSelf(); }
};

TEST_F(SpotsGameTest, FiveSpotsWinAcrossThePoses) {
    Play(kGame);
    // These are all the spots of the first pose, so the fourth and fifth have to come from the
    // second.
    for (int i = 0; i < 3; ++i) TapASpot();
    Advance(0.35);  // the shake after the pose's last spot
    EXPECT_EQ(spots().curIndex, 1);
    TapASpot();
    TapAt({5.8f, 2.6f});  // beside the cat: nothing
    Advance(0.05);
    TapASpot();
    EXPECT_EQ(marks().hearts.count, 5);
    EXPECT_EQ(marks().bolts.count, 0);
    // The game is over at the fifth heart, well before the window shows.
    EXPECT_FALSE(spots().IsOnGame());
    Advance(0.3);
    EXPECT_FALSE(WinShown()) << "the win waits 0.4 s, then the window another second";
    AwaitResult();
    ASSERT_TRUE(WinShown());
    Tap("acceptBtn", 1.0);
    EXPECT_EQ(game().PlayerHeart(), kHearts + 100);
}

TEST_F(SpotsGameTest, FiveTapsOnTheCatOffTheSpotsLoseEvenWithFourFound) {
    Play(kGame);
    for (int i = 0; i < 3; ++i) TapASpot();
    Advance(0.35);
    TapASpot();
    // The five misses take only 0.25 seconds, so the pose does not run out between them.
    for (int i = 0; i < 5; ++i) TapOffTheSpots();
    EXPECT_EQ(marks().hearts.count, 4);
    EXPECT_EQ(marks().bolts.count, 5);
    EXPECT_FALSE(spots().IsOnGame());
    AwaitResult();
    EXPECT_TRUE(LoseShown());
    EXPECT_FALSE(WinShown());
}

TEST_F(SpotsGameTest, TappingBesideTheCatDoesNothing) {
    Play(kGame);
    // Neither point has the cat under it, so these taps are not misses and must earn no bolt.
    TapAt({-5.5f, 0.5f});
    TapAt({5.0f, 1.0f});
    Advance(0.1);
    EXPECT_EQ(marks().hearts.count, 0);
    EXPECT_EQ(marks().bolts.count, 0);
    EXPECT_TRUE(spots().IsOnGame());
}

TEST_F(SpotsGameTest, AFoundSpotGoesAndTheCatShakesWhileTheGameRunsOn) {
    Play(kGame);
    // The pointer stays good after the tap because a found spot is switched off, not destroyed.
    engine::GameObject* first = spots().ShownSet().cols.front();
    TapAt(first->Position());
    Advance(0.05);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(marks().hearts.count, 1);
    // The shake plays on the overlay track, which holds a pose only while it runs; 0.4 seconds
    // after the tap it must be empty again.
    EXPECT_NE(spots().anims[0]->TrackPose(engine::RigAnimation::kOverlayTrack), nullptr) << "shaking";
    EXPECT_TRUE(spots().IsOnGame()) << "only the pose's last spot pauses the game";
    Advance(0.35);
    EXPECT_EQ(spots().anims[0]->TrackPose(engine::RigAnimation::kOverlayTrack), nullptr);
}

TEST_F(SpotsGameTest, ThePoseChangesEveryThreeSecondsOrAtOnceWhenItsSpotsAreFound) {
    Play(kGame);
    EXPECT_TRUE(PoseShown(0));
    // The first change: the pose's three seconds began with the game.
    for (int frame = 0; frame < 240 && !PoseShown(1); ++frame) Advance(1.0 / 60);
    ASSERT_TRUE(PoseShown(1));
    EXPECT_FALSE(PoseShown(0));
    // The loop above stopped on the very frame of the change, so the pose's time is measured from
    // here: still up at 2.9 seconds, gone at 3.1.
    Advance(2.9);
    EXPECT_TRUE(PoseShown(1));
    Advance(0.2);
    EXPECT_TRUE(PoseShown(2)) << "three seconds a pose";
    // Stands at 3 while none of the pose's spots has been found; the taps below use them all up.
    EXPECT_EQ(spots().countInState, 3);
    for (int i = 0; i < 3; ++i) TapASpot();
    EXPECT_FALSE(spots().IsOnGame()) << "held for the shake";
    Advance(0.35);
    EXPECT_TRUE(PoseShown(3)) << "the next pose without waiting for the timer";
    EXPECT_TRUE(spots().IsOnGame());
    // This shows that the timer started afresh. Counted on from the pose before, it would be at
    // about 0.1 + 0.15 + 0.35 + 2.5 = 3.1 seconds by now, and the pose would have changed.
    Advance(2.5);
    EXPECT_TRUE(PoseShown(3)) << "and a whole three seconds for it";
    Advance(0.6);
    EXPECT_TRUE(PoseShown(0)) << "after the fourth pose the first again";
}

TEST_F(SpotsGameTest, EachShowingOfAPoseShowsOneOfItsTwoSetsWhole) {
    Play(kGame);
    // Eight showings take the four poses round twice, so each pose gets two chances to pick a set.
    for (int showing = 0; showing < 8; ++showing) {
        const int k = spots().curIndex;
        const auto& shown = spots().ShownSet();
        const auto& one = spots().state1[static_cast<size_t>(k)];
        const auto& two = spots().state2[static_cast<size_t>(k)];
        // Compares addresses, not contents: ShownSet has to return a reference to one of the
        // controller's own sets.
        ASSERT_TRUE(&shown == &one || &shown == &two);
        const auto& other = &shown == &one ? two : one;
        for (engine::GameObject* spot : shown.cols) EXPECT_TRUE(spot->ActiveSelf());
        for (engine::GameObject* spot : other.cols) EXPECT_FALSE(spot->ActiveSelf());
        // One pose's full time, so the next pass meets the next pose.
        Advance(3.0);
    }
}

// A spot off the cat could never be found: a tap there finds no cat.
TEST_F(SpotsGameTest, EverySpotOfEveryPoseLiesOnTheCat) {
    Play(kGame);
    for (size_t k = 0; k < spots().anims.size(); ++k) {
        // Only pose k stays active, so the body of another pose cannot answer for it in the query
        // below.
        for (size_t j = 0; j < spots().anims.size(); ++j) spots().anims[j]->Object().SetActive(j == k);
        for (const auto* set : {&spots().state1[k], &spots().state2[k]}) {
            for (engine::GameObject* spot : set->cols) {
                // Both sets are tried whichever one the game chose, so a badly placed spot cannot
                // slip by through chance.
                spot->SetActive(true);
                bool onCat = false;
                for (engine::Collider* c : world().QueryPoint(spot->Position()))
                    onCat = onCat || c->Tag() == MiniGame3Controller::kCatTag;
                EXPECT_TRUE(onCat) << "pose " << k << ", spot at " << spot->LocalPosition().x << ", "
                                   << spot->LocalPosition().y;
            }
        }
    }
}

}  // namespace
