#pragma once

#include <memory>
#include <string>

#include "server/core/Log.h"
#include "server/storage/ConnectionPool.h"
#include "server/storage/Store.h"
#include "server/storage/postgres/PgConnection.h"
#include "server/storage/postgres/PgWriteBatcher.h"

namespace catnook::server {

// PostgreSQL, shared by any number of server instances: reads and log-ins
// on pooled connections, posts committed in batches by a few writers;
// concurrent posts of one user are ordered by a lock on the user's row.
class PostgresStore : public Store {
public:
    PostgresStore(const std::string& connectionString, std::size_t connections);

    std::optional<std::int64_t> CreateUser(const std::string& userName, const std::string& email,
                                           const std::string& passwordHash, const NewSession& session,
                                           std::int64_t nowMillis) override;
    std::optional<StoredUser> FindUser(const std::string& userName) override;
    void AddSession(std::int64_t userId, const NewSession& session, std::int64_t nowMillis) override;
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
    // Runs `work` on a pooled connection. A connection found dead (a restart
    // of the database leaves every idle one so) gets one more go, opened
    // afresh, unless the work may have committed already.
    template <class Work>
    auto Run(Work&& work);

    std::unique_ptr<ConnectionPool<PgConnection>> pool_;
    std::unique_ptr<PgWriteBatcher> writer_;
};

template <class Work>
auto PostgresStore::Run(Work&& work) {
    return pool_->With([&](PgConnection& c) {
        try {
            return work(c);
        } catch (const PgConnectionLost& e) {
            if (e.MayHaveCommitted()) throw;
            Log(std::string(e.what()) + "; trying once more on a new connection");
            return work(c);
        }
    });
}

}  // namespace catnook::server
