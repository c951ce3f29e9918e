#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/StorageError.h"

struct sqlite3;

namespace engine {

// The store's file is not a database, or one whose pages are damaged.
class DamagedStoreError : public StorageError {
public:
    using StorageError::StorageError;
};

// Keys mapping to an integer or a text, in one SQLite database. Texts are
// kept as blobs, by length. Also keeps the journal of a commit's pending
// file renames, so that both change in one transaction.
class PreferenceStore {
public:
    // Throws DamagedStoreError when the file is there but damaged.
    PreferenceStore(const std::filesystem::path& file, bool durable);
    // A copy of the file's keys in memory, read without writing anything
    // next to it: for a folder that cannot be written. Changes stay in
    // memory. A missing or damaged file gives an empty store.
    static std::unique_ptr<PreferenceStore> InMemoryCopy(const std::filesystem::path& file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(std::string_view key) const;
    // Nothing when the key is missing or holds the other kind.
    std::optional<int> GetInt(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    std::vector<std::string> Keys() const;

    void BeginTransaction();
    void CommitTransaction();
    void RollbackTransaction();

    void AddPendingFile(std::string_view fileName);
    std::vector<std::string> PendingFiles() const;
    void ClearPendingFiles();

private:
    explicit PreferenceStore(sqlite3* db) : db_(db) {}
    void Execute(const char* sql);
    void CreateTables();
    // Throws DamagedStoreError unless SQLite finds every page sound.
    void CheckSound();

    sqlite3* db_ = nullptr;
};

}  // namespace engine
