/*
 * Plays the help dialogs in a furnished house and checks when they open, what they say and how
 * they close. The area cases enter an area, let the delay run out, then read or skip the lines and
 * look at the flag that marks the help as seen. The other tests cover the lunch box help, a dialog
 * built on its own one-line data, the refusal of a second dialog while one is open, and dialog
 * types out of range. Scene time moves only through the harness, so the order of advances and taps
 * matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/scene/GameContent.h"
#include "game/tutorial/DialogData.h"
#include "game/tutorial/TutorialDialogs.h"
#include "game/tutorial/UIDialogTutorial.h"
#include "game/ui/UI.h"
#include "support/GameSceneHarness.h"
#include "game/scene/GameSceneTestSupport.h"

namespace catnook {
namespace {

const GameContent& Content() { return testing_support::GameSceneHarness::Content().content; }

// One area's help and how it is left. The flag is a pointer to member, so the one test body can
// read a different field of TutorialCheck for each area.
struct AreaHelpCase {
    const char* name;
    AreaType area;
    DialogType type;
    bool TutorialCheck::*flag;
    bool skip;  // skipped at once, or read to the end
};

class AreaHelpTest : public ::testing::TestWithParam<AreaHelpCase> {
protected:
    engine::GameObject* Dialog() { return scene.harness().Find("dialogTutorial"); }
    // Returns an empty string when the bubble is not on screen, so a missing speaker fails the
    // comparison with the line instead of dereferencing null.
    std::string Spoken(const char* bubble) {
        engine::GameObject* m = scene.harness().Find(bubble);
        return m ? m->Find("talkTxt")->GetComponent<engine::ui::Text>()->GetText() : "";
    }
    testing_support::GameSceneHarness scene;
};

// The first visit shows the area's help a second later; finishing or
// skipping it marks it seen, and it does not come back, not even after a
// restart.
TEST_P(AreaHelpTest, TheFirstVisitShowsTheHelpOnce) {
    const AreaHelpCase c = GetParam();
    GameManager& game = testing_support::StartFurnished(scene);
    game.SetController(c.area);
    scene.harness().Advance(0.5);
    EXPECT_EQ(Dialog(), nullptr) << "the help waits a second";
    // 0.5 and 0.8 make 1.3 seconds since the area was entered, just past the one-second wait.
    scene.harness().Advance(0.8);
    ASSERT_NE(Dialog(), nullptr);
    const auto& lines = Content().dialogData.Lines(c.type);
    const DialogInfo& first = lines.front();
    EXPECT_EQ(Spoken(first.isMain ? "m1" : "m2"), first.message);
    // The speaker's own name on the bubble.
    engine::GameObject* speaker = scene.harness().Find(first.isMain ? "m1" : "m2");
    EXPECT_EQ(speaker->Find("playerName")->GetComponent<engine::ui::Text>()->GetText(), first.isMain ? "Sam" : "Mai");
    EXPECT_LT(speaker->Find("skin")->SiblingIndex(), speaker->Find("avt")->SiblingIndex())
        << "the face is drawn over the skin";
    // Opening the help does not mark it seen; the flag changes only once it is finished or
    // skipped.
    EXPECT_FALSE(game.TutorialCheck().*c.flag);

    if (c.skip) {
        scene.harness().Tap("skipBtn");
    } else {
        for (size_t k = 1; k < lines.size(); ++k) {
            scene.harness().Tap("nextBtn");
            scene.harness().Advance(0.3);
            EXPECT_EQ(Spoken(lines[k].isMain ? "m1" : "m2"), lines[k].message) << "line " << k;
        }
        scene.harness().Tap("nextBtn");
    }
    scene.harness().Advance(0.1);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(game.TutorialCheck().*c.flag);
    EXPECT_FALSE(UI::ins->isOnShowUI);

    // Leaving for the main area and coming back makes a second visit. The 1.5 seconds are longer
    // than the 1.3 in which the first help had appeared.
    game.SetController(AreaType::Main);
    game.SetController(c.area);
    scene.harness().Advance(1.5);
    EXPECT_EQ(Dialog(), nullptr) << "shown once";

    scene.Quit();
    GameManager& again = scene.Start();
    EXPECT_TRUE(again.TutorialCheck().*c.flag) << "the flag travels with the save";
}

INSTANTIATE_TEST_SUITE_P(
    Areas, AreaHelpTest,
    ::testing::Values(AreaHelpCase{"GardenRead", AreaType::Garden, DialogType::Garden, &TutorialCheck::isTutGarden, false},
                      AreaHelpCase{"GardenSkipped", AreaType::Garden, DialogType::Garden, &TutorialCheck::isTutGarden, true},
                      AreaHelpCase{"BedroomRead", AreaType::Bedroom, DialogType::Bedroom, &TutorialCheck::isTutBedroom, false},
                      AreaHelpCase{"BedroomSkipped", AreaType::Bedroom, DialogType::Bedroom, &TutorialCheck::isTutBedroom, true},
                      AreaHelpCase{"RooftopRead", AreaType::Rooftop, DialogType::Rooftop, &TutorialCheck::isTutRooftop, false},
                      AreaHelpCase{"RooftopSkipped", AreaType::Rooftop, DialogType::Rooftop, &TutorialCheck::isTutRooftop, true}),
    [](const auto& info) { return info.param.name; });

TEST(HelpDialogTest, TheLunchBoxHelpShowsTheFirstTimeOnly) {
    testing_support::GameSceneHarness scene;
    GameManager& game = testing_support::StartFurnished(scene);
    TutorialDialogs& dialogs = *TutorialDialogs::ins;
    dialogs.ShowFirstTime(DialogType::Bento);
    scene.harness().Advance(1.2);
    ASSERT_NE(scene.harness().Find("dialogTutorial"), nullptr);
    scene.harness().Tap("skipBtn");
    scene.harness().Advance(0.1);
    EXPECT_TRUE(game.TutorialCheck().isTutBento);
    EXPECT_EQ(scene.harness().Find("dialogTutorial"), nullptr);

    // The second request gets the same 1.2 seconds that were enough for the first, so a late
    // dialog would be caught.
    dialogs.ShowFirstTime(DialogType::Bento);
    scene.harness().Advance(1.2);
    EXPECT_EQ(scene.harness().Find("dialogTutorial"), nullptr);
}

TEST(HelpDialogTest, OneLineEndsAtTheFirstNextAndOnlyOneDialogShowsAtATime) {
    testing_support::GameSceneHarness scene;
    testing_support::StartFurnished(scene);
    // The dialog is created directly on this data rather than through TutorialDialogs, so the
    // first line is also the last, whatever the game's content holds.
    DialogData oneLine;
    oneLine.gardenDialog = {{true, "Hello!"}};
    engine::World& world = scene.harness().GetWorld();
    // A count rather than a bool, so a callback that ran twice would fail the test too.
    int completed = 0;
    UIDialogTutorial& dialog = UIDialogTutorial::Create(world, &UI::ins->Object(), Content().layouts.Get(TutorialDialogs::kLayoutFile),
                                                        oneLine, Content().people.humanData);
    dialog.OnShow(DialogType::Garden, [&completed] { ++completed; });
    scene.harness().Advance(0.3);
    scene.harness().Tap("nextBtn");
    scene.harness().Advance(0.1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(scene.harness().Find("dialogTutorial"), nullptr);

    TutorialDialogs& dialogs = *TutorialDialogs::ins;
    // No time is advanced between the two calls, so the garden help is still open when the bedroom
    // help is asked for and null comes back.
    ASSERT_NE(dialogs.Show(DialogType::Garden, {}), nullptr);
    EXPECT_EQ(dialogs.Show(DialogType::Bedroom, {}), nullptr) << "a second help waits for its next visit";
}

TEST(HelpDialogTest, AnUnknownDialogTypeIsRefusedByName) {
    const DialogData& dialogs = Content().dialogData;
    try {
        // The cast gets a number past the compiler that the lookup must refuse. The try block is
        // there because EXPECT_THROW checks only the exception's type, not its text.
        dialogs.Lines(static_cast<DialogType>(4));
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "dialogType");
    }
    // The flag lookup has its own range check, tried here from below zero.
    EXPECT_THROW(TutorialDialogs::Flag(static_cast<DialogType>(-1)), std::out_of_range);
}

}  // namespace
}  // namespace catnook
