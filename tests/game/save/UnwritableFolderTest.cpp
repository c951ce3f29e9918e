#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "game/core/GameManager.h"
#include "support/GameSceneHarness.h"
#include "support/LogLines.h"
#include "support/MoveIn.h"
#include "support/ReadOnlyFolder.h"

namespace {

namespace fs = std::filesystem;
using catnook::GameManager;
using testing_support::GameSceneHarness;
using testing_support::LogLines;

// Every file under the folder by its path there, as bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), folder).string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// The child process cannot use gtest's checks: it says what failed and returns false.
bool Check(bool ok, const char* what) {
    if (!ok) std::cerr << "failed: " << what << "\n";
    return ok;
}

TEST(UnwritableFolder, TheGameStartsOnTheOldSaveSaysSoAndLeavesItAlone) {
    GameSceneHarness scene("mai");
    GameManager& first = scene.Start();
    scene.harness().Advance(0.5);
    testing_support::MoveIn(scene.harness());
    first.PlayerHeart(42);
    scene.Quit();
    const auto before = Snapshot(scene.folder());
    ASSERT_TRUE(before.contains("PlayerUnlockCatmai"));

    const bool ok = testing_support::RunWithReadOnlyFolder(scene.folder(), [&] {
        LogLines log;
        GameManager& g = scene.Start();
        bool fine = Check(log.HasError("cannot be written"), "says the folder cannot be written");
        fine &= Check(log.HasError("progress cannot be saved"), "says progress cannot be saved");
        fine &= Check(log.HasInfo("Loading the save of \"mai\""), "loads the save");
        fine &= Check(g.PlayerHeart() == 42, "the hearts are read");
        fine &= Check(g.PlayerUnlockCat().size() == 1, "the cat is read");
        g.PlayerHeart(7);
        fine &= Check(!g.SaveLocalData(), "a save is refused");
        fine &= Check(log.HasError("The save was not written"), "the refused save is logged");
        scene.Quit();
        return fine;
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(Snapshot(scene.folder()), before);

    // Writable again, the old save is there as it was.
    GameManager& again = scene.Start();
    EXPECT_EQ(again.PlayerHeart(), 42);
    EXPECT_EQ(again.PlayerUnlockCat().size(), 1u);
}

TEST(UnwritableFolder, AFolderWithNoSaveStartsANewPlayerThatIsNotSaved) {
    GameSceneHarness scene("mai");
    { engine::Storage made(scene.folder()); }  // the store and the lock, no save
    const auto before = Snapshot(scene.folder());
    const bool ok = testing_support::RunWithReadOnlyFolder(scene.folder(), [&] {
        LogLines log;
        scene.Start();
        bool fine = Check(log.HasInfo("New player \"mai\""), "a new player");
        fine &= Check(log.HasError("progress cannot be saved"), "says progress cannot be saved");
        scene.Quit();
        return fine;
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(Snapshot(scene.folder()), before);
}

}  // namespace
