/*
 * Drives the window that offers a cat's games, from opening it to the game layer that a picked
 * card leads to. The fixture supplies a cat with games 7, 6 and 2 on cooldowns 0, -30 and 5000, so
 * slots 0 and 1 are ready and slot 2 rests. Tests change the cat first, open the window, then
 * advance the harness clock, because cards refresh and help, flash and countdown run over time.
 * Later tests follow the pick into the first-play help, the portrait frame and the payout.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameHelper.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/UIPopupTutorial.h"
#include "game/pets/Cat.h"
#include "MiniGameFixture.h"

namespace {

using testing_support::MiniGameFixture;

class MiniGameChoiceTest : public MiniGameFixture {
public:
    const catnook::MiniGameData& data() { return testing_support::GameSceneHarness::Content().content.miniGameData; }
    std::string CatName() { return testing_support::GameSceneHarness::Content().content.catData.GetInfo(cat().catIndex).catName; }
    // A slot runs from 0 to 2; a negative one would turn into a huge index through the cast.
    std::string TimeText(int slot) { return choice().timeTexts[static_cast<size_t>(slot)]->GetText(); }
    bool Covered(int slot) { return choice().hiddens[static_cast<size_t>(slot)]->ActiveSelf(); }
};

TEST_F(MiniGameChoiceTest, ATapOnTheCatOffersItsThreeGamesWithTheRestingOnesCoveredAndTicking) {
    catnook::Cat* figure = testing_support::Systems(game()).catController->FindFigure(cat().catIndex);
    ASSERT_NE(figure, nullptr);
    // Goes through the figure in the scene, while OpenChoice() raises the event directly, so the
    // path from tap to window is tested here.
    testing_support::TapOn(scene, figure->Object());
    Advance(0.3);
    ASSERT_TRUE(choice().Object().ActiveInHierarchy());
    EXPECT_EQ(choice().catName->GetText(), CatName());
    EXPECT_FALSE(choice().obj->Object().ActiveSelf());
    // Same order as the game list the fixture gives the cat, so the slot number indexes both.
    const int games[] = {kLandscapeGame, kUprightGame, kRestingGame};
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_TRUE(choice().cards[static_cast<size_t>(slot)]->ActiveSelf());
        EXPECT_EQ(choice().gameNames[static_cast<size_t>(slot)]->GetText(), data().Get(games[slot]).miniGameName);
        EXPECT_EQ(choice().ims[static_cast<size_t>(slot)]->Sprite(), world().Sprites().Find(data().Get(games[slot]).icon));
    }
    EXPECT_FALSE(Covered(0));
    EXPECT_FALSE(Covered(1)) << "a cooldown below zero is ready";
    EXPECT_TRUE(Interactable("playBtn0"));
    EXPECT_TRUE(Interactable("playBtn1"));
    ASSERT_TRUE(Covered(2));
    EXPECT_FALSE(Interactable("playBtn2"));
    // The card refreshes once a second, so it may show the record's count of
    // up to a second ago.
    const auto expectShows = [&](int left, const char* why) {
        const std::string text = TimeText(2);
        EXPECT_TRUE(text == catnook::GameHelper::ConvertIntegerToDateTimeFormat(left) ||
                    text == catnook::GameHelper::ConvertIntegerToDateTimeFormat(left + 1))
            << why << ": " << text << " for " << left << " s left";
    };
    // Read after the window has opened, since the house's tick lowers this count while time
    // advances.
    const int left = cat().game.timeCounts[2];
    expectShows(left, "shown");
    // A count just under 5000 s is about 01:23:20, so all three fields are in use.
    EXPECT_EQ(TimeText(2).size(), 8u) << "HH:MM:SS";
    Advance(2.0);
    ASSERT_EQ(cat().game.timeCounts[2], left - 2);
    expectShows(left - 2, "the card ticks");
}

TEST_F(MiniGameChoiceTest, ACardWhoseCooldownRunsOutWhileShownBecomesPlayable) {
    // Must be set before the window opens. Opening takes 0.3 s and Advance adds 2.5 s, which is
    // enough for two ticks and for the card's own refresh to notice the zero.
    cat().game.timeCounts[2] = 2;
    OpenChoice();
    EXPECT_EQ(TimeText(2), "00:00:02");
    EXPECT_FALSE(Interactable("playBtn2"));
    Advance(2.5);
    EXPECT_FALSE(Covered(2));
    ASSERT_TRUE(Interactable("playBtn2"));
    Pick(2);
    EXPECT_EQ(layer().curGameIndex, kRestingGame);
    EXPECT_EQ(current(), catnook::MiniGame::ins->controllers[kRestingGame]);
    EXPECT_TRUE(current()->Object().ActiveSelf());
}

TEST_F(MiniGameChoiceTest, ASulkingCatSaysSoAndOffersNothing) {
    // Slots 0 and 1 have no cooldown left, so only the sulking can keep their buttons off.
    cat().isKhoO = true;
    OpenChoice();
    ASSERT_TRUE(choice().obj->Object().ActiveSelf());
    EXPECT_EQ(choice().obj->GetText(), CatName() + " doesn't want to play game now!");
    for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(Interactable("playBtn" + std::to_string(slot))) << slot;
    // Longer than the one-second refresh, which could otherwise switch the ready cards back on.
    Advance(1.5);
    EXPECT_FALSE(Interactable("playBtn0")) << "the refresh keeps them off";
    Tap("playBtn0", 1.2);
    EXPECT_TRUE(catnook::UI::ins->Object().ActiveSelf()) << "no game starts";
    // No controller has been set up yet, so current() is null. InTheHouse() dereferences it and
    // can't be used here.
    EXPECT_EQ(current(), nullptr);
}

TEST_F(MiniGameChoiceTest, AStrayOffersItsOneGameInTheMiddle) {
    const auto& strays = testing_support::GameSceneHarness::Content().content.wildCatData;
    ASSERT_FALSE(strays.data.empty());
    catnook::PlayerWildCatInfo stray;
    stray.catIndex = strays.data.front().index;
    stray.timeCount = 900;
    // Game 5 is not among the house cat's 7, 6 and 2, so the name and index checked below can only
    // come from the stray.
    stray.miniGameIndex = 5;
    game().PlayerWildCatData().data.push_back(stray);
    // Opens the house cat's choice first, so that the stray's has three shown cards and a running
    // refresh to replace.
    OpenChoice();
    catnook::CatController::ins->onShowWildCatMiniGame.Invoke(stray);
    Advance(0.3);
    EXPECT_EQ(choice().catName->GetText(), strays.GetInfo(stray.catIndex).catName);
    EXPECT_FALSE(choice().obj->Object().ActiveSelf());
    EXPECT_FALSE(choice().cards[0]->ActiveSelf());
    EXPECT_TRUE(choice().cards[1]->ActiveSelf());
    EXPECT_FALSE(choice().cards[2]->ActiveSelf());
    EXPECT_EQ(choice().gameNames[1]->GetText(), data().Get(5).miniGameName);
    EXPECT_FALSE(Covered(1)) << "no cooldown for strays";
    ASSERT_TRUE(Interactable("playBtn1"));
    Advance(2.0);
    EXPECT_FALSE(choice().cards[0]->ActiveSelf()) << "nothing refreshes the house cat's cards back";
    Pick(1);
    EXPECT_EQ(layer().curGameIndex, 5);
    // The layer has to remember whose game this is: the flag marks the stray's reward and catInfo
    // carries its index.
    EXPECT_TRUE(layer().isRewardWildCat);
    EXPECT_EQ(layer().catInfo.index, stray.catIndex);
}

TEST_F(MiniGameChoiceTest, TheHelpOpensOnlyTheFirstTimeAGameIsPlayedOnThisDevice) {
    // The key is built from the game index, not the slot: slot 0 holds game 7, which gives
    // MiniGame7.
    const std::string key = "MiniGame" + std::to_string(kLandscapeGame);
    EXPECT_FALSE(scene.storage().HasKey(key));
    OpenChoice();
    Pick(0);
    ASSERT_TRUE(HelpShown());
    // These are harness seconds, which pass even at time scale 0. Two of them would bring up a
    // digit if the countdown ignored the help.
    Advance(2.0);
    EXPECT_EQ(world().Time().TimeScale(), 0.0f) << "the game's time stands still under the help";
    EXPECT_FALSE(layer().textCountIm->Object().ActiveSelf()) << "no countdown before the help closes";
    EXPECT_FALSE(current()->IsOnGame());
    Tap("tutCloseBtn", 0.3);
    EXPECT_EQ(world().Time().TimeScale(), 1.0f);
    EXPECT_EQ(scene.storage().GetInt(key), 1);
    EXPECT_TRUE(layer().textCountIm->Object().ActiveSelf());
    // With the 0.3 s above this makes 3.4 s, past the 0.2 s the page takes to fold and the three
    // one-second digits.
    Advance(3.1);
    EXPECT_TRUE(current()->IsOnGame());
    Tap("closeBtn", 1.0);

    OpenChoice();
    Pick(0);
    EXPECT_FALSE(HelpShown()) << "seen once, never again";
    EXPECT_TRUE(layer().textCountIm->Object().ActiveSelf());
    Tap("closeBtn", 1.0);
    // Another game has its own first time.
    OpenChoice();
    Pick(1);
    EXPECT_TRUE(HelpShown());
}

TEST_F(MiniGameChoiceTest, TheHelpButtonPausesARunningGameUntilItCloses) {
    OpenChoice();
    Pick(0);
    // Closes the first-play help too, so the help seen next can only come from the button.
    ToPlay();
    Tap("Tutorial", 0.5);
    ASSERT_TRUE(HelpShown());
    EXPECT_EQ(world().Time().TimeScale(), 0.0f);
    EXPECT_FALSE(engine::SceneInspector(world()).IsTapReachable(*scene.harness().Find("Tutorial")))
        << "covered by the help";
    Tap("tutCloseBtn", 0.3);
    EXPECT_EQ(world().Time().TimeScale(), 1.0f);
    EXPECT_TRUE(current()->IsOnGame()) << "the game goes on";
    EXPECT_FALSE(layer().textCountIm->Object().ActiveSelf()) << "no second countdown";
}

TEST_F(MiniGameChoiceTest, AnUprightGameFillsAPortraitFrameOfTheWindowsHeight) {
    OpenChoice();
    Pick(1);
    // A 9:16 frame at the window's height of 720 is 720 * 9 / 16 = 405 wide. Centred in 1280 it
    // starts at (1280 - 405) / 2 = 437.5, cut to 437.
    EXPECT_EQ(scene.harness().GetApp().ScreenFrame(), (engine::PixelRect{437, 0, 405, 720}));
    EXPECT_EQ(world().Camera().HalfHeight(), catnook::UIMiniGame::kPortraitHalfHeight);
    EXPECT_EQ(world().Canvas().ReferenceSize().y, 1280.0f);
    // Taps by name land in the frame.
    ToPlay();
    Win();
    EXPECT_TRUE(WinShown());
}

TEST_F(MiniGameChoiceTest, ACatThatWalksAwayDuringItsGameLosesNothingElse) {
    OpenChoice();
    Pick(0);
    ToPlay();
    // From here on cat() must not be called, as it takes the front of this now empty list. Win()
    // stays usable because it looks the reward up by game index.
    game().PlayerUnlockCat().clear();
    Win();
    Tap("acceptBtn", 1.0);
    // The hearts belong to the player, not the cat: 500 + 100 = 600 even with no cat left to take
    // a cooldown.
    EXPECT_EQ(game().PlayerHeart(), kHearts + 100);
    EXPECT_TRUE(InTheHouse());
    EXPECT_EQ(restores, 1);
}

}  // namespace
