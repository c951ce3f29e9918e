#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace catnook {

// What the backend service answers, as the game sees it.

// One stored entry of the user's data.
struct UserDataRecord {
    std::string Value;
    std::string LastUpdated;
};
using UserDataResult = std::map<std::string, UserDataRecord>;

// Entries to post, in the order the game lists them.
using UserDataEntries = std::vector<std::pair<std::string, std::string>>;

struct LoginResult {
    std::string userName;
    // The session's token: what a later start logs in with instead of a password.
    std::string token;
};

struct PostDataResult {
    long long dataVersion = 0;
};

// The errors the game tells apart; everything else is ServiceError.
enum class BackendErrorCode {
    InvalidUsernameOrPassword,
    AccountNotFound,
    EmailAddressNotAvailable,
    NotAuthenticated,
    TooManyRequests,
    NetworkError,  // no answer: no connection, or a time-out
    ServiceError,
};

struct BackendError {
    BackendErrorCode code = BackendErrorCode::ServiceError;
    std::string error;  // the service's own error name ("AccountNotFound", ...)
    std::string message;
    // Seconds the service asks to wait before the next try (a refusal for
    // too many requests); 0 when it said nothing.
    int retryAfterSeconds = 0;
};

}  // namespace catnook
