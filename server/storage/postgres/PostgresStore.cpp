/*
 * Keeps users, sessions and their data in PostgreSQL. The constructor splits the connections
 * between a pool and a write batcher, and creates the tables in between. Reads and account changes
 * hand a lambda to Run and work on the PgConnection it receives, while WriteData goes to the
 * batcher, where concurrent posts share a commit. Changes of more than one statement run in
 * InTransaction, so they stand or fall together.
 */
#include "server/storage/postgres/PostgresStore.h"

#include <algorithm>

namespace catnook::server {
namespace {

// Several instances may start at once on an empty database; the advisory
// lock lets one of them create the tables while the others wait.
constexpr const char* kSchema = R"sql(
SELECT pg_advisory_xact_lock(7418802);
CREATE TABLE IF NOT EXISTS users (
  id BIGSERIAL PRIMARY KEY,
  user_name TEXT NOT NULL UNIQUE,
  email TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  data_version BIGINT NOT NULL DEFAULT 0,
  created_ms BIGINT NOT NULL
);
CREATE TABLE IF NOT EXISTS sessions (
  token_hash TEXT PRIMARY KEY,
  user_id BIGINT NOT NULL REFERENCES users(id),
  expires_ms BIGINT NOT NULL
);
CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions(user_id);
CREATE TABLE IF NOT EXISTS user_data (
  user_id BIGINT NOT NULL REFERENCES users(id),
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  permission TEXT NOT NULL,
  updated_ms BIGINT NOT NULL,
  PRIMARY KEY (user_id, key)
);
)sql";

constexpr const char* kUniqueViolation = "23505";

// CreateUser and AddSession share this one literal, and so one prepared statement per connection,
// because the cache goes by address.
const char* kInsertSession =
    "INSERT INTO sessions (token_hash, user_id, expires_ms) VALUES ($1, $2, $3)";

}  // namespace

PostgresStore::PostgresStore(const std::string& connectionString, std::size_t connections) {
    // A quarter of the connections write, in batches; the rest serve reads and log-ins.
    const std::size_t writers = std::max<std::size_t>(1, connections / 4);
    // With 8 connections, 2 write and 6 are pooled; with 3, the division gives 0, so 1 writes and
    // 2 are pooled. With 1, both sides still get their minimum of one, which makes two connections
    // in all.
    pool_ = std::make_unique<ConnectionPool<PgConnection>>(
        std::max<std::size_t>(1, connections - writers),
        [&] { return std::make_unique<PgConnection>(connectionString); });
    pool_->With([](PgConnection& c) {
        return c.InTransaction([](PgConnection& t) {
            // The schema holds several statements, which cannot be prepared as one, so it goes out
            // as a script. The advisory lock lasts until this transaction ends, so a waiting
            // instance goes on only when the tables are committed.
            t.ExecuteScript(kSchema);
            return 0;
        });
    });
    // Comes last, so that the tables exist before any writer thread starts.
    writer_ = std::make_unique<PgWriteBatcher>(connectionString, static_cast<int>(writers));
}

std::optional<std::int64_t> PostgresStore::CreateUser(const std::string& userName,
                                                      const std::string& email,
                                                      const std::string& passwordHash,
                                                      const NewSession& session,
                                                      std::int64_t nowMillis) {
    return Run([&](PgConnection& c) -> std::optional<std::int64_t> {
        // The catch sits outside InTransaction, so the rollback has already run when a taken name
        // or e-mail becomes nullopt, and the connection can take its next statement.
        try {
            return c.InTransaction([&](PgConnection& t) {
                // RETURNING hands back the generated id, which the session row needs for its
                // foreign key.
                const std::int64_t id =
                    t.Execute(
                         "INSERT INTO users (user_name, email, password_hash, created_ms) "
                         "VALUES ($1, $2, $3, $4) RETURNING id",
                         {userName, email, passwordHash, std::to_string(nowMillis)})
                        .Int(0, 0);
                t.Execute(kInsertSession,
                          {session.tokenHash, std::to_string(id), std::to_string(session.expiresMillis)});
                return id;
            });
        } catch (const PgError& e) {
            if (e.SqlState() == kUniqueViolation) return std::nullopt;
            throw;
        }
    });
}

std::optional<StoredUser> PostgresStore::FindUser(const std::string& userName) {
    return Run([&](PgConnection& c) -> std::optional<StoredUser> {
        PgResult r = c.Execute("SELECT id, password_hash FROM users WHERE user_name = $1", {userName});
        if (r.Rows() == 0) return std::nullopt;
        return StoredUser{r.Int(0, 0), r.Text(0, 1)};
    });
}

void PostgresStore::AddSession(std::int64_t userId, const NewSession& session,
                               std::int64_t nowMillis) {
    Run([&](PgConnection& c) {
        return c.InTransaction([&](PgConnection& t) {
            // The bound matches FindSessionUser: a session expiring at 1000 is deleted here when
            // the time is 1000, and there it is already no longer found.
            t.Execute("DELETE FROM sessions WHERE user_id = $1 AND expires_ms <= $2",
                      {std::to_string(userId), std::to_string(nowMillis)});
            t.Execute(kInsertSession, {session.tokenHash, std::to_string(userId),
                                       std::to_string(session.expiresMillis)});
            // InTransaction keeps the result of its work in a variable, so the lambda has to
            // return something.
            return 0;
        });
    });
}

std::optional<std::int64_t> PostgresStore::FindSessionUser(const std::string& tokenHash,
                                                           std::int64_t nowMillis) {
    return Run([&](PgConnection& c) -> std::optional<std::int64_t> {
        // An unknown token and an expired one both give no row, so the caller cannot tell them
        // apart.
        PgResult r = c.Execute("SELECT user_id FROM sessions WHERE token_hash = $1 AND expires_ms > $2",
                               {tokenHash, std::to_string(nowMillis)});
        if (r.Rows() == 0) return std::nullopt;
        return r.Int(0, 0);
    });
}

// Reads a real table, so a missing schema fails too, not just an unreachable server. An empty
// table still passes, as the rows are not looked at.
void PostgresStore::Ping() {
    Run([](PgConnection& c) { return c.Execute("SELECT 1 FROM users LIMIT 1"); });
}

DataEntries PostgresStore::ReadAllData(std::int64_t userId) {
    return Run([&](PgConnection& c) {
        PgResult r = c.Execute("SELECT key, value, updated_ms FROM user_data WHERE user_id = $1",
                               {std::to_string(userId)});
        DataEntries out;
        for (int i = 0; i < r.Rows(); ++i) out[r.Text(i, 0)] = DataEntry{r.Text(i, 1), r.Int(i, 2)};
        return out;
    });
}

// Keys the user does not have are simply absent from the result. Duplicates in `keys` change
// nothing, since each row matches once, and an empty list becomes {} and matches no row.
DataEntries PostgresStore::ReadData(std::int64_t userId, const std::vector<std::string>& keys) {
    // The keys go as one array parameter: one statement, one snapshot.
    const std::string array = PgTextArray(keys);
    return Run([&](PgConnection& c) {
        PgResult r = c.Execute(
            "SELECT key, value, updated_ms FROM user_data WHERE user_id = $1 AND key = ANY($2::text[])",
            {std::to_string(userId), array});
        DataEntries out;
        for (int i = 0; i < r.Rows(); ++i) out[r.Text(i, 0)] = DataEntry{r.Text(i, 1), r.Int(i, 2)};
        return out;
    });
}

std::optional<std::int64_t> PostgresStore::WriteData(std::int64_t userId,
                                                     const std::map<std::string, std::string>& values,
                                                     const std::string& permission,
                                                     std::int64_t nowMillis, std::size_t maxKeys) {
    // Only pointers to `values` and `permission` go into the queue. They stay valid because the
    // batcher's Run blocks until a writer thread has answered, so a version comes back only after
    // the commit. Making that call asynchronous would require copies.
    return writer_->Run(PgWriteBatcher::Write{userId, &values, &permission, nowMillis, maxKeys});
}

}  // namespace catnook::server
