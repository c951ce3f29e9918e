#pragma once

#include <libpq-fe.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/storage/StoreError.h"

namespace catnook::server {

// A statement failed; `sqlState` tells why (23505: a unique key is taken).
class PgError : public StoreError {
public:
    PgError(const std::string& message, std::string sqlState)
        : StoreError(message), sqlState_(std::move(sqlState)) {}
    const std::string& SqlState() const { return sqlState_; }

private:
    std::string sqlState_;
};

// The connection broke under a statement. `MayHaveCommitted` when that
// statement was COMMIT: then nobody knows whether the transaction stands.
class PgConnectionLost : public StoreError {
public:
    PgConnectionLost(const std::string& message, bool mayHaveCommitted)
        : StoreError(message), mayHaveCommitted_(mayHaveCommitted) {}
    bool MayHaveCommitted() const { return mayHaveCommitted_; }

private:
    bool mayHaveCommitted_;
};

// The rows of one statement.
class PgResult {
public:
    explicit PgResult(PGresult* result) : result_(result, &PQclear) {}

    int Rows() const { return PQntuples(result_.get()); }
    std::string Text(int row, int column) const;
    std::int64_t Int(int row, int column) const;

private:
    std::unique_ptr<PGresult, decltype(&PQclear)> result_;
};

// A statement with its parameters, for a pipeline.
struct PgStatement {
    const char* sql;
    std::vector<std::string> params;
};

// A text[] parameter in PostgreSQL's array syntax: every element quoted.
std::string PgTextArray(const std::vector<std::string>& items);

// One PostgreSQL connection. Every statement goes out with bound parameters,
// prepared once per connection (the text must be a string literal: it keys
// the cache).
// A connection that drops throws PgConnectionLost and is opened again on the
// next statement.
class PgConnection {
public:
    explicit PgConnection(std::string connectionString);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    PgResult Execute(const char* sql, const std::vector<std::string>& params = {});
    // Sends every statement at once and then reads every answer: one round
    // trip for all. Throws as Execute does for the first that failed (those
    // after it were skipped); a connection lost on the way may have
    // committed whatever COMMIT the statements hold.
    std::vector<PgResult> Pipeline(const std::vector<PgStatement>& statements);
    // Runs several statements that take no parameters (the schema).
    void ExecuteScript(const char* sql);

    // Runs `work` in a transaction, committing when it returns and rolling
    // back when it throws.
    template <class Work>
    auto InTransaction(Work&& work);

private:
    void Connect();
    // Opens the connection again when it is closed or, as a restart of the
    // database leaves it, dead while it looks open.
    void EnsureOpen();
    std::vector<PgResult> SendAndRead(const std::vector<PgStatement>& statements);
    // The name `sql` is prepared under on this connection.
    const char* Prepared(const char* sql);
    PgResult Check(PGresult* raw, bool mayHaveCommitted);
    [[noreturn]] void Fail(PGresult* raw, bool mayHaveCommitted);

    std::string connectionString_;
    PGconn* conn_ = nullptr;
    std::unordered_map<const char*, std::string> prepared_;
};

template <class Work>
auto PgConnection::InTransaction(Work&& work) {
    Execute("BEGIN");
    try {
        auto result = work(*this);
        Execute("COMMIT");
        return result;
    } catch (...) {
        if (conn_ && PQstatus(conn_) == CONNECTION_OK) PQclear(PQexec(conn_, "ROLLBACK"));
        throw;
    }
}

}  // namespace catnook::server
