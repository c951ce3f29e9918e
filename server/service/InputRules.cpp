#include "server/service/InputRules.h"

namespace catnook::server::InputRules {
namespace {

constexpr std::size_t kMinUserName = 3;
constexpr std::size_t kMaxUserName = 32;

bool IsUserNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

}  // namespace

std::optional<std::string> CheckUserName(const std::string& name) {
    if (name.size() < kMinUserName || name.size() > kMaxUserName) {
        return "a user name has 3 to 32 characters";
    }
    for (char c : name) {
        if (!IsUserNameChar(c)) return "a user name may only hold letters, digits, '_', '-' and '.'";
    }
    return std::nullopt;
}

std::optional<std::string> CheckPassword(const std::string& password, const Limits& limits) {
    if (password.size() < limits.minPasswordBytes || password.size() > limits.maxPasswordBytes) {
        return "a password has " + std::to_string(limits.minPasswordBytes) + " to " +
               std::to_string(limits.maxPasswordBytes) + " bytes";
    }
    return std::nullopt;
}

std::optional<std::string> CheckKey(const std::string& key, const Limits& limits) {
    if (key.empty() || key.size() > limits.maxKeyBytes) {
        return "a key has 1 to " + std::to_string(limits.maxKeyBytes) + " bytes";
    }
    for (unsigned char c : key) {
        if (c < 0x20 || c == 0x7f || c == ',') return "a key may not hold commas or control characters";
    }
    return std::nullopt;
}

std::optional<std::string> CheckValue(const std::string& value, const Limits& limits) {
    if (value.size() > limits.maxValueBytes) {
        return "a value has at most " + std::to_string(limits.maxValueBytes) + " bytes";
    }
    if (value.find('\0') != std::string::npos) return "a value may not hold NUL characters";
    return std::nullopt;
}

}  // namespace catnook::server::InputRules
