#include "game/pets/BubblePlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Bounds.h"

namespace catnook {
namespace {

// A 1280 x 720 screen at 100 pixels a unit.
constexpr engine::Rect kScreen{-6.4f, -3.6f, 12.8f, 7.2f};
constexpr engine::Vec2 kBubbleSize{0.8f, 0.9f};

// A sitting cat with its feet at `feet`, and its bubble floating over its head.
BubbleRequest CatAt(engine::Vec2 feet) {
    const engine::Rect owner{feet.x - 0.5f, feet.y, 1.0f, 1.1f};
    const engine::Vec2 centre{feet.x, feet.y + 1.6f};
    return {{centre.x - kBubbleSize.x / 2, centre.y - kBubbleSize.y / 2, kBubbleSize.x, kBubbleSize.y}, owner};
}

engine::Rect Moved(const engine::Rect& r, engine::Vec2 by) { return {r.x + by.x, r.y + by.y, r.w, r.h}; }

bool Meet(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect overlap = engine::Intersection(a, b);
    return overlap.w * overlap.h > 1e-4f;
}

bool Inside(const engine::Rect& r, const engine::Rect& in) {
    constexpr float e = 1e-4f;
    return r.x >= in.x - e && r.y >= in.y - e && r.x + r.w <= in.x + in.w + e && r.y + r.h <= in.y + in.h + e;
}

struct Case {
    const char* name;
    std::vector<BubbleRequest> requests;
    std::vector<engine::Rect> hud;
    // Which bubbles keep their place over the head.
    std::vector<bool> stays;
    // Whether the display's regions are kept clear.
    bool clearOfHud = true;
};

class BubblePlacementTest : public ::testing::TestWithParam<Case> {};

TEST_P(BubblePlacementTest, BubblesKeepClearOfTheirOwnersAndEachOtherOnScreen) {
    const Case& c = GetParam();
    const std::vector<engine::Vec2> moves = PlaceBubbles(c.requests, kScreen, c.hud);
    ASSERT_EQ(moves.size(), c.requests.size());
    std::vector<engine::Rect> placed;
    for (size_t i = 0; i < moves.size(); ++i) placed.push_back(Moved(c.requests[i].bubble, moves[i]));
    for (size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE("bubble " + std::to_string(i));
        EXPECT_TRUE(Inside(placed[i], kScreen)) << "off screen";
        EXPECT_FALSE(Meet(placed[i], c.requests[i].owner)) << "on its own owner";
        for (size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(Meet(placed[i], placed[j])) << "on bubble " << j;
        if (c.clearOfHud)
            for (const engine::Rect& region : c.hud) EXPECT_FALSE(Meet(placed[i], region)) << "under the display";
        EXPECT_EQ(moves[i].x == 0 && moves[i].y == 0, c.stays[i]);
    }
}

// The menu button's corner, the heart counter's.
constexpr engine::Rect kMenu{5.4f, 2.6f, 0.8f, 0.8f};
constexpr engine::Rect kCounter{-6.2f, 2.72f, 2.3f, 0.68f};

INSTANTIATE_TEST_SUITE_P(
    Screens, BubblePlacementTest,
    ::testing::Values(
        Case{"ALoneCatKeepsItsBubbleOverItsHead", {CatAt({0, -1})}, {kMenu, kCounter}, {true}},
        // The top of a tall bookshelf: the screen's edge would push the bubble onto the cat.
        Case{"ACatUnderTheTopOfTheScreen", {CatAt({-3.5f, 2.0f})}, {}, {false}},
        Case{"ACatInTheTopLeftCorner", {CatAt({-6.0f, 2.4f})}, {}, {false}},
        Case{"ACatHalfPastTheRightEdge", {CatAt({6.5f, -1})}, {}, {false}},
        Case{"TwoNeighboursOnASofa", {CatAt({0, -1}), CatAt({0.6f, -1})}, {}, {true, false}},
        Case{"ThreeStraysOnALoveseat", {CatAt({-0.6f, -1}), CatAt({0, -1}), CatAt({0.6f, -1})}, {}, {true, false, false}},
        // A cat on the shelf above another: the lower bubble would sit in the upper cat's lap.
        Case{"OneAboveTheOther", {CatAt({0, 1.0f}), CatAt({0.2f, -0.9f})}, {}, {true, false}},
        Case{"ACatUnderTheMenuButton", {CatAt({5.6f, 0.6f})}, {kMenu, kCounter}, {false}},
        Case{"ACatUnderTheHeartCounterByTheEdge", {CatAt({-5.8f, 0.7f})}, {kMenu, kCounter}, {false}},
        // Every place off the cat is under the display: the display then gives way.
        Case{"TheDisplayGivesWayWhenNothingElseFits",
             {CatAt({0, 2.45f})},
             {{-6.4f, 2.5f, 12.8f, 1.1f}, {-6.4f, 1.2f, 5.9f, 1.4f}, {0.5f, 1.2f, 5.9f, 1.4f}},
             {false},
             false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BubblePlacement, WhenNothingIsClearTheBubbleCoversAsLittleAsItCan) {
    // A cat as tall as the screen: every place touches it.
    const BubbleRequest giant{{-0.4f, 3.0f, 0.8f, 0.9f}, {-6.4f, -3.6f, 12.8f, 7.0f}};
    const std::vector<engine::Vec2> moves = PlaceBubbles({giant}, kScreen, {});
    ASSERT_EQ(moves.size(), 1u);
    const engine::Rect placed = Moved(giant.bubble, moves[0]);
    EXPECT_TRUE(Inside(placed, kScreen));
    // Only the strip above the giant is free: the bubble keeps to the top.
    EXPECT_NEAR(placed.y + placed.h, kScreen.y + kScreen.h, 1e-4f);
}

}  // namespace
}  // namespace catnook
