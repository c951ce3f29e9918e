/*
 * Wraps the SQLite C API so that failures arrive as StoreError and handles are released by
 * destructors. A connection keeps each prepared statement in a cache; Prepare lends it out as a
 * SqliteStatement, which is bound, stepped and read, then reset on destruction for the next
 * borrower.
 */
#include "server/storage/sqlite/SqliteConnection.h"

#include "server/storage/StoreError.h"

namespace catnook::server {
namespace {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw StoreError("SQLite " + what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

// Resetting alone would keep the old bindings, so both calls are needed before reuse.
SqliteStatement::~SqliteStatement() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

// Parameters count from 1, while result columns count from 0. SQLITE_TRANSIENT makes SQLite copy
// the text, so a temporary may be bound.
SqliteStatement& SqliteStatement::Bind(int index, const std::string& text) {
    if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        Fail(db_, "bind");
    }
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t number) {
    if (sqlite3_bind_int64(stmt_, index, number) != SQLITE_OK) Fail(db_, "bind");
    return *this;
}

bool SqliteStatement::Next() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, "step");
}

void SqliteStatement::Run() {
    while (Next()) {
    }
}

std::int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

// A NULL column reads as an empty string. The length is asked for after the text, since fetching
// the text may convert the value, and it keeps embedded zero bytes.
std::string SqliteStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
}

SqliteConnection::SqliteConnection(const std::string& path) {
    // NOMUTEX drops SQLite's own locking, so two threads must not use one connection at the same
    // time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        const std::string message = "open of " + path + " failed";
        // The reason is copied before the close frees the handle. The close is needed here because
        // a throwing constructor never gets its destructor run.
        std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw StoreError("SQLite " + message + ": " + reason);
    }
    // Waits up to 10 seconds on another connection's lock before reporting busy.
    sqlite3_busy_timeout(db_, 10000);
    sqlite3_extended_result_codes(db_, 1);
}

SqliteConnection::~SqliteConnection() {
    // sqlite3_close refuses to close a connection that still has unfinalized statements.
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

void SqliteConnection::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw StoreError("SQLite: " + message);
    }
}

// Two live SqliteStatements for the same literal would share one cursor and one set of bindings,
// so let the first go out of scope before asking again.
SqliteStatement SqliteConnection::Prepare(const char* sql) {
    auto [it, inserted] = statements_.try_emplace(sql, nullptr);
    if (inserted &&
        sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &it->second, nullptr) != SQLITE_OK) {
        // Without the erase, the next call would find the null entry and take it for a prepared
        // statement.
        statements_.erase(it);
        Fail(db_, "prepare");
    }
    return SqliteStatement(db_, it->second);
}

}  // namespace catnook::server
