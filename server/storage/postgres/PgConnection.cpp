/*
 * Runs SQL over one libpq connection, singly or as a pipeline, and turns failures into exceptions.
 * Execute and Pipeline first call EnsureOpen, then look up each statement's server-side name in
 * the prepared_ cache. That order matters, because a reconnect empties the cache. Failed results
 * and refused sends end in Fail, which throws PgConnectionLost when the connection is gone and
 * PgError when the server refused the statement.
 */
#include "server/storage/postgres/PgConnection.h"

#include <cctype>
#include <string_view>

#include "server/storage/StoreError.h"

namespace catnook::server {

std::string PgResult::Text(int row, int column) const {
    return std::string(PQgetvalue(result_.get(), row, column),
                       static_cast<std::size_t>(PQgetlength(result_.get(), row, column)));
}

// Needs a non-null integer column: libpq gives a NULL as empty text, on which stoll throws
// std::invalid_argument, not a StoreError.
std::int64_t PgResult::Int(int row, int column) const {
    return std::stoll(PQgetvalue(result_.get(), row, column));
}

PgConnection::PgConnection(std::string connectionString)
    : connectionString_(std::move(connectionString)) {
    Connect();
}

PgConnection::~PgConnection() { PQfinish(conn_); }

void PgConnection::Connect() {
    // PQfinish accepts null, so the first connect takes the same path as a reconnect. Prepared
    // statements end with their server session, so their names must be forgotten with it.
    PQfinish(conn_);
    prepared_.clear();
    // A default connect timeout, which the connection string may override:
    // an unreachable database must fail a request, not hold its thread for minutes.
    const char* keys[] = {"connect_timeout", "dbname", nullptr};
    const char* values[] = {"5", connectionString_.c_str(), nullptr};
    // Expanding dbname lets it hold a whole connection string. Later keywords win, so dbname has
    // to stay after connect_timeout for the string's own timeout to replace the 5 seconds.
    conn_ = PQconnectdbParams(keys, values, /*expand_dbname=*/1);
    if (PQstatus(conn_) != CONNECTION_OK) {
        // libpq's message names host and port, never the password.
        std::string message = PQerrorMessage(conn_);
        // The message was copied first because its buffer belongs to the connection. Freeing here
        // also covers a throw from the constructor, after which the destructor does not run.
        PQfinish(conn_);
        conn_ = nullptr;
        throw StoreError("PostgreSQL connection failed: " + message);
    }
    // Notices ("already exists, skipping") are not worth a log line.
    PQclear(PQexec(conn_, "SET client_encoding = 'UTF8'; SET client_min_messages = warning"));
}

// The items a"b and c become {"a\"b","c"}, and no items become {}. Quoting keeps commas, braces,
// empty strings and the word NULL as plain text.
std::string PgTextArray(const std::vector<std::string>& items) {
    std::string array = "{";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) array += ',';
        array += '"';
        for (char ch : items[i]) {
            if (ch == '"' || ch == '\\') array += '\\';
            array += ch;
        }
        array += '"';
    }
    return array + '}';
}

void PgConnection::EnsureOpen() {
    // Reads only what is already there: a closed socket or the server's
    // goodbye marks the connection bad without a round trip.
    if (conn_ && PQstatus(conn_) == CONNECTION_OK) PQconsumeInput(conn_);
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) Connect();
}

PgResult PgConnection::Execute(const char* sql, const std::vector<std::string>& params) {
    EnsureOpen();
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const std::string& p : params) {
        // These pointers borrow from `params`, which outlives the call.
        values.push_back(p.c_str());
        lengths.push_back(static_cast<int>(p.size()));
    }
    const char* name = Prepared(sql);
    return Check(PQexecPrepared(conn_, name, static_cast<int>(params.size()), values.data(), lengths.data(),
                                nullptr, 0),
                 std::string_view(sql) == "COMMIT");
}

void PgConnection::ExecuteScript(const char* sql) {
    EnsureOpen();
    Check(PQexec(conn_, sql), false);
}

const char* PgConnection::Prepared(const char* sql) {
    // The key is the literal's address, not its text. The name is stored only once the server has
    // accepted the statement, and the returned pointer holds until Connect clears the map, since
    // rehashing does not move its entries.
    auto it = prepared_.find(sql);
    if (it != prepared_.end()) return it->second.c_str();
    std::string name = "s" + std::to_string(prepared_.size());
    Check(PQprepare(conn_, name.c_str(), sql, 0, nullptr), false);
    return prepared_.emplace(sql, std::move(name)).first->second.c_str();
}

std::vector<PgResult> PgConnection::Pipeline(const std::vector<PgStatement>& statements) {
    EnsureOpen();
    // Preparing waits for its answer, which a pipeline cannot.
    for (const PgStatement& st : statements) Prepared(st.sql);
    try {
        return SendAndRead(statements);
    } catch (...) {
        // Left mid-pipeline, the connection is of no more use.
        if (conn_ && PQpipelineStatus(conn_) != PQ_PIPELINE_OFF) {
            PQfinish(conn_);
            conn_ = nullptr;
        }
        throw;
    }
}

std::vector<PgResult> PgConnection::SendAndRead(const std::vector<PgStatement>& statements) {
    if (PQenterPipelineMode(conn_) != 1) Fail(nullptr, false);
    for (const PgStatement& st : statements) {
        std::vector<const char*> values;
        std::vector<int> lengths;
        for (const std::string& p : st.params) {
            values.push_back(p.c_str());
            lengths.push_back(static_cast<int>(p.size()));
        }
        // Pipeline has already prepared every statement, so Prepared only reads its cache here.
        if (PQsendQueryPrepared(conn_, Prepared(st.sql), static_cast<int>(st.params.size()), values.data(),
                                lengths.data(), nullptr, 0) != 1) {
            Fail(nullptr, true);
        }
    }
    // The sync point flushes what is queued and marks where the server stops skipping after an
    // error.
    if (PQpipelineSync(conn_) != 1) Fail(nullptr, true);

    std::vector<PgResult> results;
    PGresult* failure = nullptr;
    // Reading goes on after a failure, because the connection can leave pipeline mode only once
    // every answer is consumed. Without a failure, results[i] belongs to statements[i].
    for (std::size_t i = 0; i < statements.size(); ++i) {
        PGresult* raw = PQgetResult(conn_);
        if (!raw) Fail(failure, true);
        const ExecStatusType status = PQresultStatus(raw);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
            results.emplace_back(raw);
        } else if (!failure && status != PGRES_PIPELINE_ABORTED) {
            // Kept unfreed, since Fail still reads its fields and then clears it. Aborted
            // statements after it carry no cause of their own.
            failure = raw;
        } else {
            PQclear(raw);
        }
        // Each statement's answers end with a null.
        while (PGresult* extra = PQgetResult(conn_)) PQclear(extra);
        if (PQstatus(conn_) == CONNECTION_BAD) Fail(failure, true);
    }
    PGresult* sync = PQgetResult(conn_);
    const bool synced = sync && PQresultStatus(sync) == PGRES_PIPELINE_SYNC;
    PQclear(sync);
    if (!synced || PQexitPipelineMode(conn_) != 1) Fail(failure, true);
    if (failure) {
        // The statements after the failure, COMMIT too, were skipped.
        if (PQtransactionStatus(conn_) != PQTRANS_IDLE) PQclear(PQexec(conn_, "ROLLBACK"));
        Fail(failure, false);
    }
    return results;
}

// Takes over `raw`: it ends up in the PgResult or is cleared by Fail. A null counts as a failure,
// as PQresultStatus reports it as a fatal error.
PgResult PgConnection::Check(PGresult* raw, bool mayHaveCommitted) {
    const ExecStatusType status = PQresultStatus(raw);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(raw, mayHaveCommitted);
    return PgResult(raw);
}

// Takes over `raw`, which may be null when libpq refused a call. The connection is tested first,
// so that callers can tell a lost connection from a refused statement.
void PgConnection::Fail(PGresult* raw, bool mayHaveCommitted) {
    if (PQstatus(conn_) == CONNECTION_BAD) {
        PQclear(raw);
        std::string message = PQerrorMessage(conn_);
        while (!message.empty() && std::isspace(static_cast<unsigned char>(message.back()))) message.pop_back();
        throw PgConnectionLost("PostgreSQL connection lost: " + message, mayHaveCommitted);
    }
    // Only the primary message: the detail line can quote the values.
    const char* primary = raw ? PQresultErrorField(raw, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const char* state = raw ? PQresultErrorField(raw, PG_DIAG_SQLSTATE) : nullptr;
    // Both texts are copied before PQclear, which frees the memory they point into.
    std::string message = primary ? primary : PQerrorMessage(conn_);
    std::string sqlState = state ? state : "";
    PQclear(raw);
    throw PgError("PostgreSQL: " + message, sqlState);
}

}  // namespace catnook::server
