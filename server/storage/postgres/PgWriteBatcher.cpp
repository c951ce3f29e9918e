#include "server/storage/postgres/PgWriteBatcher.h"

#include <algorithm>

#include "server/core/Log.h"

namespace catnook::server {
namespace {

// Bounds how long the first post of a batch waits on the others, and the
// size of one round trip.
constexpr std::size_t kMaxBatch = 128;

// Taking the user's row orders concurrent posts of one user, across
// instances too. It is its own statement so that the write after it reads
// the keys as they are once the lock is held.
constexpr const char* kLockUser = "SELECT 1 FROM users WHERE id = $1 FOR NO KEY UPDATE";

// All keys or none: when the user would hold more than $6 keys nothing is
// written and no version is returned.
constexpr const char* kWrite = R"sql(
WITH allowed AS (
  SELECT (SELECT COUNT(*) FROM user_data WHERE user_id = $1 AND key <> ALL($2::text[]))
         + cardinality($2::text[]) <= $6 AS ok
), written AS (
  INSERT INTO user_data (user_id, key, value, permission, updated_ms)
  SELECT $1, key, value, $4, $5 FROM unnest($2::text[], $3::text[]) AS input(key, value)
  WHERE (SELECT ok FROM allowed)
  ON CONFLICT (user_id, key) DO UPDATE SET
    value = EXCLUDED.value, permission = EXCLUDED.permission, updated_ms = EXCLUDED.updated_ms
  RETURNING 1
)
UPDATE users SET data_version = data_version + 1
WHERE id = $1 AND (SELECT ok FROM allowed)
RETURNING data_version
)sql";

}  // namespace

PgWriteBatcher::PgWriteBatcher(const std::string& connectionString, int writers) {
    for (int i = 0; i < writers; ++i) connections_.push_back(std::make_unique<PgConnection>(connectionString));
    for (auto& c : connections_) threads_.emplace_back([this, conn = c.get()] { Loop(*conn); });
}

PgWriteBatcher::~PgWriteBatcher() {
    queue_.Close();
    for (auto& t : threads_) t.join();
}

std::optional<std::int64_t> PgWriteBatcher::Run(const Write& write) {
    Pending pending{write, {}};
    auto done = pending.done.get_future();
    queue_.Push(std::move(pending));
    return done.get();
}

void PgWriteBatcher::Loop(PgConnection& connection) {
    for (;;) {
        std::vector<Pending> batch = queue_.Take(kMaxBatch);
        if (batch.empty()) return;  // closed, and every caller has had its answer
        Commit(connection, batch);
    }
}

void PgWriteBatcher::CommitTogether(PgConnection& connection, const std::vector<Pending*>& batch) {
    std::vector<PgStatement> statements;
    statements.reserve(batch.size() * 2 + 2);
    statements.push_back({"BEGIN", {}});
    for (const Pending* p : batch) {
        const Write& w = p->write;
        std::vector<std::string> keys, values;
        for (const auto& [key, value] : *w.values) {
            keys.push_back(key);
            values.push_back(value);
        }
        const std::string id = std::to_string(w.userId);
        statements.push_back({kLockUser, {id}});
        statements.push_back({kWrite, {id, PgTextArray(keys), PgTextArray(values), *w.permission,
                                       std::to_string(w.nowMillis), std::to_string(w.maxKeys)}});
    }
    statements.push_back({"COMMIT", {}});
    const std::vector<PgResult> results = connection.Pipeline(statements);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const PgResult& written = results[2 + 2 * i];
        batch[i]->done.set_value(written.Rows() ? std::optional(written.Int(0, 0)) : std::nullopt);
    }
}

void PgWriteBatcher::Commit(PgConnection& connection, std::vector<Pending>& batch) {
    std::vector<Pending*> all;
    for (Pending& p : batch) all.push_back(&p);
    // Rows are locked in user order, so two batches never wait on each other in a circle.
    std::stable_sort(all.begin(), all.end(),
                     [](const Pending* a, const Pending* b) { return a->write.userId < b->write.userId; });
    const auto failAll = [&](std::exception_ptr error) {
        for (Pending* p : all) p->done.set_exception(error);
    };
    try {
        CommitTogether(connection, all);
        return;
    } catch (const PgConnectionLost& e) {
        if (e.MayHaveCommitted()) return failAll(std::current_exception());
        Log(std::string(e.what()) + "; trying once more on a new connection");
        try {
            CommitTogether(connection, all);
        } catch (...) {
            failAll(std::current_exception());
        }
        return;
    } catch (const PgError&) {
        if (all.size() == 1) return failAll(std::current_exception());
        // One post the database refused undid the whole batch: each goes again on its own.
    } catch (...) {
        return failAll(std::current_exception());
    }
    for (Pending* p : all) {
        try {
            CommitTogether(connection, {p});
        } catch (...) {
            p->done.set_exception(std::current_exception());
        }
    }
}

}  // namespace catnook::server
