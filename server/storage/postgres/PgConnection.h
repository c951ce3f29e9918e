#pragma once

#include <libpq-fe.h>

#include <cstdint>
#include <memory>
#include <string>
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

// One PostgreSQL connection. Every statement goes out with bound parameters.
// A connection that drops throws PgConnectionLost and is opened again on the
// next statement.
class PgConnection {
public:
    explicit PgConnection(std::string connectionString);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    PgResult Execute(const char* sql, const std::vector<std::string>& params = {});
    // Runs several statements that take no parameters (the schema).
    void ExecuteScript(const char* sql);

    // Runs `work` in a transaction, committing when it returns and rolling
    // back when it throws.
    template <class Work>
    auto InTransaction(Work&& work);

private:
    void Connect();
    PgResult Check(PGresult* raw, const char* sql);

    std::string connectionString_;
    PGconn* conn_ = nullptr;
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
