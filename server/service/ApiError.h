#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

namespace catnook::server {

// A refusal the client should see: HTTP status, a stable error name the game
// can compare, and a message for people.
class ApiError : public std::runtime_error {
public:
    ApiError(int status, std::string error, const std::string& message,
             std::optional<std::chrono::seconds> retryAfter = std::nullopt)
        : std::runtime_error(message), status_(status), error_(std::move(error)),
          retryAfter_(retryAfter) {}

    int Status() const { return status_; }
    const std::string& Error() const { return error_; }
    std::optional<std::chrono::seconds> RetryAfter() const { return retryAfter_; }

private:
    int status_;
    std::string error_;
    std::optional<std::chrono::seconds> retryAfter_;
};

}  // namespace catnook::server
