#pragma once

#include <string>

#include "game/account/DataManager.h"

namespace testing_support {

// Sets the account facade's log-in flag for the length of a test: the flag
// lives as long as the app, so a test leaves it as it found it. Without a
// service of the test's own, posts go nowhere (no service is set).
class ScopedLogin {
public:
    explicit ScopedLogin(bool loggedIn, std::string serviceUrl = "")
        : old_(catnook::DataManager::IsLoginComplete), oldUrl_(catnook::DataManager::ServiceUrl) {
        catnook::DataManager::Shutdown();
        catnook::DataManager::IsLoginComplete = loggedIn;
        catnook::DataManager::ServiceUrl = std::move(serviceUrl);
    }
    ~ScopedLogin() {
        catnook::DataManager::Shutdown();
        catnook::DataManager::IsLoginComplete = old_;
        catnook::DataManager::ServiceUrl = oldUrl_;
    }
    ScopedLogin(const ScopedLogin&) = delete;
    ScopedLogin& operator=(const ScopedLogin&) = delete;

private:
    bool old_;
    std::string oldUrl_;
};

}  // namespace testing_support
