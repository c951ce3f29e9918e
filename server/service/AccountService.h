#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/auth/PasswordHasher.h"
#include "server/auth/RateLimiter.h"
#include "server/config/Settings.h"
#include "server/core/Clock.h"
#include "server/service/ApiError.h"
#include "server/storage/Store.h"

namespace catnook::server {

struct SessionGrant {
    std::string token;
    std::string userName;
};

// Registration, log-in and the token check of every data call. Refusals are
// thrown as ApiError.
class AccountService {
public:
    AccountService(Store& store, const Settings& settings, Clock clock);

    // `email` and `titleId` may be left out; when sent they must match this server's.
    SessionGrant Register(const std::string& userName, const std::string& password,
                          const std::optional<std::string>& email,
                          const std::optional<std::string>& titleId, const std::string& clientAddress);
    SessionGrant Login(const std::string& userName, const std::string& password,
                       const std::string& titleId, const std::string& clientAddress);

    // A fresh session for the holder of a live one of `userName`, so a player
    // who keeps playing stays logged in past a token's lifetime.
    SessionGrant Renew(const std::string& authorization, const std::string& userName,
                       const std::string& titleId, const std::string& clientAddress);

    // The user of an "Authorization: Bearer ..." header.
    std::int64_t Authenticate(const std::string& authorization);

private:
    void Limit(RateLimiter& limiter, const std::string& key);
    void CheckTitle(const std::string& titleId) const;
    NewSession MakeSession(std::string& token) const;
    // Refuses a log-in to a name out of failures, unless its address has not failed on it.
    void CheckNameLock(const std::string& userName, const std::string& clientAddress);
    ApiError Failed(const std::string& userName, const std::string& clientAddress, ApiError error);

    Store& store_;
    const Settings& settings_;
    Clock clock_;
    PasswordHasher hasher_;
    // Every attempt from one address.
    RateLimiter perAddress_;
    // Failed log-ins of one name, and of one name from one address (a
    // failure is forgiven a minute later).
    RateLimiter nameFailures_;
    RateLimiter nameAddressFailures_;
};

}  // namespace catnook::server
