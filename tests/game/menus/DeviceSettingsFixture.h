#pragma once

#include <gtest/gtest.h>

#include "engine/storage/Json.h"
#include "game/menus/UIMenu.h"
#include "game/menus/UISettingPopup.h"
#include "game/scene/GameSceneTestSupport.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"

namespace testing_support {

// The whole game scene for the settings that belong to the device, not to
// the player: Alice is logged in, so her own keys carry her name and the
// device's do not. She chose her characters before: the house opens at once.
class DeviceSettingsFixture : public ::testing::Test {
protected:
    void Start() {
        engine::Storage& storage = scene.storage();
        storage.SetInt(catnook::UserKey(catnook::SaveKeys::IsConfigCharacter, "alice"), 1);
        storage.SetString(catnook::UserKey(catnook::SaveKeys::PlayerCharacter, "alice"),
                          engine::DumpJson(engine::Json(MovedInCharacters())));
        scene.Start();
        scene.harness().Advance(0.5);
    }
    // A new process on the same data folder.
    void Restart() {
        scene.Restart();
        scene.harness().Advance(0.5);
    }
    void OpenSettings() {
        scene.harness().Tap("menuBtn");
        scene.harness().Tap("settingBtn");
        scene.harness().Advance(0.3);
    }
    catnook::UISettingPopup& setting() {
        return *catnook::UIPopup::As<catnook::UIMenu>(catnook::UI::ins->popup->menu)->setting;
    }

    GameSceneHarness scene{"alice"};
};

}  // namespace testing_support
