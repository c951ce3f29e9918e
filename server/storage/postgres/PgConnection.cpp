#include "server/storage/postgres/PgConnection.h"

#include <cctype>
#include <string_view>

#include "server/storage/StoreError.h"

namespace catnook::server {

std::string PgResult::Text(int row, int column) const {
    return std::string(PQgetvalue(result_.get(), row, column),
                       static_cast<std::size_t>(PQgetlength(result_.get(), row, column)));
}

std::int64_t PgResult::Int(int row, int column) const {
    return std::stoll(PQgetvalue(result_.get(), row, column));
}

PgConnection::PgConnection(std::string connectionString)
    : connectionString_(std::move(connectionString)) {
    Connect();
}

PgConnection::~PgConnection() { PQfinish(conn_); }

void PgConnection::Connect() {
    PQfinish(conn_);
    // A default connect timeout, which the connection string may override:
    // an unreachable database must fail a request, not hold its thread for minutes.
    const char* keys[] = {"connect_timeout", "dbname", nullptr};
    const char* values[] = {"5", connectionString_.c_str(), nullptr};
    conn_ = PQconnectdbParams(keys, values, /*expand_dbname=*/1);
    if (PQstatus(conn_) != CONNECTION_OK) {
        // libpq's message names host and port, never the password.
        std::string message = PQerrorMessage(conn_);
        PQfinish(conn_);
        conn_ = nullptr;
        throw StoreError("PostgreSQL connection failed: " + message);
    }
    // Notices ("already exists, skipping") are not worth a log line.
    PQclear(PQexec(conn_, "SET client_encoding = 'UTF8'; SET client_min_messages = warning"));
}

PgResult PgConnection::Execute(const char* sql, const std::vector<std::string>& params) {
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) Connect();
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const std::string& p : params) {
        values.push_back(p.c_str());
        lengths.push_back(static_cast<int>(p.size()));
    }
    return Check(PQexecParams(conn_, sql, static_cast<int>(params.size()), nullptr, values.data(),
                              lengths.data(), nullptr, 0),
                 sql);
}

void PgConnection::ExecuteScript(const char* sql) {
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) Connect();
    Check(PQexec(conn_, sql), sql);
}

PgResult PgConnection::Check(PGresult* raw, const char* sql) {
    const ExecStatusType status = PQresultStatus(raw);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && PQstatus(conn_) == CONNECTION_BAD) {
        PQclear(raw);
        std::string message = PQerrorMessage(conn_);
        while (!message.empty() && std::isspace(static_cast<unsigned char>(message.back()))) message.pop_back();
        throw PgConnectionLost("PostgreSQL connection lost: " + message, std::string_view(sql) == "COMMIT");
    }
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        // Only the primary message: the detail line can quote the values.
        const char* primary = raw ? PQresultErrorField(raw, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
        const char* state = raw ? PQresultErrorField(raw, PG_DIAG_SQLSTATE) : nullptr;
        std::string message = primary ? primary : PQerrorMessage(conn_);
        std::string sqlState = state ? state : "";
        PQclear(raw);
        throw PgError("PostgreSQL: " + message, sqlState);
    }
    return PgResult(raw);
}

}  // namespace catnook::server
