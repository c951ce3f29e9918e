#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace catnook::server {

struct StoredUser {
    std::int64_t id = 0;
    std::string passwordHash;
};

struct NewSession {
    std::string tokenHash;
    std::int64_t expiresMillis = 0;
};

struct DataEntry {
    std::string value;
    std::int64_t updatedMillis = 0;
};
using DataEntries = std::map<std::string, DataEntry>;

// Everything the service keeps. Implementations are thread-safe, and every
// method either completes or throws StoreError having changed nothing.
class Store {
public:
    virtual ~Store() = default;

    // Creates the account with its first session in one transaction;
    // nullopt when the user name or the e-mail is taken.
    virtual std::optional<std::int64_t> CreateUser(const std::string& userName,
                                                   const std::string& email,
                                                   const std::string& passwordHash,
                                                   const NewSession& session,
                                                   std::int64_t nowMillis) = 0;
    virtual std::optional<StoredUser> FindUser(const std::string& userName) = 0;

    // Adds a session and drops the user's expired ones.
    virtual void AddSession(std::int64_t userId, const NewSession& session,
                            std::int64_t nowMillis) = 0;
    // The user a live session belongs to.
    virtual std::optional<std::int64_t> FindSessionUser(const std::string& tokenHash,
                                                        std::int64_t nowMillis) = 0;

    // Throws StoreError unless the database answers a query now.
    virtual void Ping() = 0;

    virtual DataEntries ReadAllData(std::int64_t userId) = 0;
    virtual DataEntries ReadData(std::int64_t userId, const std::vector<std::string>& keys) = 0;

    // Writes all values at once and returns the user's new data version;
    // nullopt (and nothing written) when the user would hold more than
    // `maxKeys` keys.
    virtual std::optional<std::int64_t> WriteData(std::int64_t userId,
                                                  const std::map<std::string, std::string>& values,
                                                  const std::string& permission,
                                                  std::int64_t nowMillis, std::size_t maxKeys) = 0;
};

}  // namespace catnook::server
