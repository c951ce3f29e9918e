/*
 * Drags across the covered pictures and checks that the share of pixels cleared decides the game.
 * The controller keeps the cleared count in curPoint and the goal in totalPoint, and compares them
 * only when the time is up, with 98 % enough to win. A test therefore rubs first, then runs the
 * clock out, then looks for a window or the logged result. The clock's text and its stop behind
 * the help page are checked as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/minigames/MiniGameTimeLine.h"
#include "game/minigames/rub/EraseSprite.h"
#include "game/minigames/rub/MiniGame2Controller.h"
#include "game/minigames/rub/UIMiniGame2Controller.h"
#include "CatGameFixture.h"
#include "support/LogLines.h"

namespace {

using engine::Vec2;

class RubGameTest : public testing_support::CatGameFixture {
public:
    static constexpr int kGame = 1;

    // Valid only while this game is open, so Play comes first.
    catnook::MiniGame2Controller& rub() { return *dynamic_cast<catnook::MiniGame2Controller*>(current()); }

    // Strokes across a picture, row by row, a little beyond its edges.
    void RubClean(int picture) {
        engine::GameObject& cover = Object("picture" + std::to_string(picture));
        // The x scale serves both axes, which holds for pictures scaled evenly.
        const Vec2 half = cover.GetComponent<engine::SpriteRenderer>()->Size() * cover.LocalScale().x * 0.5f;
        const Vec2 c = cover.Position();
        // Rows lie 0.3 apart, starting 0.1 below the picture. The last falls within 0.15 of the
        // top edge, so a rub that reaches 0.15 to each side leaves no strip between or above them.
        for (float y = c.y - half.y - 0.1f; y <= c.y + half.y + 0.15f; y += 0.3f)
            Drag({c.x - half.x - 0.15f, y}, {c.x + half.x + 0.15f, y}, 0.15);
    }
    // Waits for the end of the 20 s and the window after it.
    void TimeRunsOut() {
        // Takes whatever is left on the clock, so it works at any point of a game; the extra 0.1
        // carries it past the end.
        Advance(rub().timeOnGameCount + 0.1);
        AwaitResult();
    }

    testing_support::LogLines log;
};

TEST_F(RubGameTest, EveryPictureRubbedCleanWinsOnlyWhenTheTimeIsUp) {
    Play(kGame);
    const int total = rub().totalPoint;
    ASSERT_GT(total, 0);
    for (int k = 0; k < 4; ++k) RubClean(k);
    EXPECT_GE(rub().curPoint, 0.98 * total) << rub().curPoint << " of " << total;
    EXPECT_TRUE(rub().IsOnGame()) << "the result waits for the end of the time";
    EXPECT_GT(rub().timeOnGameCount, 0);
    Advance(1.0);
    EXPECT_FALSE(WinShown());
    TimeRunsOut();
    ASSERT_TRUE(WinShown());
    EXPECT_TRUE(log.HasInfo(catnook::MiniGame2Controller::ResultLine(true, rub().curPoint, total)));
    Tap("acceptBtn", 1.0);
    EXPECT_EQ(game().PlayerHeart(), kHearts + 100);
}

TEST_F(RubGameTest, APictureLeftDirtyLoses) {
    Play(kGame);
    // Only two of the four pictures are rubbed, which leaves the share far below the goal.
    RubClean(0);
    RubClean(1);
    TimeRunsOut();
    EXPECT_FALSE(WinShown());
    ASSERT_TRUE(LoseShown());
    // Spelled out instead of built with ResultLine, so a change to the format of the line is
    // noticed here.
    EXPECT_TRUE(log.HasInfo("Lose  " + std::to_string(rub().curPoint) + "   " + std::to_string(rub().totalPoint)));
}

TEST_F(RubGameTest, ARubCountsExactlyThePixelsItClears) {
    Play(kGame);
    auto& cover = *Object("picture0").GetComponent<catnook::EraseSprite>();
    int visibleBefore = 0;
    // Starting at 3 and stepping by 4 reads the alpha byte of each RGBA pixel; a pixel counts as
    // visible until its alpha is 0.
    for (size_t i = 3; i < cover.Texture().rgba.size(); i += 4) visibleBefore += cover.Texture().rgba[i] != 0;
    const Vec2 c = cover.Object().Position();
    Drag(c - Vec2{0.5f, 0}, c + Vec2{0.5f, 0}, 0.2);
    int visibleAfter = 0;
    for (size_t i = 3; i < cover.Texture().rgba.size(); i += 4) visibleAfter += cover.Texture().rgba[i] != 0;
    EXPECT_GT(rub().curPoint, 0);
    // If 1000 pixels were visible and 940 still are, the score must be 60. Going over cleared
    // pixels again must not count.
    EXPECT_EQ(rub().curPoint, visibleBefore - visibleAfter);
    // Off the pictures nothing is rubbed.
    const int before = rub().curPoint;
    Drag({-5.5f, 2.5f}, {-4.5f, 2.5f}, 0.2);
    EXPECT_EQ(rub().curPoint, before);
}

// The share cleared when the time is up, against the 98 % to reach.
struct Share {
    const char* name;
    double share;
    bool wins;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const Share& s, std::ostream* os) { *os << s.name; }

class RubShareTest : public RubGameTest, public ::testing::WithParamInterface<Share> {};

TEST_P(RubShareTest, NinetyEightPercentWinsAndLessLoses) {
    const Share& s = GetParam();
    Play(kGame);
    Drag({-2.5f, 1.3f}, {-1.0f, 1.3f}, 0.2);  // a real rub first; the rest is counted as done
    // Rounding up keeps the 98 % case from falling short: of 10001 pixels it needs 9800.98, so
    // 9801. The case just below relies on a large total, such as 97990 against the 98000 needed of
    // 100000.
    rub().curPoint = static_cast<int>(std::ceil(s.share * rub().totalPoint));
    TimeRunsOut();
    EXPECT_EQ(WinShown(), s.wins);
    EXPECT_EQ(LoseShown(), !s.wins);
    EXPECT_TRUE(log.HasInfo(catnook::MiniGame2Controller::ResultLine(s.wins, rub().curPoint, rub().totalPoint)));
}

INSTANTIATE_TEST_SUITE_P(Shares, RubShareTest,
                         ::testing::Values(Share{"NinetySeven", 0.97, false}, Share{"JustShortOfNinetyEight", 0.9799, false},
                                           Share{"NinetyEight", 0.98, true}, Share{"All", 1.0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RubGameTimeText, WholeSecondsAndHundredthsWithoutLeadingZeros) {
    using catnook::TimeLineText;
    // The part after the colon is a plain count of hundredths, so 5.07 reads "5:7" while 5.70
    // would read "5:70". A time below zero shows as zero, since the last frame can overshoot the
    // end.
    EXPECT_EQ(TimeLineText(20), "20:0");
    EXPECT_EQ(TimeLineText(12.5f), "12:50");
    EXPECT_EQ(TimeLineText(0.25f), "0:25");
    EXPECT_EQ(TimeLineText(5.07f), "5:7");
    EXPECT_EQ(TimeLineText(0), "0:0");
    EXPECT_EQ(TimeLineText(-0.01f), "0:0");
}

TEST_F(RubGameTest, TheHelpPageStopsTheClock) {
    Play(kGame);
    Tap("Tutorial", 0.5);  // the page has popped open
    // Taken once the page is open, so time that ran while it popped up is not counted against the
    // stop.
    const float left = rub().timeOnGameCount;
    Advance(5);
    EXPECT_NEAR(rub().timeOnGameCount, left, 0.1f);
    Tap("tutCloseBtn", 0.3);
    Advance(1);
    // Asks for a little less than the whole second, which leaves the page a moment to close.
    EXPECT_LT(rub().timeOnGameCount, left - 0.8f);
}

}  // namespace
