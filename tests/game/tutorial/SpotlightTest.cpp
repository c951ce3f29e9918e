#include <gtest/gtest.h>

#include "game/tutorial/Spotlight.h"

namespace catnook {
namespace {

struct SpotlightCase {
    const char* name;
    engine::Vec2 control;
    engine::Vec2 scale;
};

class SpotlightTest : public ::testing::TestWithParam<SpotlightCase> {};

TEST_P(SpotlightTest, FramesTheControl) {
    const SpotlightCase c = GetParam();
    const engine::Vec2 got = SpotlightScale(c.control);
    EXPECT_NEAR(got.x, c.scale.x, 1e-4f);
    EXPECT_NEAR(got.y, c.scale.y, 1e-4f);
}

// m = the larger of w/330 and h/330, plus 0.1; then 0.05 more, and a wide
// control (w/h at least 1.1) gets 0.25 less across its height.
INSTANTIATE_TEST_SUITE_P(
    Controls, SpotlightTest,
    ::testing::Values(SpotlightCase{"Square", {110, 110}, {110.0f / 330 + 0.15f, 110.0f / 330 + 0.15f}},
                      SpotlightCase{"Tall", {80, 165}, {0.65f, 0.65f}},
                      SpotlightCase{"JustUnderWide", {109, 100}, {109.0f / 330 + 0.15f, 109.0f / 330 + 0.15f}},
                      SpotlightCase{"JustWide", {110, 100}, {110.0f / 330 + 0.15f, 110.0f / 330 - 0.1f}},
                      SpotlightCase{"WideButton", {330, 80}, {1.15f, 0.9f}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace catnook
