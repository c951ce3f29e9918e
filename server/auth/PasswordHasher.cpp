/*
 * Makes and checks password hashes through libsodium, which the constructor starts.
 */
#include "server/auth/PasswordHasher.h"

#include <sodium.h>

#include <stdexcept>

namespace catnook::server {

PasswordHasher::PasswordHasher(HashCost cost) : cost_(cost) {
    // An already started library returns 1, so further hashers can be built.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

std::string PasswordHasher::Hash(const std::string& password) const {
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), cost_.opsLimit,
                              cost_.memLimit, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("password hashing ran out of memory");
    }
    return out;
}

bool PasswordHasher::Verify(const std::string& password, const std::string& encodedHash) const {
    // The cost is read from encodedHash, not cost_; a malformed hash gives false like a wrong
    // password.
    return crypto_pwhash_str_verify(encodedHash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace catnook::server
