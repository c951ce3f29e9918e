#pragma once

#include <string>

#include "engine/storage/Json.h"
#include "engine/storage/Storage.h"
#include "game/people/UIChooseCharacter.h"
#include "game/save/SaveKeys.h"
#include "support/GameSceneHarness.h"

namespace testing_support {

// A player who chose the characters before: the scene starts on the house.
inline catnook::GameManager& StartWithCharacters(GameSceneHarness& scene) {
    engine::Storage& storage = scene.storage();
    storage.SetInt(catnook::SaveKeys::IsConfigCharacter, 1);
    storage.SetString(catnook::SaveKeys::PlayerCharacter,
                      engine::DumpJson(engine::Json(catnook::UIChooseCharacter::FixedCharacters())));
    return scene.Start();
}

// `seconds` frames of one second each: one tick a frame.
inline void Seconds(GameSceneHarness& scene, int seconds) {
    for (int i = 0; i < seconds; ++i) scene.harness().GetApp().StepFrame(1.0f);
}

}  // namespace testing_support
