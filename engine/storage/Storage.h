#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/StorageWriter.h"

namespace engine {

class Commit;

// The app's private data folder: whole files named by key, and the
// preference store (one SQLite file in the same folder). Only one Storage
// may hold a folder at a time. Opening it finishes a commit that a crash
// interrupted, or drops one that never reached its point of no return.
//
// Opening never fails for a damaged store or a folder that cannot be
// written: a damaged store is set aside and a new one started; a folder
// that cannot be written is opened read-only (see ReadOnlyReason). Both are
// logged. Only a folder that another program holds is refused.
class Storage : public StorageWriter {
public:
    // What kind of fault keeps a folder from being written, for the player.
    enum class WriteFault { None, ReadOnly, NoSpace, Other };

    struct Options {
        // False skips every sync: faster, but a power cut may lose the save.
        bool durable = true;
        // See SetStepObserver; given here, it also sees the steps of the
        // recovery that opening the folder may run.
        std::function<void()> stepObserver;
    };

    explicit Storage(std::filesystem::path folder);
    Storage(std::filesystem::path folder, Options options);
    ~Storage() override;
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }

    // Why the folder cannot be written, when it cannot: then the preferences
    // are a copy in memory (changes last for this run), every commit, file
    // write and setting aside throws, and the folder is left as it was.
    const std::optional<std::string>& ReadOnlyReason() const { return readOnlyReason_; }
    // The kind of that fault; None when the folder can be written.
    WriteFault ReadOnlyFault() const { return readOnlyFault_; }
    // Where a preference store found damaged at the open was moved.
    const std::optional<std::filesystem::path>& DamagedStoreKeptAs() const { return damagedStoreKeptAs_; }

    bool HasKey(std::string_view key) const { return prefs_->HasKey(key); }
    std::optional<int> GetInt(std::string_view key) const { return prefs_->GetInt(key); }
    std::optional<std::string> GetString(std::string_view key) const { return prefs_->GetString(key); }
    std::vector<std::string> PreferenceKeys() const { return prefs_->Keys(); }

    bool FileExists(std::string_view key) const;
    // The whole file; nothing when it does not exist.
    std::optional<std::string> ReadFile(std::string_view key) const;
    // Keys of every file in the folder, sorted.
    std::vector<std::string> FileKeys() const;

    // Each of these is written at once and on its own, atomically.
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void WriteFile(std::string_view key, std::string_view bytes) override;

    // Moves an unreadable file into the folder's ".unreadable" corner under a
    // name that does not replace an earlier one; returns the new path.
    std::filesystem::path SetAside(std::string_view key);
    // Copies an unreadable preference's value into the same corner; the
    // preference itself stays until it is written again.
    std::filesystem::path SetAsidePreference(std::string_view key);

    // Gathers writes that land together or not at all.
    Commit BeginCommit();

    // Called before every step that changes the disk: the seam the crash
    // tests use to stop a save at a chosen point.
    void SetStepObserver(std::function<void()> observer) { stepObserver_ = std::move(observer); }

private:
    friend class Commit;

    std::filesystem::path PathOf(std::string_view key) const;
    std::filesystem::path StagingPathOf(const std::string& fileName) const;
    void Step() const;
    void WriteAndSync(const std::filesystem::path& path, std::string_view bytes) const;
    void SyncFolder(const std::filesystem::path& folder) const;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) const;
    void OpenForWriting();
    void OpenReadOnly(const std::string& reason, WriteFault fault);
    void KeepDamagedStore(const std::string& reason);
    void RequireWritable() const;
    void Recover();
    std::filesystem::path UnreadableCornerPath(const std::string& fileName, std::string_view what);

    std::filesystem::path folder_;
    Options options_;
    int lockFd_ = -1;
    std::unique_ptr<PreferenceStore> prefs_;
    std::function<void()> stepObserver_;
    std::optional<std::string> readOnlyReason_;
    WriteFault readOnlyFault_ = WriteFault::None;
    std::optional<std::filesystem::path> damagedStoreKeptAs_;
};

}  // namespace engine
