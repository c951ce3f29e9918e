/*
 * Declares the SQLite implementation of Store. AddSession, CreateUser and WriteData go through
 * writer_ and block until their transaction is committed, while the other methods read over a
 * pooled connection from readers_. A read that starts after a write has returned therefore sees
 * that write.
 */
#pragma once

#include <memory>
#include <string>

#include "server/storage/ConnectionPool.h"
#include "server/storage/Store.h"
#include "server/storage/sqlite/GroupCommitWriter.h"
#include "server/storage/sqlite/SqliteConnection.h"

namespace catnook::server {

// One SQLite file in WAL mode: readers in parallel from a pool, every write
// through the group-commit writer, each commit synced to disk.
class SqliteStore : public Store {
public:
    // Creates the file and its tables if they don't exist yet; throws StoreError if it can't be
    // opened.
    SqliteStore(const std::string& path, std::size_t readConnections);

    std::optional<std::int64_t> CreateUser(const std::string& userName, const std::string& email,
                                           const std::string& passwordHash, const NewSession& session,
                                           std::int64_t nowMillis) override;
    std::optional<StoredUser> FindUser(const std::string& userName) override;
    void AddSession(std::int64_t userId, const NewSession& session, std::int64_t nowMillis) override;
    // The session counts only while its expiry lies strictly after nowMillis.
    std::optional<std::int64_t> FindSessionUser(const std::string& tokenHash,
                                                std::int64_t nowMillis) override;
    void Ping() override;
    DataEntries ReadAllData(std::int64_t userId) override;
    DataEntries ReadData(std::int64_t userId, const std::vector<std::string>& keys) override;
    std::optional<std::int64_t> WriteData(std::int64_t userId,
                                          const std::map<std::string, std::string>& values,
                                          const std::string& permission, std::int64_t nowMillis,
                                          std::size_t maxKeys) override;

private:
    // The single path for changes. Its destructor joins the writer thread, and runs after that of
    // readers_, as members are destroyed in reverse order.
    std::unique_ptr<GroupCommitWriter> writer_;
    std::unique_ptr<ConnectionPool<SqliteConnection>> readers_;
};

}  // namespace catnook::server
