/*
 * Chooses the storage backend by the prefix of the database string, with one test behind both the
 * reported kind and the store opened.
 */
#include "server/storage/OpenStore.h"

#include "server/storage/postgres/PostgresStore.h"
#include "server/storage/sqlite/SqliteStore.h"

namespace catnook::server {

std::string StoreKind(const std::string& database) {
    return database.starts_with("postgres://") || database.starts_with("postgresql://") ? "postgresql"
                                                                                      : "sqlite";
}

std::unique_ptr<Store> OpenStore(const std::string& database, std::size_t connections) {
    if (StoreKind(database) == "postgresql") {
        return std::make_unique<PostgresStore>(database, connections);
    }
    return std::make_unique<SqliteStore>(database, connections);
}

}  // namespace catnook::server
