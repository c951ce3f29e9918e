#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine {

// Keys mapping to an integer or a text, in one SQLite database. Texts are
// kept as blobs, by length. Also keeps the journal of a commit's pending
// file renames, so that both change in one transaction.
class PreferenceStore {
public:
    PreferenceStore(const std::filesystem::path& file, bool durable);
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
    void Execute(const char* sql);

    sqlite3* db_ = nullptr;
};

}  // namespace engine
