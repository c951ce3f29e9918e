/*
 * Damages or removes the preference store of a game that has been played, then starts the game
 * again and checks that the saved house is loaded. The records are separate files, while the mark
 * that a save exists lives in the store, so one can be lost without the other. Each loss runs
 * through the same steps: play and quit, copy the records, apply the loss, restart and compare,
 * then restart once more to see that the mark was restored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "game/core/GameManager.h"
#include "game/save/SaveKeys.h"
#include "support/GameSceneHarness.h"
#include "support/LogLines.h"
#include "support/MoveIn.h"

namespace {

namespace fs = std::filesystem;
using catnook::GameManager;
using testing_support::GameSceneHarness;
using testing_support::LogLines;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string.
std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every record file of the folder by name, as bytes.
std::map<std::string, std::string> RecordFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // Names starting with a dot are skipped, which leaves out the preference store and its side
    // files.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
            files[entry.path().filename().string()] = ReadWhole(entry.path());
    return files;
}

// The write-ahead log and shared-memory files belong to the database and must go with it, or they
// would be left beside a store they do not match. Removing a file that is not there is no error.
void RemoveStore(const fs::path& folder) {
    for (const char* name : {".preferences.sqlite", ".preferences.sqlite-wal", ".preferences.sqlite-shm"})
        fs::remove(folder / name);
}

// The ways the mark of a save goes missing while the records stay.
struct Loss {
    const char* name;
    void (*apply)(GameSceneHarness& scene);
    // The store is there but damaged: it is kept aside, not read.
    bool damaged = false;
};

const Loss kLosses[] = {
    {"store deleted", [](GameSceneHarness& scene) { RemoveStore(scene.folder()); }},
    {"store emptied",
     [](GameSceneHarness& scene) {
         RemoveStore(scene.folder());
         // Leaves a file of zero bytes. SQLite opens that as a new, empty database, so this loss
         // does not count as damage.
         std::ofstream(scene.folder() / ".preferences.sqlite", std::ios::binary | std::ios::trunc);
     }},
    {"store not a database",
     [](GameSceneHarness& scene) {
         RemoveStore(scene.folder());
         std::ofstream(scene.folder() / ".preferences.sqlite", std::ios::binary) << "these are not the pages you seek";
     },
     true},
    {"store with a damaged page",
     [](GameSceneHarness& scene) {
         // The type byte of the second page: every read of that table fails.
         std::fstream store(scene.folder() / ".preferences.sqlite", std::ios::binary | std::ios::in | std::ios::out);
         // With pages of 4096 bytes the second page starts at this offset. Opening for both
         // reading and writing keeps the rest of the file; writing alone would truncate it.
         store.seekp(4096);
         store.put('\x42');
     },
     true},
    {"mark deleted",
     [](GameSceneHarness& scene) { scene.storage().DeleteKey(std::string(catnook::SaveKeys::IsFirstPlay) + "mai"); }},
};

TEST(LostPreferenceStore, TheRecordsAreLoadedNotReplacedByANewPlayer) {
    for (const Loss& loss : kLosses) {
        SCOPED_TRACE(loss.name);
        GameSceneHarness scene("mai");
        GameManager& first = scene.Start();
        scene.harness().Advance(0.5);
        testing_support::MoveIn(scene.harness());
        ASSERT_EQ(first.PlayerUnlockCat().size(), 1u);
        ASSERT_TRUE(first.Map().items[17].isHasItem);
        scene.Quit();
        // Copied after quitting, so it includes whatever the quit itself wrote.
        const auto before = RecordFiles(scene.folder());
        ASSERT_TRUE(before.contains("PlayerUnlockCatmai"));

        loss.apply(scene);
        // Read before the restart, because the start moves a damaged store aside and puts another
        // in its place.
        const std::string damagedStore = loss.damaged ? ReadWhole(scene.folder() / ".preferences.sqlite") : "";
        {
            LogLines log;
            GameManager& g = scene.Start();
            EXPECT_TRUE(log.HasError("has lost its \"IsFirstPlay\" mark but"));
            EXPECT_TRUE(log.HasInfo("Loading the save of \"mai\""));
            EXPECT_FALSE(log.HasInfo("New player"));
            // Checked both ways: a missing or empty store, or a deleted mark, must not be reported
            // as damage.
            EXPECT_EQ(log.HasError("The preference store is damaged"), loss.damaged);
            if (loss.damaged) {
                ASSERT_TRUE(scene.storage().DamagedStoreKeptAs());
                EXPECT_EQ(ReadWhole(*scene.storage().DamagedStoreKeptAs()), damagedStore);
            }
            EXPECT_EQ(g.PlayerUnlockCat().size(), 1u);
            EXPECT_TRUE(g.Map().items[17].isHasItem);
            scene.Quit();
        }
        // The house and its cat are still on disk, and the mark is back:
        // the next start says nothing more.
        const auto after = RecordFiles(scene.folder());
        for (const char* key : {"PlayerUnlockCatmai", "MapDatamai", "PlayerLoungeItemDatamai"})
            EXPECT_EQ(after.at(key), before.at(key)) << key;
        // The earlier log ended with its block, so this one holds only the lines of the second
        // restart.
        LogLines log;
        scene.Start();
        EXPECT_FALSE(log.HasError("IsFirstPlay"));
        EXPECT_TRUE(log.HasInfo("Loading the save"));
    }
}

TEST(LostPreferenceStore, AFolderWithNoRecordsStillMakesANewPlayer) {
    GameSceneHarness scene("mai");
    LogLines log;
    scene.Start();
    // A missing mark is an error only when records are there without it; in an empty folder it
    // simply means a new player.
    EXPECT_TRUE(log.HasInfo("New player \"mai\""));
    EXPECT_FALSE(log.HasError("IsFirstPlay"));
}

}  // namespace
