#include <gtest/gtest.h>

#include <string>

#include "CatGameFixture.h"

namespace {

// How the ball, paw and hide-and-seek games set the screen up while they
// run, and that leaving puts the house's screen back.
struct ScreenCase {
    const char* name;
    int slot;
    bool upright;
    bool banner;
};

class GameScreenSetUpTest : public testing_support::CatGameFixture, public ::testing::WithParamInterface<ScreenCase> {
public:
    GameScreenSetUpTest() { cat().game = {{9, 10, 11}, {0, 0, 0}}; }
};

TEST_P(GameScreenSetUpTest, WhileItRunsAndAfterLeaving) {
    Play(GetParam().slot);
    EXPECT_EQ(!Landscape(), GetParam().upright);
    EXPECT_EQ(Shown("adBanner"), GetParam().banner);
    Tap("closeBtn", 1.0);
    EXPECT_TRUE(InTheHouse());
    EXPECT_TRUE(Landscape());
    EXPECT_FALSE(Shown("adBanner"));
    EXPECT_EQ(game().PlayerHeart(), kHearts) << "leaving pays nothing";
}

INSTANTIATE_TEST_SUITE_P(Games, GameScreenSetUpTest,
                         ::testing::Values(ScreenCase{"Bounce", 0, true, true}, ScreenCase{"Paws", 1, false, false},
                                           ScreenCase{"Hide", 2, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
