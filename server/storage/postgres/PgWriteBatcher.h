#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/storage/BatchQueue.h"
#include "server/storage/postgres/PgConnection.h"

namespace catnook::server {

// PostgreSQL syncs its log at every commit, a few milliseconds on common
// disks, so one commit per post caps posts at connections per sync time.
// Each writer here takes every post waiting at that moment, sends them all
// as one transaction in one round trip and commits them together: one sync
// for many posts, and a caller hears back only once its post is committed.
class PgWriteBatcher {
public:
    struct Write {
        std::int64_t userId = 0;
        const std::map<std::string, std::string>* values = nullptr;
        const std::string* permission = nullptr;
        std::int64_t nowMillis = 0;
        std::size_t maxKeys = 0;
    };

    PgWriteBatcher(const std::string& connectionString, int writers);
    ~PgWriteBatcher();
    PgWriteBatcher(const PgWriteBatcher&) = delete;
    PgWriteBatcher& operator=(const PgWriteBatcher&) = delete;

    // The user's new data version; nullopt (nothing written) when the user
    // would hold more than `maxKeys` keys. Throws StoreError.
    std::optional<std::int64_t> Run(const Write& write);

private:
    struct Pending {
        Write write;
        std::promise<std::optional<std::int64_t>> done;
    };

    void Loop(PgConnection& connection);
    void Commit(PgConnection& connection, std::vector<Pending>& batch);
    static void CommitTogether(PgConnection& connection, const std::vector<Pending*>& batch);

    BatchQueue<Pending> queue_;
    std::vector<std::unique_ptr<PgConnection>> connections_;
    std::vector<std::thread> threads_;
};

}  // namespace catnook::server
