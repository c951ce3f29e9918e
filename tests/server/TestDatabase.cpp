/*
 * Gives a test its own database under a random name and removes it afterwards. The constructor
 * creates a folder or a PostgreSQL schema and builds the matching address; the destructor deletes
 * by the stored name. For PostgreSQL, ask Unavailable first, because the constructor needs the
 * environment variable to be set.
 */
#include "server/TestDatabase.h"

#include <libpq-fe.h>
#include <sodium.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace catnook::server::test {
namespace {

const char* PostgresAddress() { return std::getenv("CATNOOK_TEST_POSTGRES"); }

void RunOnPostgres(const std::string& sql) {
    PGconn* conn = PQconnectdb(PostgresAddress());
    if (PQstatus(conn) != CONNECTION_OK) {
        // Copied before PQfinish, which frees the connection that owns the text.
        std::string message = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error("test PostgreSQL: " + message);
    }
    // PQexec reports the last command's result, so the check below judges `sql` and not the SET.
    // It must be a statement that returns no rows: a SELECT would count as failed.
    PGresult* r = PQexec(conn, ("SET client_min_messages = warning; " + sql).c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    std::string message = PQerrorMessage(conn);
    PQclear(r);
    PQfinish(conn);
    if (!ok) throw std::runtime_error("test PostgreSQL: " + message);
}

std::string RandomName(const std::string& prefix) {
    // Repeated calls are fine: sodium_init gives 1 when already started, and a negative value on
    // failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    return prefix + std::to_string(randombytes_random());
}

}  // namespace

std::string BackendName(Backend backend) {
    return backend == Backend::Sqlite ? "Sqlite" : "Postgres";
}

std::optional<std::string> TestDatabase::Unavailable(Backend backend) {
    if (backend == Backend::Postgres && !PostgresAddress()) {
        return "CATNOOK_TEST_POSTGRES is not set: PostgreSQL was not tested "
               "(scripts/test starts a server and sets it)";
    }
    return std::nullopt;
}

bool TestDatabase::Required() {
    const char* flag = std::getenv("CATNOOK_REQUIRE_POSTGRES");
    // Just the exact text "1" counts; "true" or an unset variable gives false.
    return flag && std::string(flag) == "1";
}

TestDatabase::TestDatabase(Backend backend) : backend_(backend) {
    if (backend == Backend::Sqlite) {
        folder_ = (std::filesystem::temp_directory_path() / RandomName("catnook-test-")).string();
        std::filesystem::create_directories(folder_);
        address_ = folder_ + "/catnook.db";
        return;
    }
    schema_ = RandomName("test_");
    RunOnPostgres("CREATE SCHEMA " + schema_);
    address_ = PostgresAddress();
    address_ += (address_.find('?') == std::string::npos ? "?" : "&");
    // %3D is an encoded "=", so the session starts with search_path set to the new schema and
    // unqualified table names land there.
    address_ += "options=-csearch_path%3D" + schema_;
}

TestDatabase::~TestDatabase() {
    try {
        if (backend_ == Backend::Sqlite) {
            std::filesystem::remove_all(folder_);
        } else {
            // CASCADE takes the test's tables along; a schema that still holds any would otherwise
            // refuse to go.
            RunOnPostgres("DROP SCHEMA " + schema_ + " CASCADE");
        }
    } catch (const std::exception&) {
        // Left behind in a temporary place; nothing a test can do about it.
    }
}

}  // namespace catnook::server::test
