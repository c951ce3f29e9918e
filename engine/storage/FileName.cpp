/*
 * Translates between keys and file names in both directions. The decoder checks itself by encoding
 * its result again, so the two functions must change together.
 */
#include "engine/storage/FileName.h"

namespace engine {

namespace {
bool IsPlain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// Lower-case digits are refused because the encoder writes upper case.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string FileNameForKey(std::string_view key) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string name;
    name.reserve(key.size());
    for (size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (IsPlain(c) && !(i == 0 && c == '.')) {
            name += c;
        } else {
            // Unsigned, so that bytes from 0x80 up index kHex correctly. '.' is 0x2E, so ".lock"
            // becomes "%2Elock"; '%' is not plain and becomes "%25".
            const auto byte = static_cast<unsigned char>(c);
            name += '%';
            name += kHex[byte >> 4];
            name += kHex[byte & 0xF];
        }
    }
    return name;
}

std::optional<std::string> KeyForFileName(std::string_view fileName) {
    std::string key;
    for (size_t i = 0; i < fileName.size(); ++i) {
        const char c = fileName[i];
        if (c == '%') {
            // Both digits must be there: in "%4" i + 2 is 2, which equals the size, so it is
            // refused.
            if (i + 2 >= fileName.size()) return std::nullopt;
            const int high = HexValue(fileName[i + 1]);
            const int low = HexValue(fileName[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            key += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (IsPlain(c) && !(i == 0 && c == '.')) {
            key += c;
        } else {
            return std::nullopt;
        }
    }
    // Only the canonical spelling counts, so each key has exactly one file.
    if (FileNameForKey(key) != fileName) return std::nullopt;
    return key;
}

}  // namespace engine
