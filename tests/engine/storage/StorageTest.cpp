/*
 * Checks a folder-backed store of typed preferences and keyed files, and commits that apply
 * several writes as one. Each test works in its own TempFolder, and some open a second Storage
 * there to see what was kept on disk. A folder takes one Storage at a time, so a test ends the
 * scope of one before it opens the next. The interruption test stops Apply at each step it reports
 * and reopens the folder to see which writes survived.
 */
#include "engine/storage/Storage.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/Commit.h"
#include "engine/storage/StorageError.h"
#include "support/TempFolder.h"

namespace {

using engine::Storage;
using testing_support::TempFolder;

TEST(Storage, PreferencesKeepIntsAndTextsByLength) {
    TempFolder folder;
    // The length is given because the text holds a zero byte; without it the string would end
    // after "a".
    const std::string withZero("a\0b\x7f", 4);
    {
        Storage storage(folder.path());
        storage.SetInt("Heart", 42);
        storage.SetString("Scrambled", withZero);
        storage.SetString("Empty", "");
        EXPECT_TRUE(storage.HasKey("Heart"));
        EXPECT_FALSE(storage.HasKey("Nothing"));
    }
    // The first Storage is closed by now, so these values come from the folder and not from its
    // memory.
    Storage storage(folder.path());
    EXPECT_EQ(storage.GetInt("Heart"), 42);
    EXPECT_EQ(storage.GetString("Scrambled"), withZero);
    EXPECT_EQ(storage.GetString("Empty"), std::string());
    // Each kind is only read as itself.
    EXPECT_EQ(storage.GetString("Heart"), std::nullopt);
    EXPECT_EQ(storage.GetInt("Scrambled"), std::nullopt);
    storage.DeleteKey("Heart");
    EXPECT_FALSE(storage.HasKey("Heart"));
    // Keys come back sorted: Scrambled was written before Empty but is listed after it.
    EXPECT_EQ(storage.PreferenceKeys(), (std::vector<std::string>{"Empty", "Scrambled"}));
}

TEST(Storage, FilesAreNamedByKeyAndReplacedWhole) {
    TempFolder folder;
    Storage storage(folder.path());
    EXPECT_FALSE(storage.FileExists("MapData"));
    EXPECT_EQ(storage.ReadFile("MapData"), std::nullopt);
    storage.WriteFile("MapData", "a much longer first text");
    storage.WriteFile("MapData", std::string("x\0y", 3));
    EXPECT_EQ(storage.ReadFile("MapData"), std::string("x\0y", 3));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "MapData"));
    // A key may hold path separators, and FileKeys must give it back exactly as written.
    storage.WriteFile("MapData../../evil", "stays inside");
    EXPECT_EQ(storage.FileKeys(), (std::vector<std::string>{"MapData", "MapData../../evil"}));
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "evil"));
    EXPECT_THROW(storage.WriteFile("", "no name"), engine::StorageError);
}

TEST(Storage, OneHolderAtATime) {
    TempFolder folder;
    Storage first(folder.path());
    EXPECT_THROW(Storage second(folder.path()), engine::StorageError);
}

TEST(Storage, SetAsideKeepsEveryUnreadableCopy) {
    TempFolder folder;
    Storage storage(folder.path());
    storage.WriteFile("MapData", "first");
    const auto firstCopy = storage.SetAside("MapData");
    storage.WriteFile("MapData", "second");
    const auto secondCopy = storage.SetAside("MapData");
    EXPECT_NE(firstCopy, secondCopy);
    EXPECT_FALSE(storage.FileExists("MapData"));
    std::ifstream in(firstCopy);
    // Read after the second copy was made, so it also shows that the first was not overwritten.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "first");
    // The corner is not a key of the save.
    EXPECT_TRUE(storage.FileKeys().empty());
}

TEST(Storage, SetAsidePreferenceCopiesTheValue) {
    TempFolder folder;
    Storage storage(folder.path());
    storage.SetString("PlayerHeart", std::string("\x01\x02", 2));
    const auto copy = storage.SetAsidePreference("PlayerHeart");
    std::ifstream in(copy, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string("\x01\x02", 2));
    EXPECT_THROW(storage.SetAsidePreference("Missing"), engine::StorageError);
}

// A failure raised at the n-th step of a commit, as a crash would stop it.
struct StopAtStep {
    // Counted from 1. With -1 the count never matches, and the observer only counts.
    int stopAt;
    int count = 0;
    void operator()() {
        if (++count == stopAt) throw std::runtime_error("stopped");
    }
};

// Opens and closes a Storage of its own, so the caller must have closed its own first and may open
// one again afterwards.
std::pair<std::optional<int>, std::optional<std::string>> StateOf(const std::filesystem::path& folder) {
    Storage storage(folder);
    return {storage.GetInt("Heart"), storage.ReadFile("Map")};
}

TEST(Commit, EveryInterruptionLeavesTheOldOrTheNewWrites) {
    const std::pair<std::optional<int>, std::optional<std::string>> oldState{1, "old map"}, newState{2, "new map"};
    int steps = 0;
    {
        TempFolder folder;
        Storage storage(folder.path());
        StopAtStep counter{-1};
        storage.SetStepObserver([&] { counter(); });
        engine::Commit commit = storage.BeginCommit();
        commit.SetInt("Heart", 2);
        commit.WriteFile("Map", "new map");
        commit.WriteFile("Other", "other");
        commit.Apply();
        steps = counter.count;
    }
    ASSERT_GT(steps, 5);
    bool sawOld = false, sawNew = false;
    for (int stopAt = 1; stopAt <= steps; ++stopAt) {
        TempFolder folder;
        {
            Storage storage(folder.path());
            storage.SetInt("Heart", 1);
            storage.WriteFile("Map", "old map");
            // Set only after the old values are written, so that stopAt counts steps from the
            // commit on.
            storage.SetStepObserver(StopAtStep{stopAt});
            engine::Commit commit = storage.BeginCommit();
            commit.SetInt("Heart", 2);
            commit.WriteFile("Map", "new map");
            commit.WriteFile("Other", "other");
            EXPECT_THROW(commit.Apply(), std::runtime_error) << "step " << stopAt;
        }
        const auto state = StateOf(folder.path());
        ASSERT_TRUE(state == oldState || state == newState) << "step " << stopAt;
        Storage storage(folder.path());
        // Other had no old value, so it must appear with the new state only; the file without its
        // fellow writes would mean a half-applied commit.
        EXPECT_EQ(storage.FileExists("Other"), state == newState) << "step " << stopAt;
        sawOld |= state == oldState;
        sawNew |= state == newState;
    }
    // Both outcomes must occur; otherwise a commit that left the old writes at every stop would
    // pass the loop.
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);
}

TEST(Commit, LaterWritesOfAKeyWin) {
    TempFolder folder;
    Storage storage(folder.path());
    storage.SetInt("Gone", 1);
    engine::Commit commit = storage.BeginCommit();
    commit.SetInt("Heart", 1);
    // The later write wins even when it changes the kind, so Heart ends up as a text.
    commit.SetString("Heart", "text");
    commit.DeleteKey("Gone");
    commit.WriteFile("Map", "a");
    commit.WriteFile("Map", "b");
    commit.Apply();
    EXPECT_EQ(storage.GetString("Heart"), "text");
    EXPECT_FALSE(storage.HasKey("Gone"));
    EXPECT_EQ(storage.ReadFile("Map"), "b");
}

}  // namespace
