/*
 * Runs the game on a folder it cannot write to and checks that it still starts, tells the player
 * the reason, and leaves the files as they were. The unwritable part runs in a child process that
 * answers with one bool, while the parent compares snapshots of the folder from before and after.
 * The first test does this over an old save for both conditions, the second over a folder without
 * a save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "support/GameSceneHarness.h"
#include "support/LogLines.h"
#include "support/MoveIn.h"
#include "support/NoRoomToWrite.h"
#include "support/ReadOnlyFolder.h"

namespace {

namespace fs = std::filesystem;
using catnook::GameManager;
using testing_support::GameSceneHarness;
using testing_support::LogLines;

// Every file under the folder by its path there, as bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    // Comparing two of these maps shows added, removed and changed files alike. Directories are
    // skipped, so a new empty one would go unnoticed.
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

// Whether the save notice is on screen and says `why` and that the old save is safe.
bool NoticeShows(GameSceneHarness& scene, const std::string& why) {
    // Without the text object no notice is up, which counts as a failed check and not as a crash.
    engine::GameObject* text = scene.harness().Find("noticeTxt");
    if (!text) return false;
    const std::string& line = text->GetComponent<engine::ui::Text>()->GetText();
    return line.find(why) != std::string::npos && line.find("Your old save is left as it is") != std::string::npos;
}

// The two ways a folder cannot be written: a runner that starts a child
// under that condition, and the reason the player is told.
struct Unwritable {
    const char* name;
    std::function<bool(const fs::path&, const std::function<bool()>&)> run;
    const char* why;
};

// The full-disk runner takes no folder, so a small wrapper drops that argument to give both
// entries the same signature.
const Unwritable kUnwritable[] = {
    {"read-only folder", testing_support::RunWithReadOnlyFolder, "the game's folder is read-only"},
    {"full disk", [](const fs::path&, const std::function<bool()>& body) {
         return testing_support::RunWithNoRoomToWrite(body);
     },
     "the disk is full"},
};

TEST(UnwritableFolder, TheGameStartsOnTheOldSaveSaysSoOnScreenAndLeavesItAlone) {
    for (const Unwritable& c : kUnwritable) {
        SCOPED_TRACE(c.name);
        GameSceneHarness scene("mai");
        GameManager& first = scene.Start();
        scene.harness().Advance(0.5);
        testing_support::MoveIn(scene.harness());
        first.PlayerHeart(42);
        scene.Quit();
        // Taken after Quit, so whatever quitting writes is already part of the expected bytes.
        const auto before = Snapshot(scene.folder());
        // Makes sure there is a save to protect; two snapshots of a folder without one would prove
        // little.
        ASSERT_TRUE(before.contains("PlayerUnlockCatmai"));

        const bool ok = c.run(scene.folder(), [&] {
            LogLines log;
            GameManager& g = scene.Start();
            // The results are joined with &= and not &&, so a failed check does not skip the later
            // ones and the child reports every failure.
            bool fine = Check(log.HasError("cannot be written"), "says the folder cannot be written");
            fine &= Check(log.HasError("progress cannot be saved"), "says progress cannot be saved");
            fine &= Check(log.HasInfo("Loading the save of \"mai\""), "loads the save");
            fine &= Check(g.PlayerHeart() == 42, "the hearts are read");
            fine &= Check(g.PlayerUnlockCat().size() == 1, "the cat is read");
            scene.harness().Advance(0.5);
            fine &= Check(NoticeShows(scene, c.why), "the notice on screen gives the reason");
            scene.harness().Tap("noticeOkBtn");
            fine &= Check(!scene.harness().Find("saveNotice"), "the player can close it");
            // The hearts now differ from the saved 42, so a save that slipped through would show
            // in the snapshot and in the later start, which must read 42 again.
            g.PlayerHeart(7);
            fine &= Check(!g.SaveLocalData(), "a save is refused");
            fine &= Check(log.HasError("The save was not written"), "the refused save is logged");
            // Quitting happens under the condition too, so a write at quit would also be caught.
            scene.Quit();
            return fine;
        });
        EXPECT_TRUE(ok);
        EXPECT_EQ(Snapshot(scene.folder()), before);

        // Writable again, the old save is there as it was, and nothing is said.
        GameManager& again = scene.Start();
        EXPECT_EQ(again.PlayerHeart(), 42);
        EXPECT_EQ(again.PlayerUnlockCat().size(), 1u);
        scene.harness().Advance(0.5);
        EXPECT_FALSE(scene.harness().Find("saveNotice"));
    }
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
        scene.harness().Advance(0.5);
        fine &= Check(NoticeShows(scene, "read-only"), "the notice shows over the first run too");
        scene.Quit();
        return fine;
    });
    EXPECT_TRUE(ok);
    // The new player existed in memory only, so no save file may have appeared.
    EXPECT_EQ(Snapshot(scene.folder()), before);
}

}  // namespace
