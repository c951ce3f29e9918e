/*
 * Scrambles save values by XOR with a repeating key and reads them back. Numbers go through their
 * decimal text, and both directions use the key held by CurrentKey.
 */
#include "game/save/EncryptHelper.h"

#include <algorithm>
#include <charconv>

namespace catnook {

namespace {
std::string& CurrentKey() {
    static std::string key(EncryptHelper::kDefaultKey);
    return key;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

const std::string& EncryptHelper::key() { return CurrentKey(); }

// A refused key leaves the current one in place. After a change, values written under the former
// key no longer decode to their text.
bool EncryptHelper::SetKey(std::string_view key) {
    if (key.size() != 6 || !std::all_of(key.begin(), key.end(), IsAsciiLetter)) return false;
    CurrentKey() = std::string(key);
    return true;
}

std::string EncryptHelper::EncryptString(std::string_view text) {
    // Our texts are UTF-8 already: scramble the bytes as they are.
    const std::string& k = key();
    std::string out(text);
    // The key repeats, so with six letters byte 6 uses k[0] again. SetKey's length check also
    // keeps this modulo from being zero.
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ k[i % k.size()]);
    return out;
}

void EncryptHelper::SetInt(engine::StorageWriter& out, std::string_view key, int value) {
    out.SetString(key, EncryptString(std::to_string(value)));
}

int EncryptHelper::GetInt(const engine::Storage& in, std::string_view key, int defaultValue) {
    if (!in.HasKey(key)) return defaultValue;
    const std::optional<std::string> stored = in.GetString(key);
    // The key exists but yields no text, which counts as damaged data and not as a missing value.
    if (!stored) throw SaveDataError("not a scrambled text");
    const std::string text = DecryptString(*stored);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end check is what refuses
    // "12x"; numbers too large for an int arrive as an error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw SaveDataError("not a whole number");
    return value;
}

void EncryptHelper::SetString(engine::StorageWriter& out, std::string_view key, std::string_view text) {
    out.SetString(key, EncryptString(text));
}

std::string EncryptHelper::GetString(const engine::Storage& in, std::string_view key) {
    // A missing key gives an empty text, while a present one without text throws.
    if (!in.HasKey(key)) return {};
    const std::optional<std::string> stored = in.GetString(key);
    if (!stored) throw SaveDataError("not a scrambled text");
    return DecryptString(*stored);
}

}  // namespace catnook
