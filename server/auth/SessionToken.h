#pragma once

#include <optional>
#include <string>

namespace catnook::server {

// Bearer tokens: 256 random bits, sent as URL-safe base64. Only a hash of a
// token is stored, so a copy of the database does not open sessions.
namespace SessionToken {

std::string Generate();

// The stored form of a token; nullopt when the text cannot be one of ours.
std::optional<std::string> Hash(const std::string& token);

}  // namespace SessionToken
}  // namespace catnook::server
