/*
 * Decides whether names, passwords, keys and values are acceptable. Each check returns nothing
 * when the input passes, or a sentence for the client when it does not; callers choose the status
 * and throw. Lengths are counted in bytes, not characters.
 */
#include "server/service/InputRules.h"

namespace catnook::server::InputRules {
namespace {

constexpr std::size_t kMinUserName = 3;
constexpr std::size_t kMaxUserName = 32;

// Spelled out as ASCII ranges, so the answer does not depend on the locale and bytes from 0x80 up
// are refused.
bool IsUserNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates
// or code points past U+10FFFF.
bool IsUtf8(const std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char c = *p++;
        if (c < 0x80) continue;
        int more = 0;
        unsigned min = 0, code = 0;
        // The lead byte tells how many continuation bytes follow, and min is the smallest code
        // point that needs that length. C0 80 decodes to 0, below 0x80, and is refused as
        // overlong.
        if ((c & 0xe0) == 0xc0) {
            more = 1, min = 0x80, code = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            more = 2, min = 0x800, code = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            more = 3, min = 0x10000, code = c & 0x07;
        } else {
            // Reached by a continuation byte with no lead (0x80 to 0xbf) and by 0xf8 and above.
            return false;
        }
        // Must precede the loop, which reads that many bytes without looking at the end again.
        if (end - p < more) return false;
        for (int i = 0; i < more; ++i, ++p) {
            if ((*p & 0xc0) != 0x80) return false;
            code = (code << 6) | (*p & 0x3f);
        }
        // E2 82 AC gives 0x20ac and passes; ED A0 80 gives 0xd800, a surrogate, and is refused.
        if (code < min || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
    }
    return true;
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
    // Read as unsigned char: with a signed char, bytes of multi-byte UTF-8 would be negative and
    // fail the test against 0x20.
    for (unsigned char c : key) {
        if (c < 0x20 || c == 0x7f || c == ',') return "a key may not hold commas or control characters";
    }
    // Keys in a query are raw bytes once decoded; every database must take them alike.
    if (!IsUtf8(key)) return "a key must be UTF-8 text";
    return std::nullopt;
}

std::optional<std::string> CheckValue(const std::string& value, const Limits& limits) {
    // DataService repeats this same comparison to pick its status, so the two must change
    // together.
    if (value.size() > limits.maxValueBytes) {
        return "a value has at most " + std::to_string(limits.maxValueBytes) + " bytes";
    }
    if (value.find('\0') != std::string::npos) return "a value may not hold NUL characters";
    return std::nullopt;
}

}  // namespace catnook::server::InputRules
