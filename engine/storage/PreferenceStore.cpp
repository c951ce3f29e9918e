/*
 * Wraps one SQLite connection holding two tables: the preferences, and the names of files a commit
 * still has to rename. Each query goes through a short-lived Statement, while fixed commands go
 * through Execute. Both turn SQLite errors into DamagedStoreError for a damaged file and
 * StorageError for the rest, and callers choose their recovery by that difference. Outside
 * BeginTransaction and CommitTransaction each write is a transaction of its own.
 */
#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <cerrno>

#include "engine/storage/StorageError.h"

namespace engine {

namespace {

bool IsDamage(int code) {
    // The low byte of an extended code is the primary code: SQLITE_CORRUPT_VTAB, 267, gives 11,
    // which is SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The errno behind SQLite's last failure, so a caller can tell a full disk
// or a read-only folder from other faults.
int SystemErrorOf(sqlite3* db) {
    switch (sqlite3_extended_errcode(db) & 0xff) {
    case SQLITE_FULL: return ENOSPC;
    case SQLITE_READONLY: return EROFS;
    default: return sqlite3_system_errno(db);
    }
}

// One prepared statement, finalised on every path out.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        // When preparing fails SQLite leaves stmt_ null, so nothing leaks although the destructor
        // does not run.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail();
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void BindText(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call.
        // Parameter indexes start at 1, column indexes at 0.
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void BindBlob(int index, std::string_view bytes) {
        // A zero-length blob needs a non-null pointer, or SQLite stores NULL.
        static const char kEmpty = 0;
        sqlite3_bind_blob(stmt_, index, bytes.empty() ? &kEmpty : bytes.data(),
                          static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
    void BindInt(int index, int value) { sqlite3_bind_int(stmt_, index, value); }

    // True while there is a row to read.
    bool Step() {
        // Writing statements need this call too: it is what runs them, and they answer
        // SQLITE_DONE.
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        Fail();
    }
    int ColumnType(int column) const { return sqlite3_column_type(stmt_, column); }
    int ColumnInt(int column) const { return sqlite3_column_int(stmt_, column); }
    std::string ColumnBytes(int column) const {
        // Ask for the blob before its size, the order SQLite recommends. A zero-length blob comes
        // back as a null pointer and becomes an empty string.
        const void* data = sqlite3_column_blob(stmt_, column);
        const int size = sqlite3_column_bytes(stmt_, column);
        return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
    }

private:
    [[noreturn]] void Fail() const {
        const std::string message = std::string("preference store: ") + sqlite3_errmsg(db_);
        if (IsDamage(sqlite3_extended_errcode(db_))) throw DamagedStoreError(message);
        throw StorageError(message, SystemErrorOf(db_));
    }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file, bool durable) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which carries the message and has to be
        // closed; it is null when SQLite could not allocate one.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        const int systemError = db_ ? SystemErrorOf(db_) : 0;
        sqlite3_close(db_);
        throw StorageError("cannot open the preference store " + file.string() + ": " + message, systemError);
    }
    try {
        // SQLite opens files lazily, so a file that is no database is first noticed by the
        // statements in this block.
        Execute("PRAGMA journal_mode=WAL");
        Execute(durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF");
        CheckSound();
        CreateTables();
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the handle is closed here.
        sqlite3_close(db_);
        throw;
    }
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemoryCopy(const std::filesystem::path& file) {
    sqlite3* memory = nullptr;
    if (sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(memory);
        throw StorageError("cannot make a preference store in memory");
    }
    // From here the store owns the memory handle and closes it on each path out.
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(memory));
    // Read-only, then immutable: the second needs no lock or shared-memory file beside it.
    for (const std::string& uri : {"file:" + file.string() + "?mode=ro", "file:" + file.string() + "?immutable=1"}) {
        std::error_code ignored;
        // Without a file there is nothing to copy, and the store stays empty.
        if (!std::filesystem::exists(file, ignored)) break;
        sqlite3* disk = nullptr;
        bool copied = false;
        if (sqlite3_open_v2(uri.c_str(), &disk, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
            if (sqlite3_backup* backup = sqlite3_backup_init(memory, "main", disk, "main")) {
                // -1 copies all remaining pages in one call.
                copied = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
                sqlite3_backup_finish(backup);
            }
        }
        // Needed after a failed open as well; closing a null handle does nothing.
        sqlite3_close(disk);
        if (!copied) continue;
        try {
            store->CheckSound();
            break;
        } catch (const DamagedStoreError&) {
            // The damaged pages are already in memory, so this store is dropped. The empty path
            // does not exist, so the inner call skips the copying and returns an empty store.
            store.reset();
            return InMemoryCopy({});
        }
    }
    store->CreateTables();
    return store;
}

void PreferenceStore::CreateTables() {
    // The value column has no declared type, so integers stay integers and blobs stay blobs.
    // GetInt and GetString tell the two kinds apart by that.
    Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
    Execute("CREATE TABLE IF NOT EXISTS pending_files (name TEXT PRIMARY KEY NOT NULL)");
}

// quick_check returns the single row "ok" for a sound database, otherwise one row for each
// problem; those are joined with "; " into the error message.
void PreferenceStore::CheckSound() {
    Statement s(db_, "PRAGMA quick_check");
    std::string verdict;
    while (s.Step()) verdict += (verdict.empty() ? "" : "; ") + s.ColumnBytes(0);
    if (verdict != "ok") throw DamagedStoreError("preference store: " + verdict);
}

PreferenceStore::~PreferenceStore() { sqlite3_close(db_); }

void PreferenceStore::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied before sqlite3_free releases SQLite's text.
        const std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        if (IsDamage(sqlite3_extended_errcode(db_))) throw DamagedStoreError("preference store: " + message);
        throw StorageError("preference store: " + message, SystemErrorOf(db_));
    }
}

bool PreferenceStore::HasKey(std::string_view key) const {
    Statement s(db_, "SELECT 1 FROM preferences WHERE key = ?");
    s.BindText(1, key);
    return s.Step();
}

std::optional<int> PreferenceStore::GetInt(std::string_view key) const {
    Statement s(db_, "SELECT value FROM preferences WHERE key = ?");
    s.BindText(1, key);
    if (!s.Step() || s.ColumnType(0) != SQLITE_INTEGER) return std::nullopt;
    return s.ColumnInt(0);
}

std::optional<std::string> PreferenceStore::GetString(std::string_view key) const {
    Statement s(db_, "SELECT value FROM preferences WHERE key = ?");
    s.BindText(1, key);
    // SetString stores blobs, so an integer gives nothing, while a stored empty text gives an
    // empty string.
    if (!s.Step() || s.ColumnType(0) != SQLITE_BLOB) return std::nullopt;
    return s.ColumnBytes(0);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    // The key is the primary key, so an existing row is replaced, even one holding a text.
    Statement s(db_, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)");
    s.BindText(1, key);
    s.BindInt(2, value);
    s.Step();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Statement s(db_, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)");
    s.BindText(1, key);
    s.BindBlob(2, value);
    s.Step();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    Statement s(db_, "DELETE FROM preferences WHERE key = ?");
    s.BindText(1, key);
    s.Step();
}

std::vector<std::string> PreferenceStore::Keys() const {
    Statement s(db_, "SELECT key FROM preferences ORDER BY key");
    std::vector<std::string> keys;
    while (s.Step()) keys.push_back(s.ColumnBytes(0));
    return keys;
}

// IMMEDIATE takes the write lock at once, so a locked database fails here and not halfway through
// the changes.
void PreferenceStore::BeginTransaction() { Execute("BEGIN IMMEDIATE"); }
void PreferenceStore::CommitTransaction() { Execute("COMMIT"); }
void PreferenceStore::RollbackTransaction() {
    // After some errors, such as a full disk, SQLite may have rolled back by itself. A second
    // ROLLBACK would then fail and hide the first error from the caller.
    if (!sqlite3_get_autocommit(db_)) Execute("ROLLBACK");
}

void PreferenceStore::AddPendingFile(std::string_view fileName) {
    Statement s(db_, "INSERT OR REPLACE INTO pending_files (name) VALUES (?)");
    s.BindText(1, fileName);
    s.Step();
}

std::vector<std::string> PreferenceStore::PendingFiles() const {
    Statement s(db_, "SELECT name FROM pending_files ORDER BY name");
    std::vector<std::string> names;
    while (s.Step()) names.push_back(s.ColumnBytes(0));
    return names;
}

void PreferenceStore::ClearPendingFiles() { Execute("DELETE FROM pending_files"); }

}  // namespace engine
