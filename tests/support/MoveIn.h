#pragma once

#include <string>

#include "engine/automation/Harness.h"
#include "game/save/PlayerCharacterInfo.h"

namespace testing_support {

// The two people a first run chooses through the real choice screen: the
// first man's look for the player, the first woman's for the partner, both
// in the first skin colour.
inline catnook::PlayerCharacterInfo MovedInCharacters() {
    catnook::PlayerCharacterInfo info;
    info.characterInfos = {{"Sam", catnook::HumanType::Male, 0, 0}, {"Mai", catnook::HumanType::Female, 0, 0}};
    return info;
}

// The script lines that choose those two people and move in (README's first run).
inline const std::string kMoveInScript =
    "tap maleLook 1\ntap characterName\ntype Sam\n"
    "tap partnerCard\ntap femaleLook 1\ntap characterName\ntype Mai\n"
    "tap moveInBtn\n";

// The same taps and typing, on the choice screen shown by the first run.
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
