/*
 * Starts the whole game scene in a harness and checks what stands once creation returns and in the
 * frames after it: a new player is held on the character choice with no area open, while one whose
 * choice is in storage goes straight to the lounge. Stored records and the set-up counter have to
 * be in place before Start, because the save is read and the counter hooked in during it. Cats are
 * added after Start but before the first frame, since that is when their figures are placed.
 * Captured log lines show which path ran.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/areas/BedroomController.h"
#include "game/areas/GardenController.h"
#include "game/areas/LoungeController.h"
#include "game/areas/RooftopController.h"
#include "game/common/AudioManager.h"
#include "game/common/Poolers.h"
#include "game/scene/GameController.h"
#include "game/people/HumanController.h"
#include "game/people/HumanItem.h"
#include "game/people/UIChooseCharacter.h"
#include "game/pets/Cat.h"
#include "game/pets/CatController.h"
#include "game/pets/FoodFloorController.h"
#include "game/pets/VisitorController.h"
#include "game/save/SaveKeys.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "game/world/TimeController.h"
#include "GameSceneTestSupport.h"
#include "support/GameSceneHarness.h"
#include "support/LogLines.h"

namespace {

using catnook::AreaType;
using catnook::GameManager;
using testing_support::GameSceneHarness;
using testing_support::LogLines;
using testing_support::Systems;


// Asks each of the five area objects for its own active flag, so an area counts as shown even if a
// parent of it were switched off.
bool AnyAreaShown(GameManager& g) {
    const catnook::GameSceneSystems& house = Systems(g);
    return house.loungeController->Object().ActiveSelf() || house.foodFloorController->Object().ActiveSelf() ||
           house.gardenController->Object().ActiveSelf() || house.bedroomController->Object().ActiveSelf() ||
           house.rooftopController->Object().ActiveSelf();
}

bool HudShown(GameManager& g) { return Systems(g).ui->general->Object().ActiveSelf(); }

// Where in the log a line containing `part` first is; -1 when nowhere.
int LineOf(const LogLines& log, const std::string& part) {
    for (size_t i = 0; i < log.infos.size(); ++i)
        if (log.infos[i].find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
}

TEST(GameSceneStart, CreationStartsSoundInterfaceSaveAndControllersInOrder) {
    LogLines log;
    GameSceneHarness scene;
    GameManager& g = scene.Start();

    EXPECT_EQ(GameManager::ins, &g);
    EXPECT_EQ(catnook::AudioManager::ins, g.audioManager);
    EXPECT_EQ(catnook::UI::ins, Systems(g).ui);
    EXPECT_EQ(catnook::Poolers::ins, Systems(g).pool);
    EXPECT_EQ(scene.harness().GetApp().TargetFrameRate(), GameManager::kTargetFrameRate);

    // The save is taken first, then every controller in the fixed order.
    const std::vector<std::string> order = {"No cloud data",           "New player",
                                            "TimeController started",  "VisitorController started",
                                            "CatController started",   "HumanController started",
                                            "LoungeController started", "FoodFloorController started",
                                            "GardenController started", "BedroomController started",
                                            "RooftopController started"};
    int last = -1;
    // A line that was not logged gives -1, which can never exceed last, so absence fails as well
    // as wrong order. For example, if three lines are at 4, 7 and 6, the third check compares 6
    // with 7 and fails.
    for (const std::string& line : order) {
        const int at = LineOf(log, line);
        EXPECT_GT(at, last) << line;
        last = at;
    }
    // Each published itself; the lounge works on the manager's own saved map.
    EXPECT_EQ(catnook::TimeController::ins, Systems(g).timeController);
    EXPECT_EQ(catnook::VisitorController::ins, Systems(g).visitorController);
    EXPECT_EQ(catnook::CatController::ins, Systems(g).catController);
    EXPECT_EQ(catnook::HumanController::ins, Systems(g).humanController);
    EXPECT_EQ(catnook::RooftopController::ins, Systems(g).rooftopController);
    EXPECT_EQ(Systems(g).loungeController->itemInMaps.size(), g.Map().items.size());
    EXPECT_EQ(g.Map().items.size(), static_cast<size_t>(GameSceneHarness::Content().content.lounge.map.Count()));
}

TEST(GameSceneStart, AFirstStartShowsTheChoiceOpensNoAreaAndStillTicksAndPlacesCats) {
    LogLines log;
    GameSceneHarness scene;
    // Made before Start because it hooks in through the harness's afterBuild callback; made later,
    // it would miss the openings it is there to count.
    const testing_support::TimeSetUpCounter timeSetUps(scene);
    GameManager& g = scene.Start();

    // Counted rather than searched for, so that showing the choice twice fails too.
    EXPECT_EQ(std::count(log.infos.begin(), log.infos.end(), "Show Tutorial"), 1);
    EXPECT_TRUE(g.IsOnTutorial);
    EXPECT_TRUE(Systems(g).chooseCharacter->Object().ActiveSelf());
    EXPECT_FALSE(AnyAreaShown(g));
    EXPECT_EQ(timeSetUps.Calls(), 0);
    EXPECT_EQ(g.GetController(), nullptr);
    EXPECT_FALSE(HudShown(g));
    // Nobody is seated before the choice.
    for (const catnook::HumanItem* person : Systems(g).humanController->humans) EXPECT_FALSE(person->IsShown());
    for (const catnook::HumanPositionData& place : Systems(g).humanController->caches) EXPECT_FALSE(place.isShow);

    // The cats are placed one frame after the scene starts, and only then.
    g.PlayerUnlockCat().push_back({0, 100000, catnook::PlayerCatState::Full, 0, 0, {}, false});
    catnook::PlayerVisitorInfo visitor;
    visitor.type = catnook::VisitorType::Bear;
    visitor.timeCount = 100000;
    g.PlayerVisitorData().data = {visitor};
    EXPECT_EQ(Systems(g).catController->FindFigure(0), nullptr);
    scene.harness().Frames(1);
    catnook::Cat* figure = Systems(g).catController->FindFigure(0);
    ASSERT_NE(figure, nullptr);
    figure->catIndex = -1;  // a later re-placement would show cat 0 anew
    // With its index at -1 the figure no longer answers to 0, so FindFigure(0) stays null over
    // these frames unless the placement runs a second time.
    scene.harness().Frames(3);
    EXPECT_EQ(Systems(g).catController->FindFigure(0), nullptr);

    // The tick runs under the choice.
    EXPECT_EQ(catnook::GameController::ins, Systems(g).gameController);
    // Half a second past the third tick leaves room for the short frames run above: three ticks
    // fall due and not a fourth, taking 100000 to 99997.
    scene.harness().Advance(3.5);
    EXPECT_EQ(g.PlayerVisitorData().data.at(0).timeCount, 100000 - 3);
    EXPECT_EQ(g.PlayerUnlockCat()[0].timeCount, 100000 - 3);
}

TEST(GameSceneStart, TheChoiceEndsTheFirstRunOnTheLounge) {
    GameSceneHarness scene;
    const testing_support::TimeSetUpCounter timeSetUps(scene);
    GameManager& g = scene.Start();
    scene.harness().Advance(0.5);  // the white cover is gone
    testing_support::MoveIn(scene.harness());
    scene.harness().Advance(0.5);  // the flash opens the lounge

    EXPECT_FALSE(Systems(g).chooseCharacter->Object().ActiveSelf());
    EXPECT_FALSE(g.IsOnTutorial);
    EXPECT_TRUE(g.isConfigCharacter);
    EXPECT_EQ(g.PlayerCharacterInfo(), testing_support::MovedInCharacters());
    EXPECT_TRUE(scene.storage().HasKey(catnook::SaveKeys::IsConfigCharacter));
    // The first furniture and the first cat.
    EXPECT_TRUE(g.Map().items[13].isHasItem);
    EXPECT_EQ(g.Map().items[13].type, catnook::LoungeItemType::BanChinh);
    EXPECT_TRUE(g.Map().items[0].isHasItem);
    EXPECT_EQ(g.PlayerUnlockCat().size(), 1u);
    EXPECT_TRUE(HudShown(g));
    EXPECT_EQ(g.GetController(), g.loungeController);
    EXPECT_TRUE(Systems(g).loungeController->Object().ActiveSelf());
    // No area opens under the choice, so the single call comes from the lounge opening, and a
    // second would mean that an area was opened twice.
    EXPECT_EQ(timeSetUps.Calls(), 1);
}

// One returning player: tutorialDone decides whether the Tutorial key is stored, and logs is a
// line that the start has to write.
struct StartCase {
    const char* name;
    bool tutorialDone;
    const char* logs;
};

TEST(GameSceneStart, WithCharactersChosenTheHouseOpensNormally) {
    const StartCase cases[] = {
        {"chose characters, tutorial never finished", false, "DontShow Tutorial"},
        {"tutorial finished", true, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA mia"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogLines log;
        // The user name has to match the one given to UserKey below, or the start would look for
        // the records under other keys.
        GameSceneHarness scene("mia");
        const testing_support::TimeSetUpCounter timeSetUps(scene);
        engine::Storage& storage = scene.storage();
        const std::string characters = engine::DumpJson(engine::Json(testing_support::MovedInCharacters()));
        storage.SetInt(catnook::UserKey(catnook::SaveKeys::IsConfigCharacter, "mia"), 1);
        storage.SetString(catnook::UserKey(catnook::SaveKeys::PlayerCharacter, "mia"), characters);
        if (c.tutorialDone) storage.SetInt(catnook::UserKey(catnook::SaveKeys::Tutorial, "mia"), 1);

        GameManager& g = scene.Start();
        // Start has returned but no frame has run, so this cat has no figure yet: the null check
        // below holds until the single frame at the end places it.
        g.PlayerUnlockCat().push_back({0, 100000, catnook::PlayerCatState::Full, 0, 0, {}, false});
        EXPECT_TRUE(log.HasInfo(c.logs));
        EXPECT_TRUE(log.HasInfo("2 characters chosen"));
        // std::count compares whole lines, so the "DontShow Tutorial" of the first case is not
        // counted; a search for part of a line would match it.
        EXPECT_EQ(std::count(log.infos.begin(), log.infos.end(), "Show Tutorial"), 0);
        EXPECT_FALSE(g.IsOnTutorial);
        EXPECT_FALSE(Systems(g).chooseCharacter->Object().ActiveSelf());
        EXPECT_EQ(g.PlayerCharacterInfo(), testing_support::MovedInCharacters());
        EXPECT_TRUE(HudShown(g));
        // The people took the chosen types and were seated (the player always is).
        EXPECT_EQ(Systems(g).humanController->humans[0]->humanType, catnook::HumanType::Male);
        EXPECT_EQ(Systems(g).humanController->humans[1]->humanType, catnook::HumanType::Female);
        EXPECT_TRUE(Systems(g).humanController->caches[0].isShow);
        EXPECT_EQ(g.GetController(), g.loungeController);
        EXPECT_EQ(timeSetUps.Calls(), 1);
        EXPECT_EQ(Systems(g).catController->FindFigure(0), nullptr);
        scene.harness().Frames(1);
        EXPECT_NE(Systems(g).catController->FindFigure(0), nullptr);
    }
}

TEST(GameSceneStart, AnUnreadableCharacterRecordIsLoggedAndLeavesNone) {
    LogLines log;
    GameSceneHarness scene;
    scene.storage().SetInt(catnook::SaveKeys::IsConfigCharacter, 1);
    // The text breaks off before its closing brace, so parsing fails. The flag set above still
    // says the choice was made, which is why the scene opens on the lounge with an empty character
    // list instead of returning to the choice.
    scene.storage().SetString(catnook::SaveKeys::PlayerCharacter, "{\"characterInfos\": 7");
    GameManager& g = scene.Start();
    EXPECT_TRUE(g.PlayerCharacterInfo().characterInfos.empty());
    EXPECT_TRUE(log.HasInfo("0 characters chosen"));
    EXPECT_FALSE(log.errors.empty());
    EXPECT_EQ(g.GetController(), g.loungeController);
}

}  // namespace
