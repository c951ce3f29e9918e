/*
 * Plays a visiting stray's minigame to its end and checks what becomes of the stray and the
 * player's hearts: adoption, a paid win or a loss. The fixture's constructor stores the stray and
 * opens its choice, and each test then starts the game before ending it. Which way a win goes
 * hangs on a random draw, so two tests search for a seed that forces the branch, while the last
 * accepts whichever comes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/common/Config.h"
#include "game/pets/Cat.h"
#include "game/shop/catbox/UIPopupBuyCat.h"
#include "MiniGameFixture.h"

namespace {

using testing_support::MiniGameFixture;

// A stray on the lounge offering a landscape game, its choice open.
class MiniGameWildCatTest : public MiniGameFixture {
public:
    static constexpr int kStrayGame = 8;

    MiniGameWildCatTest() {
        const auto& strays = testing_support::GameSceneHarness::Content().content.wildCatData;
        stray.catIndex = strays.data.front().index;
        stray.timeCount = 900;
        stray.miniGameIndex = kStrayGame;
        // The record goes into the player's data before the event is raised. The member keeps its
        // own copy, so tests can still look the cat up by catIndex after the record is gone.
        game().PlayerWildCatData().data.push_back(stray);
        catnook::CatController::ins->onShowWildCatMiniGame.Invoke(stray);
        Advance(0.3);
    }

    void StartStrayGame() {
        Pick(catnook::UISelectMinigame::kWildCatSlot);
        ToPlay();
    }
    // The game reports its win right after the generator starts from `seed`.
    void WinWithSeed(uint64_t seed) {
        // Seeding comes after the game's own OnWin, so no draw made there can use up the first
        // value. The layer's OnWin must then make the adoption draw before any other, or the seed
        // no longer decides the branch.
        current()->OnWin();
        engine::Random::Instance().Seed(seed);
        layer().OnWin(100);
    }
    // A seed whose first draw asks the stray to move in, or not.
    static std::optional<uint64_t> SeedWhere(bool adopts) {
        // Tries seeds 1 to 999 and gives nullopt if none fits, which is why callers assert the
        // result. The search itself spends a draw, so WinWithSeed has to seed again.
        for (uint64_t seed = 1; seed < 1000; ++seed) {
            engine::Random::Instance().Seed(seed);
            if ((engine::Random::Instance().Value() < catnook::UIMiniGame::kAdoptChance) == adopts) return seed;
        }
        return std::nullopt;
    }

    bool StrayStays() {
        const auto& records = game().PlayerWildCatData().data;
        return std::any_of(records.begin(), records.end(), [this](const auto& r) { return r.catIndex == stray.catIndex; });
    }
    const catnook::PlayerCat* Adopted() { return catnook::Cat::FindCat(stray.catIndex); }
    bool AdoptionShown() { return layer().openWildCat->Object().ActiveSelf(); }

    catnook::PlayerWildCatInfo stray;
};

TEST_F(MiniGameWildCatTest, AWinThatAsksTheStrayInAdoptsItOnOkAndRestoresTheHouseOnce) {
    StartStrayGame();
    const auto seed = SeedWhere(true);
    ASSERT_TRUE(seed);
    WinWithSeed(*seed);
    Advance(1.2);
    ASSERT_TRUE(AdoptionShown());
    EXPECT_FALSE(WinShown()) << "the adoption instead of the win window";
    EXPECT_EQ(layer().openWildCat->catName->GetText(), layer().catInfo.catName);
    Tap("okBtn", 1.0);

    EXPECT_FALSE(StrayStays());
    ASSERT_NE(Adopted(), nullptr);
    EXPECT_EQ(Adopted()->state, catnook::PlayerCatState::Full);
    EXPECT_EQ(Adopted()->game.miniGameIndexs.size(), 3u);
    // The margin of 5 allows for time that passes between the adoption and this check.
    for (int left : Adopted()->game.timeCounts) EXPECT_GT(left, catnook::Config::BaseTimePlayMiniGame - 5);
    EXPECT_EQ(game().PlayerHeart(), kHearts) << "an adoption pays no hearts";
    EXPECT_EQ(restores, 1) << "once, where the unmended frame restored it three times";
    EXPECT_FALSE(AdoptionShown());
    EXPECT_TRUE(InTheHouse());
    EXPECT_TRUE(Landscape());
    EXPECT_FALSE(catnook::UI::ins->isOnShowUI);
}

TEST_F(MiniGameWildCatTest, AWinThatDoesNotAskTheStrayInPaysThirtyToFiftyAndTheStrayLeaves) {
    StartStrayGame();
    const auto seed = SeedWhere(false);
    ASSERT_TRUE(seed);
    WinWithSeed(*seed);
    Advance(1.2);
    ASSERT_TRUE(WinShown());
    EXPECT_FALSE(AdoptionShown());
    // Read while the window is open, because the hearts are compared with it after the tap.
    const int reward = layer().win->r;
    EXPECT_GE(reward, catnook::UIMiniGame::kWildCatRewardMin);
    EXPECT_LE(reward, catnook::UIMiniGame::kWildCatRewardMax);
    EXPECT_EQ(layer().win->rewardText->GetText(), std::to_string(reward));
    // The doubled amount is shown with a space after it: a reward of 40 reads "80 ".
    EXPECT_EQ(layer().win->xRewardTxt->GetText(), std::to_string(2 * reward) + " ");
    Tap("acceptBtn", 1.0);

    EXPECT_EQ(game().PlayerHeart(), kHearts + reward);
    EXPECT_FALSE(StrayStays());
    EXPECT_EQ(Adopted(), nullptr);
    EXPECT_EQ(restores, 1);
    EXPECT_TRUE(InTheHouse());
}

TEST_F(MiniGameWildCatTest, ALossSendsTheStrayAwayOnce) {
    StartStrayGame();
    Lose();
    ASSERT_TRUE(LoseShown());
    // Turning the lose window down must end the visit too, with no hearts gained and no cat
    // adopted.
    Tap("noBtn", 1.0);
    EXPECT_FALSE(StrayStays());
    EXPECT_EQ(Adopted(), nullptr);
    EXPECT_EQ(game().PlayerHeart(), kHearts);
    EXPECT_EQ(restores, 1);
    EXPECT_TRUE(InTheHouse());
}

TEST_F(MiniGameWildCatTest, AWinEndsInExactlyOneOfTheTwoWays) {
    StartStrayGame();
    Win();
    // Two flags that differ mean that exactly one of the windows is open.
    ASSERT_NE(AdoptionShown(), WinShown());
    int reward = 0;
    if (AdoptionShown()) {
        Tap("okBtn", 1.0);
    } else {
        reward = layer().win->r;
        Tap("acceptBtn", 1.0);
    }
    EXPECT_FALSE(StrayStays());
    // A reward left at 0 marks the adoption branch. This works as long as a paid win never gives
    // 0.
    EXPECT_EQ(Adopted() != nullptr, reward == 0);
    EXPECT_EQ(game().PlayerHeart(), kHearts + reward);
    EXPECT_EQ(restores, 1);
}

}  // namespace
