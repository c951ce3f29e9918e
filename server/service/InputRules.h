#pragma once

#include <optional>
#include <string>

#include "server/config/Settings.h"

namespace catnook::server {

// What names, passwords, keys and values may look like. Each check returns
// the reason a text is refused, or nothing when it is fine.
namespace InputRules {

// 3 to 32 letters, digits, '_', '-' and '.': user names end up in file
// names on the device.
std::optional<std::string> CheckUserName(const std::string& name);
std::optional<std::string> CheckPassword(const std::string& password, const Limits& limits);
// Keys travel comma-separated in a query, so no commas and no control characters.
std::optional<std::string> CheckKey(const std::string& key, const Limits& limits);
std::optional<std::string> CheckValue(const std::string& value, const Limits& limits);

}  // namespace InputRules
}  // namespace catnook::server
