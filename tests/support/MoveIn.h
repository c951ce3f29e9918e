#pragma once

#include <string>

#include "engine/automation/Harness.h"
#include "game/save/PlayerCharacterInfo.h"
#include "support/FirstRun.h"

namespace testing_support {

// The two people a first run chooses through the real choice screen: the
// first man's look for the player, the first woman's for the partner, both
// in the first skin colour.
inline catnook::PlayerCharacterInfo MovedInCharacters() {
    catnook::PlayerCharacterInfo info;
    info.characterInfos = {{"Sam", catnook::HumanType::Male, 0, 0}, {"Mai", catnook::HumanType::Female, 0, 0}};
    return info;
}

// The script lines that choose those two people.
inline const std::string kChooseScript =
    "tap maleLook 1\ntap characterName\ntype Sam\n"
    "tap partnerCard\ntap femaleLook 1\ntap characterName\ntype Mai\n"
    "tap moveInBtn\n";

// The README's first run for the game itself, which plays the guided tour:
// the choice, then the tour by taps to the bought food.
inline const std::string kMoveInScript = kChooseScript + FirstRunScript();

// The choice's taps and typing, on the choice screen shown by the first
// run. Test scenes skip the guided tour (GameSceneHarness::skipTutorial),
// so this moves into the furnished house; with the tour on, it leaves the
// player at the partner's greeting (then FirstRunSteps).
inline void MoveIn(engine::Harness& harness) {
    harness.Tap("maleLook", 1);
    harness.Tap("characterName");
    harness.Type("Sam");
    harness.Tap("partnerCard");
    harness.Tap("femaleLook", 1);
    harness.Tap("characterName");
    harness.Type("Mai");
    harness.Tap("moveInBtn");
}

}  // namespace testing_support
