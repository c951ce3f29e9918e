#pragma once

#include "game/account/DataManager.h"

namespace testing_support {

// Sets the account facade's log-in flag for the length of a test: the flag
// lives as long as the app, so a test leaves it as it found it.
class ScopedLogin {
public:
    explicit ScopedLogin(bool loggedIn) : old_(catnook::DataManager::IsLoginComplete) {
        catnook::DataManager::IsLoginComplete = loggedIn;
    }
    ~ScopedLogin() { catnook::DataManager::IsLoginComplete = old_; }
    ScopedLogin(const ScopedLogin&) = delete;
    ScopedLogin& operator=(const ScopedLogin&) = delete;

private:
    bool old_;
};

}  // namespace testing_support
