#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/config/Settings.h"
#include "server/core/Clock.h"
#include "server/storage/Store.h"

namespace catnook::server {

// A user's key-value data: read all, read some keys, write several at once.
// Checks every key and value against the limits; refusals are thrown as ApiError.
class DataService {
public:
    DataService(Store& store, const Limits& limits, Clock clock);

    DataEntries ReadAll(std::int64_t userId);
    DataEntries Read(std::int64_t userId, const std::vector<std::string>& keys);
    // Returns the user's new data version. `permission` is "Public" or
    // "Private" (the default when left out).
    std::int64_t Write(std::int64_t userId, const std::map<std::string, std::string>& values,
                       const std::optional<std::string>& permission);

private:
    void CheckKey(const std::string& key) const;

    Store& store_;
    const Limits& limits_;
    Clock clock_;
};

}  // namespace catnook::server
