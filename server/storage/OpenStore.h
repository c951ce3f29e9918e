#pragma once

#include <memory>
#include <string>

#include "server/storage/Store.h"

namespace catnook::server {

// A postgres:// or postgresql:// address opens PostgreSQL; anything else is
// the path of an SQLite file (created when missing).
std::unique_ptr<Store> OpenStore(const std::string& database, std::size_t connections);

// "postgresql" or "sqlite": safe to log, unlike the connection string.
std::string StoreKind(const std::string& database);

}  // namespace catnook::server
