#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rig/RigAnimation.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/leap/MiniGame6Controller.h"
#include "game/minigames/leap/UIMiniGame6Controller.h"
#include "CatGameFixture.h"

namespace {

using catnook::MiniGame6Controller;

// The first cat offers the leap game in its third slot.
class LeapGameTest : public testing_support::CatGameFixture {
public:
    // Where the leap pose tells its "jump".
    static constexpr float kLeapMoment = 0.45f;
    // A spot of the background, away from the cat and the buttons.
    static constexpr engine::Vec2 kSomewhere{4.5f, 0.5f};

    LeapGameTest() { cat().game = {{3, 4, 5}, {0, 0, 0}}; }

    void Start() { Play(2); }
    MiniGame6Controller& leap() { return *dynamic_cast<MiniGame6Controller*>(current()); }
    catnook::UIMiniGame6Controller& hud() { return *leap().ui; }
    int Good() { return hud().hearts.count; }
    int LivesShown() {
        int shown = 0;
        for (engine::GameObject* life : leap().l) shown += life->ActiveSelf() ? 1 : 0;
        return shown;
    }
    bool Leaping() {
        const engine::RigPose* pose = leap().model->CurrentPose();
        return pose && pose->name == leap().jump;
    }
    // Seconds until the cat's "jump": during the warning and during the leap.
    float ToLeap() {
        if (Leaping()) return kLeapMoment - leap().model->PoseTime();
        if (leap().isOnWaitUOa) return leap().timeWaitUOaCount + kLeapMoment;
        return 1e9f;
    }
    // Plays frame by frame until the next "jump" is at most `seconds` away.
    void Until(float seconds) {
        for (int frame = 0; frame < 10 * 60 && ToLeap() > seconds; ++frame) Advance(1.0 / 60);
        ASSERT_LE(ToLeap(), seconds) << "no leap came";
    }
    // One leap with taps at these times before it; back to idle after.
    void Leap(const std::vector<float>& tapsBefore) {
        for (float before : tapsBefore) {
            Until(before);
            TapAt(kSomewhere);
        }
        Until(-0.05f);
        for (int frame = 0; frame < 10 * 60 && Leaping(); ++frame) Advance(1.0 / 60);
    }
};

struct LeapCase {
    const char* name;
    std::vector<float> tapsBefore;  // seconds before the "jump"
    bool good;
};

class LeapCasesTest : public LeapGameTest, public ::testing::WithParamInterface<LeapCase> {};

TEST_P(LeapCasesTest, TheBarAtTheMomentOfTheLeap) {
    Start();
    Leap(GetParam().tapsBefore);
    EXPECT_EQ(Good(), GetParam().good ? 1 : 0);
    EXPECT_EQ(LivesShown(), GetParam().good ? 3 : 2);
    EXPECT_EQ(leap().loseCount, GetParam().good ? 0 : 1);
    EXPECT_TRUE(leap().IsOnGame());
}

INSTANTIATE_TEST_SUITE_P(
    Timings, LeapCasesTest,
    ::testing::Values(LeapCase{"BarUpJustBefore", {0.1f}, true},
                      LeapCase{"BarUpTooEarly", {0.5f}, false},
                      LeapCase{"BarDown", {}, false},
                      // 0.6 s after a tap the bar is down and a tap is taken again.
                      LeapCase{"SecondTapAfterTheLockout", {0.75f, 0.1f}, true},
                      // Still coming back down: the second tap is ignored.
                      LeapCase{"TapDuringTheLockout", {0.65f, 0.15f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeapGameTest, ATapRaisesTheBarForAMomentAndLocksTapsOut) {
    Start();
    TapAt(kSomewhere);
    EXPECT_FALSE(leap().isOnLineDown);
    EXPECT_FALSE(leap().isCanMove);
    Advance(0.2);
    EXPECT_NEAR(leap().line->LocalPosition().y, MiniGame6Controller::kLineUpY, 0.05f);
    Advance(0.2);
    EXPECT_TRUE(leap().isOnLineDown) << "up for 0.4 s";
    EXPECT_FALSE(leap().isCanMove);
    Advance(0.25);
    EXPECT_TRUE(leap().isCanMove) << "taken again after 0.6 s";
    EXPECT_NEAR(leap().line->LocalPosition().y, MiniGame6Controller::kLineDownY, 0.01f);
}

TEST_F(LeapGameTest, TheSignComesAfterARandomWaitAndTheLeapAfterTheSign) {
    Start();
    std::vector<double> waits;
    for (int leaps = 0; leaps < 4; ++leaps) {
        double waited = 0;
        while (!leap().notiObj->ActiveSelf() && waited < 5) {
            Advance(1.0 / 60);
            waited += 1.0 / 60;
        }
        ASSERT_TRUE(leap().notiObj->ActiveSelf());
        waits.push_back(waited);
        Until(kLeapMoment);
        EXPECT_FALSE(leap().notiObj->ActiveSelf()) << "the sign goes when the cat leaps";
        Leap({0.1f});
    }
    // Each wait starts with the game or when the last leap ended.
    for (double w : waits) {
        EXPECT_GE(w, leap().minT - 0.05);
        EXPECT_LE(w, leap().maxT + 0.05);
    }
}

TEST_F(LeapGameTest, FiveGoodLeapsWinAHundredHearts) {
    Start();
    for (int k = 0; k < 5; ++k) Leap({0.1f});
    EXPECT_EQ(Good(), 5);
    AwaitResult();
    ASSERT_TRUE(WinShown());
    Tap("acceptBtn", 1.0);
    EXPECT_EQ(game().PlayerHeart(), kHearts + 100);
}

TEST_F(LeapGameTest, ThreeLivesLostLoseEvenWithFourGoodLeaps) {
    Start();
    for (int k = 0; k < 4; ++k) Leap({0.1f});
    for (int k = 0; k < 3; ++k) Leap({});
    EXPECT_EQ(Good(), 4);
    EXPECT_EQ(LivesShown(), 0);
    EXPECT_FALSE(leap().IsOnGame());
    AwaitResult();
    EXPECT_TRUE(LoseShown());
    EXPECT_FALSE(WinShown());
    // A retry starts over with three lives and no hearts.
    Tap("retryBtn", 3.2);  // the house's full-screen ad runs 3 s
    Advance(1.0);          // the flash
    ToPlay();
    EXPECT_EQ(LivesShown(), 3);
    EXPECT_EQ(Good(), 0);
}

}  // namespace
