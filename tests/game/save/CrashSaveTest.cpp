#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "game/save/LocalSave.h"
#include "game/save/PlayerState.h"
#include "support/FullHouse.h"
#include "support/TestSave.h"

namespace {

using namespace catnook;
namespace fs = std::filesystem;

// Everything the save holds: each preference and each file, raw.
using Contents = std::map<std::string, std::string>;

Contents ContentsOf(const fs::path& folder, engine::Storage::Options options = {}) {
    engine::Storage storage(folder, std::move(options));
    Contents contents;
    for (const std::string& key : storage.PreferenceKeys()) {
        if (const auto number = storage.GetInt(key)) contents["pref " + key] = std::to_string(*number);
        else contents["pref " + key] = "text " + *storage.GetString(key);
    }
    for (const std::string& key : storage.FileKeys()) contents["file " + key] = *storage.ReadFile(key);
    return contents;
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

// The saving process: loads the old save, changes the house and saves it.
// Without syncs: they guard against power cuts, and a killed process loses
// nothing the kernel already has.
void LoadChangeAndSave(const fs::path& folder, std::function<void()> stepObserver) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    engine::Storage storage(folder, testing_support::FastStorage());
    const LocalSave save(storage, "ann", testing_support::TestSlots());
    PlayerState game;
    save.Load(game);
    storage.SetStepObserver(std::move(stepObserver));
    engine::Clock::Instance().Advance(std::chrono::hours(2));
    game.playerHeart += 500;
    game.playerUnlockCat.pop_back();
    game.map.items[3].isHasItem = false;
    game.playerVisitorData.data.clear();
    save.Save(game);
}

// Runs the saving process in a child; `killAtStep` > 0 kills it at that
// storage step, else the parent kills it after `delay`. The child's exit
// status when it was not killed.
void RunSavingChild(const fs::path& folder, int killAtStep, std::chrono::microseconds delay) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int step = 0;
        LoadChangeAndSave(folder, [&] {
            if (killAtStep > 0 && ++step == killAtStep) ::raise(SIGKILL);
        });
        ::_exit(0);
    }
    if (killAtStep <= 0) {
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
    if (killAtStep > 0) {
        ASSERT_TRUE(WIFSIGNALED(status)) << "step " << killAtStep << " never came";
    }
}

// Opens the folder in a child that is killed at a step of the recovery, as a
// crash during the next start would.
void KillDuringRecovery(const fs::path& folder, int killAtStep) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int step = 0;
        engine::Storage::Options options = testing_support::FastStorage();
        options.stepObserver = [&] {
            if (++step == killAtStep) ::raise(SIGKILL);
        };
        engine::Storage storage(folder, options);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
}

TEST(CrashSave, AKilledSaveLeavesTheWholeOldOrTheWholeNewSave) {
    testing_support::TempFolder root;
    const fs::path before = root.path() / "before";
    const fs::path after = root.path() / "after";
    const fs::path trial = root.path() / "trial";

    engine::Clock::Instance().Set(testing_support::FixedNow());
    {
        engine::Storage storage(before);
        const LocalSave save(storage, "ann", testing_support::TestSlots());
        PlayerState game;
        save.StartNewPlayer(game);
        testing_support::FurnishFullHouse(game);
        ASSERT_TRUE(save.Save(game));
    }
    const Contents oldSave = ContentsOf(before);

    // One unbroken run gives the new save and the number of steps it takes.
    CopyFolder(before, after);
    int steps = 0;
    const auto started = std::chrono::steady_clock::now();
    LoadChangeAndSave(after, [&] { ++steps; });
    const auto saveTime = std::chrono::steady_clock::now() - started;
    engine::Log::SetSink({});
    engine::Clock::Instance().Set(testing_support::FixedNow());
    const Contents newSave = ContentsOf(after);
    ASSERT_NE(oldSave, newSave);
    ASSERT_GE(steps, 50);

    // A kill at every step, then kills after random delays up to the length
    // of a whole save, at least 200 in all.
    const int randomKills = std::max(80, 220 - steps);
    std::mt19937 random(11);
    const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(saveTime) * 3 / 2;
    int sawOld = 0, sawNew = 0;
    for (int run = 1; run <= steps + randomKills; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        CopyFolder(before, trial);
        if (run <= steps) {
            RunSavingChild(trial, run, {});
            // Every third time, the start after the crash is cut short too.
            if (run % 3 == 0) KillDuringRecovery(trial, 1 + run % 4);
        } else {
            RunSavingChild(trial, 0,
                           std::chrono::microseconds(std::uniform_int_distribution<long>(0, longest.count())(random)));
        }
        if (HasFatalFailure()) return;
        const Contents result = ContentsOf(trial);
        const bool isOld = result == oldSave, isNew = result == newSave;
        ASSERT_TRUE(isOld || isNew) << "a mix of two saves";
        sawOld += isOld;
        sawNew += isNew;
        ASSERT_FALSE(fs::exists(trial / ".unreadable"));
    }
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);

    // And the game reads what is there.
    engine::Storage storage(trial);
    PlayerState game;
    LocalSave(storage, "ann", testing_support::TestSlots()).Load(game);
    EXPECT_TRUE(game.playerHeart == 123456 || game.playerHeart == 123956);
    engine::Clock::Instance().Reset();
}

}  // namespace
