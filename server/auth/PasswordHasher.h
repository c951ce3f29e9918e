#pragma once

#include <string>

#include "server/config/Settings.h"

namespace catnook::server {

// argon2id password hashes (libsodium's encoded form, which carries its own
// salt and cost, so hashes made with older settings still verify).
class PasswordHasher {
public:
    explicit PasswordHasher(HashCost cost);

    std::string Hash(const std::string& password) const;
    bool Verify(const std::string& password, const std::string& encodedHash) const;

private:
    HashCost cost_;
};

}  // namespace catnook::server
