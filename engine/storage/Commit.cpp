/*
 * Gathers changes in two maps and lets Apply put them on disk through Storage's private helpers.
 * The setters touch memory alone, so dropping a Commit without calling Apply loses nothing but
 * what it gathered. In Apply the SQLite commit decides the outcome: before it errors are rolled
 * back, after it the work can be repeated by Storage::Recover.
 */
#include "engine/storage/Commit.h"

#include "engine/storage/FileName.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StorageError.h"

namespace engine {

namespace fs = std::filesystem;

void Commit::SetInt(std::string_view key, int value) { preferences_.insert_or_assign(std::string(key), value); }

void Commit::SetString(std::string_view key, std::string_view value) {
    preferences_.insert_or_assign(std::string(key), std::string(value));
}

// A marker rather than an erase, since the key may be in the store already and Apply has to delete
// it there.
void Commit::DeleteKey(std::string_view key) { preferences_.insert_or_assign(std::string(key), Deleted{}); }

void Commit::WriteFile(std::string_view key, std::string_view bytes) {
    if (key.empty()) throw StorageError("a file needs a key");
    files_.insert_or_assign(std::string(key), std::string(bytes));
}

void Commit::Apply() {
    Storage& s = storage_;
    s.RequireWritable();
    std::vector<std::string> names;
    names.reserve(files_.size());
    try {
        for (const auto& [key, bytes] : files_) {
            // Noted before the write, so a file that fails halfway is among those the handler
            // removes.
            names.push_back(FileNameForKey(key));
            s.WriteAndSync(s.StagingPathOf(names.back()), bytes);
        }
        s.SyncFolder(s.folder_ / ".staging");
    } catch (...) {
        // The staged files are dropped at the next open at the latest.
        for (const std::string& name : names) {
            std::error_code ignored;
            fs::remove(s.StagingPathOf(name), ignored);
        }
        throw;
    }

    PreferenceStore& prefs = *s.prefs_;
    s.Step();
    prefs.BeginTransaction();
    try {
        for (const auto& [key, value] : preferences_) {
            s.Step();
            if (const int* number = std::get_if<int>(&value)) prefs.SetInt(key, *number);
            else if (const std::string* text = std::get_if<std::string>(&value)) prefs.SetString(key, *text);
            else prefs.DeleteKey(key);
        }
        // These rows commit together with the preferences and tell Recover which staged files are
        // still to be renamed.
        for (const std::string& name : names) prefs.AddPendingFile(name);
        s.Step();
        prefs.CommitTransaction();
    } catch (...) {
        prefs.RollbackTransaction();
        throw;
    }

    // Past the point of no return: a crash from here on is finished at the
    // next open, so the renames only have to be repeated, never undone.
    for (const std::string& name : names) {
        s.Rename(s.StagingPathOf(name), s.folder_ / name);
    }
    if (!names.empty()) {
        // The renames must be durable before the list goes, or a power cut could lose both.
        s.SyncFolder(s.folder_);
        s.Step();
        prefs.ClearPendingFiles();
    }
}

}  // namespace engine
