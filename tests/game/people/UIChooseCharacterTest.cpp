/*
 * Plays the character choice through taps and typing, as a player would, and checks the screen,
 * the saved choice and the people in the house. One fixture starts at the first run's choice, the
 * other in a furnished house that pays to choose again. Taps fill the screen's infos, entry 0 for
 * the player and entry 1 for the partner, and moving in hands them to GameManager, from where
 * HumanController's figures take their kind. Looks and colours are tapped by a number that starts
 * at 1, while the stored indices start at 0.
 */
#include "game/people/UIChooseCharacter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/areas/LoungeController.h"
#include "game/core/GameManager.h"
#include "game/people/CharacterName.h"
#include "game/people/HumanController.h"
#include "game/people/HumanItem.h"
#include "game/people/UIHumanSelectItem.h"
#include "game/people/UIReselectCharacter.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"
#include "../scene/GameSceneTestSupport.h"

namespace catnook {
namespace {

using testing_support::GameSceneHarness;

// The first run's choice screen, its cover gone.
class UIChooseCharacterTest : public ::testing::Test {
protected:
    UIChooseCharacterTest() : g(scene.Start()) { scene.harness().Advance(0.5); }

    UIChooseCharacter& Screen() { return *UIChooseCharacter::ins; }
    engine::Harness& H() { return scene.harness(); }
    bool CanMoveIn() { return Screen().confirmBtn->Interactable(); }
    // Names the person being edited. The field is tapped first so that it receives the typing, and
    // its old text is cleared so that only the new text remains.
    void Name(const std::string& text) {
        H().Tap("characterName");
        Screen().characterName->SetText("");
        H().Type(text);
    }
    std::string Message() { return Screen().nameMessage->GetText(); }
    // A card has no flag to ask, so its sprite tells whether the person has both a look and a
    // valid name.
    bool CardComplete(int person) {
        return Screen().cards[static_cast<size_t>(person)]->Sprite() == Screen().spCompletes;
    }

    // Must stay declared before g: members are initialised in this order, and g binds to what
    // scene.Start() returns.
    GameSceneHarness scene;
    GameManager& g;
};

TEST_F(UIChooseCharacterTest, MovingInNeedsALookAndANameForBoth) {
    ASSERT_TRUE(Screen().IsShown());
    EXPECT_FALSE(CanMoveIn());
    EXPECT_EQ(Screen().curSelectIndex, 0);
    // -1 means no look chosen yet, since 0 is already the first look.
    EXPECT_EQ(Screen().infos[0].index, -1);
    EXPECT_EQ(Screen().infos[1].index, -1);
    EXPECT_FALSE(Screen().images[0]->Object().ActiveSelf());

    H().Tap("maleLook", 2);
    EXPECT_TRUE(Screen().images[0]->Object().ActiveSelf());  // the portrait shows the look
    EXPECT_FALSE(CardComplete(0));
    Name("Sam");
    EXPECT_TRUE(CardComplete(0));
    EXPECT_FALSE(CanMoveIn());

    H().Tap("partnerCard");
    EXPECT_EQ(Screen().curSelectIndex, 1);
    EXPECT_EQ(Screen().characterName->GetText(), "");  // the field shows the partner's name
    Name("Mai");
    EXPECT_FALSE(CanMoveIn());  // no look yet
    H().Tap("femaleLook", 3);
    EXPECT_TRUE(CanMoveIn());

    // Editing the first person again shows their name, and emptying it stops the move.
    H().Tap("playerCard");
    EXPECT_EQ(Screen().characterName->GetText(), "Sam");
    // Spaces alone are trimmed to nothing, so they count as an empty name.
    Name("   ");
    EXPECT_EQ(Message(), CharacterName::kEmptyMessage);
    EXPECT_FALSE(CanMoveIn());
    EXPECT_FALSE(CardComplete(0));
    // The button is not interactable now, so the tap must neither close the screen nor mark the
    // characters as configured.
    H().Tap("moveInBtn");
    EXPECT_TRUE(Screen().IsShown());
    EXPECT_FALSE(g.isConfigCharacter);
}

TEST_F(UIChooseCharacterTest, TheTwoNeverShareALook) {
    H().Tap("femaleLook", 1);
    H().Tap("partnerCard");
    H().Tap("femaleLook", 1);  // the player's: refused
    EXPECT_EQ(Screen().infos[1].index, -1);
    // Male look 1 is stored as index 0, like the player's female look 1, so a look is taken only
    // when both type and index match.
    H().Tap("maleLook", 1);    // the same index of the other kind is another look
    EXPECT_EQ(Screen().infos[1].type, HumanType::Male);
    EXPECT_EQ(Screen().infos[1].index, 0);
    // Both chosen looks are marked, the others are not.
    EXPECT_TRUE(Screen().females[0]->selectGo->ActiveSelf());
    EXPECT_TRUE(Screen().males[0]->selectGo->ActiveSelf());
    EXPECT_FALSE(Screen().females[1]->selectGo->ActiveSelf());
    // The player may change to a free look; theirs is free again.
    H().Tap("playerCard");
    H().Tap("femaleLook", 2);
    EXPECT_EQ(Screen().infos[0].index, 1);
    EXPECT_FALSE(Screen().females[0]->selectGo->ActiveSelf());
}

TEST_F(UIChooseCharacterTest, NamesAreTrimmedAndAtMostSixteenCharacters) {
    H().Tap("maleLook", 1);
    // These are 17 characters counting the space, one over the limit.
    Name("Seventeen letters");
    EXPECT_EQ(Message(), CharacterName::kTooLongMessage);
    EXPECT_FALSE(CardComplete(0));
    // However long the typing, the card's label keeps to its width, cut with "...".
    Name(std::string(60, 'W'));
    EXPECT_EQ(Message(), CharacterName::kTooLongMessage);
    EXPECT_FALSE(CanMoveIn());
    const engine::ui::Text& label = *Screen().names[0];
    const std::string shown = label.GetText();
    ASSERT_TRUE(shown.ends_with("...")) << shown;
    EXPECT_GT(shown.size(), 3u) << "as much of the name as fits";
    // Only the three closing dots differ from W, so the first other character must sit exactly
    // three from the end.
    EXPECT_EQ(shown.find_first_not_of('W'), shown.size() - 3) << shown;
    // The text is measured with the label's own font and size, since the width would mean nothing
    // with others.
    EXPECT_LE(H().GetWorld().Canvas().MeasureText(shown, label.Font(), label.FontSize()),
              label.Object().Rect()->LocalRect().w);
    // Typed with its spaces this has 20 characters, trimmed it has 16, so it passes only if the
    // trimming comes before the count.
    Name("  Sixteen letters!  ");
    EXPECT_EQ(Message(), "");
    EXPECT_TRUE(CardComplete(0));
    // The card shows the trimmed name, as far as it fits.
    const std::string onCard = Screen().names[0]->GetText();
    // Whether 16 characters fit depends on the font, so both outcomes are accepted. When the label
    // is cut, the part before the dots must still be the start of the name.
    EXPECT_TRUE(onCard == "Sixteen letters!" ||
                (onCard.ends_with("...") && std::string("Sixteen letters!").starts_with(onCard.substr(0, onCard.size() - 3))))
        << onCard;
    H().Tap("partnerCard");
    H().Tap("femaleLook", 1);
    Name(" Mai ");
    H().Tap("moveInBtn");
    ASSERT_TRUE(g.isConfigCharacter);
    // The full name is saved even if the card had to cut it.
    EXPECT_EQ(g.PlayerCharacterInfo().characterInfos[0].playerName, "Sixteen letters!");
    EXPECT_EQ(g.PlayerCharacterInfo().characterInfos[1].playerName, "Mai");
}

TEST_F(UIChooseCharacterTest, ASkinColourTintsTheLookAndThePortraitAndIsSaved) {
    const HumanData& data = *Screen().humanData;
    // Button 4 stands for colour index 3. With no look chosen yet, the colour is kept for the
    // person and carried over to the look picked next.
    H().Tap("colorBtn", 4);  // before a look: the free looks take it
    EXPECT_EQ(Screen().males[1]->skinIm->GetColor(), data.SkinColor(3));
    H().Tap("maleLook", 2);
    EXPECT_EQ(Screen().infos[0].skinColorIndex, 3);
    EXPECT_EQ(Screen().skins[0]->GetColor(), data.SkinColor(3));
    H().Tap("colorBtn", 2);  // after: the look and the portrait
    EXPECT_EQ(Screen().skins[0]->GetColor(), data.SkinColor(1));
    EXPECT_EQ(Screen().males[1]->skinIm->GetColor(), data.SkinColor(1));
    EXPECT_TRUE(Screen().colorMarks[1]->ActiveSelf());
    EXPECT_FALSE(Screen().colorMarks[3]->ActiveSelf());
    Name("Sam");
    H().Tap("partnerCard");
    H().Tap("colorBtn", 6);
    H().Tap("femaleLook", 4);
    Name("Mai");
    H().Tap("moveInBtn");
    const auto& chosen = g.PlayerCharacterInfo().characterInfos;
    ASSERT_EQ(chosen.size(), 2u);
    // Sam's last colour was button 2 and his look number 2, so both indices are 1. The partner's
    // look 4 and colour 6 become 3 and 5, which shows that the two people keep separate colours.
    EXPECT_EQ(chosen[0], (CharacterInfo{"Sam", HumanType::Male, 1, 1}));
    EXPECT_EQ(chosen[1], (CharacterInfo{"Mai", HumanType::Female, 3, 5}));
}

TEST_F(UIChooseCharacterTest, MovingInFurnishesTheHouseAndSeatsThePeopleInTheLounge) {
    testing_support::MoveIn(H());
    EXPECT_FALSE(Screen().IsShown());
    H().Advance(0.5);  // the flash opens the lounge
    EXPECT_EQ(g.GetController(), g.loungeController);
    const HumanController& people = *HumanController::ins;
    EXPECT_EQ(people.humans[0]->humanType, HumanType::Male);
    EXPECT_EQ(people.humans[1]->humanType, HumanType::Female);
    // Seated once the starting furniture stands: somewhere in the house, not nowhere.
    EXPECT_TRUE(people.caches[0].isShow);
    EXPECT_TRUE(people.humans[0]->IsShown());
}

// A furnished house choosing again from the settings.
class UIReselectCharacterTest : public ::testing::Test {
protected:
    UIReselectCharacterTest() : g(testing_support::StartFurnished(scene)) {}

    // The half seconds between the taps let one popup open before the next button is tapped.
    void OpenFromSettings() {
        H().Tap("menuBtn");
        H().Advance(0.5);
        H().Tap("settingBtn");
        H().Advance(0.5);
        H().Tap("characterBtn");
        H().Advance(0.5);
    }
    engine::Harness& H() { return scene.harness(); }
    // The cast is unchecked, so it holds only while the popup's reselectCharacter really is a
    // UIReselectCharacter.
    UIReselectCharacter& Popup() { return *static_cast<UIReselectCharacter*>(UI::ins->popup->reselectCharacter); }

    GameSceneHarness scene;
    GameManager& g;
};

TEST_F(UIReselectCharacterTest, ChoosingAgainChargesOnceAndKeepsTheHouse) {
    g.PlayerHeart(2500);
    // These are copies, taken before the payment, so the comparisons at the end are against the
    // old house and not against live data.
    const auto house = g.LoungeItems();
    const auto map = g.Map();
    const auto cats = g.PlayerUnlockCat();
    OpenFromSettings();
    ASSERT_TRUE(Popup().Object().ActiveSelf());
    EXPECT_FALSE(Popup().banner->ActiveSelf());

    H().Tap("payBtn");
    EXPECT_EQ(g.PlayerHeart(), 2500 - UIReselectCharacter::payCostReselect);
    EXPECT_TRUE(Popup().banner->ActiveSelf());
    // Calling Pay directly goes past the button, so the method itself has to refuse a second
    // charge. 2500 less one payment leaves 1500, and a second one would leave 500.
    Popup().Pay();  // a second tap while the banner shows
    EXPECT_EQ(g.PlayerHeart(), 1500);
    // The banner stays up for a while before the popup closes and the choice screen opens, so the
    // time has to run first.
    H().Advance(1.2);
    EXPECT_FALSE(Popup().Object().ActiveSelf());
    ASSERT_TRUE(UIChooseCharacter::ins->IsShown());
    EXPECT_EQ(UIChooseCharacter::ins->infos[0].index, -1);  // a fresh choice

    H().Tap("femaleLook", 2);
    H().Tap("characterName");
    H().Type("Lin");
    H().Tap("partnerCard");
    H().Tap("maleLook", 3);
    H().Tap("characterName");
    H().Type("Joe");
    H().Tap("moveInBtn");
    H().Advance(0.5);
    // No colour was tapped in this choice, so the skin colour index stays at 0 for both.
    EXPECT_EQ(g.PlayerCharacterInfo().characterInfos[0], (CharacterInfo{"Lin", HumanType::Female, 1, 0}));
    EXPECT_EQ(g.PlayerCharacterInfo().characterInfos[1], (CharacterInfo{"Joe", HumanType::Male, 2, 0}));
    EXPECT_EQ(g.PlayerHeart(), 1500);
    EXPECT_EQ(g.LoungeItems(), house);
    EXPECT_EQ(g.Map(), map);
    EXPECT_EQ(g.PlayerUnlockCat().size(), cats.size());
    EXPECT_EQ(HumanController::ins->humans[0]->humanType, HumanType::Female);
    EXPECT_EQ(g.GetController(), g.loungeController);
}

TEST_F(UIReselectCharacterTest, WithTooFewHeartsNothingHappens) {
    // One heart short of the price, the highest amount that must still be refused.
    g.PlayerHeart(UIReselectCharacter::payCostReselect - 1);
    OpenFromSettings();
    H().Tap("payBtn");
    // As long a wait as after a successful payment, so that a choice screen opening late would be
    // noticed.
    H().Advance(1.2);
    EXPECT_EQ(g.PlayerHeart(), UIReselectCharacter::payCostReselect - 1);
    EXPECT_FALSE(Popup().banner->ActiveSelf());
    EXPECT_TRUE(Popup().Object().ActiveSelf());
    EXPECT_FALSE(UIChooseCharacter::ins->IsShown());
}

}  // namespace
}  // namespace catnook
