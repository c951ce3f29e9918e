/*
 * Runs every write on one thread that owns the connection. Callers queue a job in Run and block on
 * its future, while Loop takes whatever is queued and CommitBatch runs it as one transaction with
 * a savepoint per job. Promises are answered after COMMIT has been tried, or at once if BEGIN
 * fails.
 */
#include "server/storage/sqlite/GroupCommitWriter.h"

namespace catnook::server {
namespace {

// Bounds how long the first write of a batch waits on the others.
constexpr std::size_t kMaxBatch = 512;

}  // namespace

// thread_ is declared last in the class, so the connection and the queue exist before Loop first
// touches them.
GroupCommitWriter::GroupCommitWriter(std::unique_ptr<SqliteConnection> connection)
    : connection_(std::move(connection)), thread_([this] { Loop(); }) {}

GroupCommitWriter::~GroupCommitWriter() {
    queue_.Close();
    thread_.join();
}

// Blocking here is what lets a job capture the caller's locals by reference. A job must not call
// Run itself: it would wait on the thread it is running on.
void GroupCommitWriter::Run(Job job) {
    Pending pending{std::move(job), {}};
    // The future has to be taken before the push, which moves the promise away.
    std::future<void> done = pending.done.get_future();
    queue_.Push(std::move(pending));
    done.get();
}

void GroupCommitWriter::Loop() {
    for (;;) {
        std::vector<Pending> batch = queue_.Take(kMaxBatch);
        if (batch.empty()) return;  // closed, and every caller has had its answer
        CommitBatch(batch);
    }
}

// For example, if the second of three jobs throws, the first and third are still committed and
// only the second caller gets an exception.
void GroupCommitWriter::CommitBatch(std::vector<Pending>& batch) {
    std::vector<std::exception_ptr> failures(batch.size());
    try {
        // IMMEDIATE takes the write lock now, so a lock that can't be had fails the batch before a
        // job has run.
        connection_->Execute("BEGIN IMMEDIATE");
    } catch (...) {
        for (Pending& p : batch) p.done.set_exception(std::current_exception());
        return;
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
        try {
            connection_->Execute("SAVEPOINT job");
            batch[i].job(*connection_);
            connection_->Execute("RELEASE job");
        } catch (...) {
            failures[i] = std::current_exception();
            try {
                connection_->Execute("ROLLBACK TO job; RELEASE job");
            } catch (...) {
                // The transaction itself is gone; COMMIT below reports it to everyone.
            }
        }
    }
    std::exception_ptr commitFailure;
    try {
        connection_->Execute("COMMIT");
    } catch (...) {
        commitFailure = std::current_exception();
        try {
            connection_->Execute("ROLLBACK");
        } catch (...) {
            // Already rolled back by SQLite.
        }
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
        // A job's own exception takes precedence over a failed commit.
        if (failures[i]) {
            batch[i].done.set_exception(failures[i]);
        } else if (commitFailure) {
            batch[i].done.set_exception(commitFailure);
        } else {
            batch[i].done.set_value();
        }
    }
}

}  // namespace catnook::server
