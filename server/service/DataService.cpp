/*
 * Checks requests for a user's key-value data and passes them to the store. Callers supply a user
 * id that is taken as given, so authentication must come first. Limits are held by reference and
 * must outlive the service.
 */
#include "server/service/DataService.h"

#include "server/service/ApiError.h"
#include "server/service/InputRules.h"

namespace catnook::server {

DataService::DataService(Store& store, const Limits& limits, Clock clock)
    : store_(store), limits_(limits), clock_(std::move(clock)) {}

void DataService::CheckKey(const std::string& key) const {
    if (auto problem = InputRules::CheckKey(key, limits_)) throw ApiError(400, "InvalidKey", *problem);
}

DataEntries DataService::ReadAll(std::int64_t userId) { return store_.ReadAllData(userId); }

DataEntries DataService::Read(std::int64_t userId, const std::vector<std::string>& keys) {
    if (keys.empty()) throw ApiError(400, "InvalidRequest", "name at least one key");
    // Counts the keys as sent, so a key named twice counts twice.
    if (keys.size() > limits_.maxKeysPerUser) {
        throw ApiError(400, "TooManyKeys", "a user holds at most " +
                                               std::to_string(limits_.maxKeysPerUser) + " keys");
    }
    for (const std::string& key : keys) CheckKey(key);
    return store_.ReadData(userId, keys);
}

std::int64_t DataService::Write(std::int64_t userId, const std::map<std::string, std::string>& values,
                                const std::optional<std::string>& permission) {
    if (values.empty()) throw ApiError(400, "InvalidRequest", "\"data\" needs at least one key");
    const std::string access = permission.value_or("Private");
    if (access != "Public" && access != "Private") {
        throw ApiError(400, "InvalidPermission", "\"permission\" is \"Public\" or \"Private\"");
    }
    // The whole batch is checked before the store is called, so one bad entry means nothing is
    // written.
    for (const auto& [key, value] : values) {
        CheckKey(key);
        if (auto problem = InputRules::CheckValue(value, limits_)) {
            // CheckValue gives only a text, so the size is compared again to choose the status:
            // 413 for a value that is too long, 400 for one refused for its content.
            throw ApiError(value.size() > limits_.maxValueBytes ? 413 : 400, "InvalidValue",
                           "\"" + key + "\": " + *problem);
        }
    }
    // The key limit goes along because only the store knows which keys the user already has. An
    // empty result means the write would pass that limit.
    const auto version =
        store_.WriteData(userId, values, access, ToUnixMillis(clock_()), limits_.maxKeysPerUser);
    if (!version) {
        throw ApiError(400, "TooManyKeys", "a user holds at most " +
                                               std::to_string(limits_.maxKeysPerUser) + " keys");
    }
    return *version;
}

}  // namespace catnook::server
