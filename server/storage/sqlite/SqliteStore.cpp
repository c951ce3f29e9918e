/*
 * Keeps users, sessions and user data in one SQLite file. Changes are lambdas handed to the
 * group-commit writer, each running as one all-or-nothing job, and lookups borrow a connection
 * from the reader pool. Results leave a job through captured locals, which is sound because Run
 * returns only after the commit and throws if it failed. Schema creation comes first, on the
 * writer's connection, so the tables exist before a reader looks for them.
 */
#include "server/storage/sqlite/SqliteStore.h"

namespace catnook::server {
namespace {

// IF NOT EXISTS lets this run on every start. user_data has no rowid and is stored in primary key
// order, so one user's entries lie together and ReadAllData scans a single range. data_version
// counts the posts of a user and is raised by WriteData.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS users (
  id INTEGER PRIMARY KEY,
  user_name TEXT NOT NULL UNIQUE,
  email TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  data_version INTEGER NOT NULL DEFAULT 0,
  created_ms INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS sessions (
  token_hash TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id),
  expires_ms INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions(user_id);
CREATE TABLE IF NOT EXISTS user_data (
  user_id INTEGER NOT NULL REFERENCES users(id),
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  permission TEXT NOT NULL,
  updated_ms INTEGER NOT NULL,
  PRIMARY KEY (user_id, key)
) WITHOUT ROWID;
)sql";

// WAL mode stays with the file, but synchronous and foreign_keys belong to a connection, so each
// one opened has to set them.
std::unique_ptr<SqliteConnection> Open(const std::string& path) {
    auto conn = std::make_unique<SqliteConnection>(path);
    conn->Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON");
    return conn;
}

// One step is enough to tell. The statement is reset on return, so no read is left open.
bool Exists(SqliteConnection& c, const char* sql, const std::string& text) {
    auto s = c.Prepare(sql);
    return s.Bind(1, text).Next();
}

// A token hash that is already stored, or a user that doesn't exist, breaks a constraint and
// throws, which undoes the whole job it is called from.
void InsertSession(SqliteConnection& c, std::int64_t userId, const NewSession& session) {
    c.Prepare("INSERT INTO sessions (token_hash, user_id, expires_ms) VALUES (?1, ?2, ?3)")
        .Bind(1, session.tokenHash)
        .Bind(2, userId)
        .Bind(3, session.expiresMillis)
        .Run();
}

}  // namespace

SqliteStore::SqliteStore(const std::string& path, std::size_t readConnections) {
    auto writerConnection = Open(path);
    // The schema has to be in place before the connection moves to the writer, whose thread owns
    // it from then on.
    writerConnection->Execute(kSchema);
    writer_ = std::make_unique<GroupCommitWriter>(std::move(writerConnection));
    readers_ = std::make_unique<ConnectionPool<SqliteConnection>>(readConnections,
                                                                  [&] { return Open(path); });
}

// Returns nothing if the name or the email is taken. The lookups and the insert can't be split by
// another write, since they share one job inside a transaction that holds the write lock. If the
// session insert fails, the new user is undone with it.
std::optional<std::int64_t> SqliteStore::CreateUser(const std::string& userName,
                                                    const std::string& email,
                                                    const std::string& passwordHash,
                                                    const NewSession& session,
                                                    std::int64_t nowMillis) {
    std::optional<std::int64_t> id;
    writer_->Run([&](SqliteConnection& c) {
        if (Exists(c, "SELECT 1 FROM users WHERE user_name = ?1", userName) ||
            Exists(c, "SELECT 1 FROM users WHERE email = ?1", email)) {
            return;
        }
        auto insert = c.Prepare(
            "INSERT INTO users (user_name, email, password_hash, created_ms) "
            "VALUES (?1, ?2, ?3, ?4) RETURNING id");
        // RETURNING makes the insert yield a row, so a single Next both inserts the user and makes
        // the id readable.
        insert.Bind(1, userName).Bind(2, email).Bind(3, passwordHash).Bind(4, nowMillis).Next();
        id = insert.Int(0);
        InsertSession(c, *id, session);
    });
    return id;
}

std::optional<StoredUser> SqliteStore::FindUser(const std::string& userName) {
    return readers_->With([&](SqliteConnection& c) -> std::optional<StoredUser> {
        auto s = c.Prepare("SELECT id, password_hash FROM users WHERE user_name = ?1");
        if (!s.Bind(1, userName).Next()) return std::nullopt;
        return StoredUser{s.Int(0), s.Text(1)};
    });
}

// Logging in also clears out this user's expired sessions, so they don't pile up; those of other
// users stay until their own next log-in.
void SqliteStore::AddSession(std::int64_t userId, const NewSession& session,
                             std::int64_t nowMillis) {
    writer_->Run([&](SqliteConnection& c) {
        // The bound complements the one in FindSessionUser: a session with expires_ms 1000 is
        // already invalid at 1000, and may be deleted at that same moment.
        c.Prepare("DELETE FROM sessions WHERE user_id = ?1 AND expires_ms <= ?2")
            .Bind(1, userId)
            .Bind(2, nowMillis)
            .Run();
        InsertSession(c, userId, session);
    });
}

std::optional<std::int64_t> SqliteStore::FindSessionUser(const std::string& tokenHash,
                                                         std::int64_t nowMillis) {
    return readers_->With([&](SqliteConnection& c) -> std::optional<std::int64_t> {
        auto s = c.Prepare("SELECT user_id FROM sessions WHERE token_hash = ?1 AND expires_ms > ?2");
        if (!s.Bind(1, tokenHash).Bind(2, nowMillis).Next()) return std::nullopt;
        return s.Int(0);
    });
}

// Reading from users, rather than a bare SELECT 1, checks that the file and its schema can be
// read. An empty table passes; a failure is thrown.
void SqliteStore::Ping() {
    readers_->With([](SqliteConnection& c) {
        c.Prepare("SELECT 1 FROM users LIMIT 1").Run();
        return 0;
    });
}

// No explicit transaction is needed as in ReadData, because a single SELECT already sees one
// snapshot.
DataEntries SqliteStore::ReadAllData(std::int64_t userId) {
    return readers_->With([&](SqliteConnection& c) {
        DataEntries out;
        auto s = c.Prepare("SELECT key, value, updated_ms FROM user_data WHERE user_id = ?1");
        s.Bind(1, userId);
        while (s.Next()) out[s.Text(0)] = DataEntry{s.Text(1), s.Int(2)};
        return out;
    });
}

// Keys without a stored entry are simply left out of the result, and a key asked for twice gives
// one entry.
DataEntries SqliteStore::ReadData(std::int64_t userId, const std::vector<std::string>& keys) {
    return readers_->With([&](SqliteConnection& c) {
        DataEntries out;
        // One snapshot for all keys, so the answer never mixes two posts.
        c.Execute("BEGIN");
        try {
            for (const std::string& key : keys) {
                auto s = c.Prepare(
                    "SELECT value, updated_ms FROM user_data WHERE user_id = ?1 AND key = ?2");
                if (s.Bind(1, userId).Bind(2, key).Next()) out[key] = DataEntry{s.Text(0), s.Int(1)};
            }
        } catch (...) {
            // The connection goes back to the pool, and a transaction left open would make the
            // next BEGIN on it fail.
            c.Execute("ROLLBACK");
            throw;
        }
        c.Execute("COMMIT");
        return out;
    });
}

// Writes all the values or none and returns the user's new data version, or nothing if the post
// would take the user past maxKeys.
std::optional<std::int64_t> SqliteStore::WriteData(std::int64_t userId,
                                                   const std::map<std::string, std::string>& values,
                                                   const std::string& permission,
                                                   std::int64_t nowMillis, std::size_t maxKeys) {
    std::optional<std::int64_t> version;
    writer_->Run([&](SqliteConnection& c) {
        std::size_t added = 0;
        for (const auto& [key, value] : values) {
            auto s = c.Prepare("SELECT 1 FROM user_data WHERE user_id = ?1 AND key = ?2");
            // Only keys not stored yet count towards the limit.
            if (!s.Bind(1, userId).Bind(2, key).Next()) ++added;
        }
        // A post that only overwrites skips the check, so it passes even for a user already over
        // the limit.
        if (added > 0) {
            auto count = c.Prepare("SELECT COUNT(*) FROM user_data WHERE user_id = ?1");
            count.Bind(1, userId).Next();
            // With maxKeys 3 and 2 keys stored, a post with one new key gives 2 + 1 = 3 and
            // passes; with two new keys it gives 4 and returns before anything is written.
            if (static_cast<std::size_t>(count.Int(0)) + added > maxKeys) return;
        }
        // Overwriting a key replaces its permission too: the one passed in applies to each key of
        // the post.
        for (const auto& [key, value] : values) {
            c.Prepare(
                 "INSERT INTO user_data (user_id, key, value, permission, updated_ms) "
                 "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (user_id, key) DO UPDATE SET "
                 "value = excluded.value, permission = excluded.permission, "
                 "updated_ms = excluded.updated_ms")
                .Bind(1, userId)
                .Bind(2, key)
                .Bind(3, value)
                .Bind(4, permission)
                .Bind(5, nowMillis)
                .Run();
        }
        // Raised once per post, however many keys it holds, and in the same job as the values, so
        // neither is committed without the other.
        auto bump = c.Prepare(
            "UPDATE users SET data_version = data_version + 1 WHERE id = ?1 RETURNING data_version");
        bump.Bind(1, userId).Next();
        version = bump.Int(0);
    });
    return version;
}

}  // namespace catnook::server
