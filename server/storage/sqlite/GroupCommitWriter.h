#pragma once

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "server/storage/BatchQueue.h"
#include "server/storage/sqlite/SqliteConnection.h"

namespace catnook::server {

// SQLite has one writer at a time, and a durable commit costs an fsync. This
// thread takes every write waiting at that moment, runs each in its own
// savepoint of one transaction and commits them together: one fsync for many
// writes, and a caller hears back only once its write is on disk.
class GroupCommitWriter {
public:
    using Job = std::function<void(SqliteConnection&)>;

    explicit GroupCommitWriter(std::unique_ptr<SqliteConnection> connection);
    ~GroupCommitWriter();
    GroupCommitWriter(const GroupCommitWriter&) = delete;
    GroupCommitWriter& operator=(const GroupCommitWriter&) = delete;

    // Runs `job` and returns once its transaction is committed. An exception
    // from the job undoes only that job and is rethrown here.
    void Run(Job job);

private:
    struct Pending {
        Job job;
        std::promise<void> done;
    };

    void Loop();
    void CommitBatch(std::vector<Pending>& batch);

    std::unique_ptr<SqliteConnection> connection_;
    BatchQueue<Pending> queue_;
    std::thread thread_;
};

}  // namespace catnook::server
