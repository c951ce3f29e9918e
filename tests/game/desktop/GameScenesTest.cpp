#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/automation/Harness.h"
#include "engine/storage/Storage.h"
#include "game/desktop/GameApp.h"
#include "support/GameSceneHarness.h"
#include "support/ScopedLogin.h"
#include "tests/support/TempFolder.h"

namespace catnook {
namespace {

// The start scene plays no sound, so the first frame does not wait for the
// sound device: the house opens it.
TEST(GameScenesTest, TheSoundDeviceOpensWithTheHouseNotBefore) {
    testing_support::ScopedLogin offline(false);
    testing_support::TempFolder folder;
    engine::Storage storage(folder.path());
    engine::Harness harness;
    harness.LoadArt(std::filesystem::path(CATNOOK_SOURCE_CONTENT_DIR) / "art");
    GameSceneSetup setup;
    setup.storage = &storage;
    setup.content = &testing_support::GameSceneHarness::Content().content;
    setup.sprites = &harness.Sprites();
    setup.audioFolder = std::filesystem::path(CATNOOK_SOURCE_CONTENT_DIR) / "audio";
    std::optional<engine::AudioDevice> audio;
    RegisterGameScenes(harness.GetApp(), setup, audio);

    harness.Load("Start");
    EXPECT_FALSE(audio.has_value()) << "the start scene opened the sound";

    harness.Load("Main");
    EXPECT_TRUE(audio.has_value());
}

}  // namespace
}  // namespace catnook
