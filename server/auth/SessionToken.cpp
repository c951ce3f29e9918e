/*
 * Makes session tokens from random bytes and turns a received token into the hex text it is stored
 * as. Hash decodes the token and hashes its raw bytes, so text of another form than Generate's
 * gets no digest.
 */
#include "server/auth/SessionToken.h"

#include <sodium.h>

#include <array>

namespace catnook::server::SessionToken {
namespace {

constexpr std::size_t kTokenBytes = 32;
constexpr int kVariant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

}  // namespace

std::string Generate() {
    std::array<unsigned char, kTokenBytes> raw{};
    randombytes_buf(raw.data(), raw.size());
    // 32 bytes take 43 characters without padding, and the macro adds one for the NUL, which the
    // resize below drops.
    std::string text(sodium_base64_ENCODED_LEN(kTokenBytes, kVariant), '\0');
    sodium_bin2base64(text.data(), text.size(), raw.data(), raw.size(), kVariant);
    text.resize(text.size() - 1);  // the terminating NUL
    sodium_memzero(raw.data(), raw.size());
    return text;
}

std::optional<std::string> Hash(const std::string& token) {
    std::array<unsigned char, kTokenBytes> raw{};
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, the decoder stops at a foreign character without failing, so end must
    // also be compared.
    if (token.size() != sodium_base64_ENCODED_LEN(kTokenBytes, kVariant) - 1 ||
        sodium_base642bin(raw.data(), raw.size(), token.data(), token.size(), nullptr, &length,
                          &end, kVariant) != 0 ||
        length != kTokenBytes || end != token.data() + token.size()) {
        return std::nullopt;
    }
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), raw.data(), raw.size(), nullptr, 0);
    // Two digits a byte, plus the NUL that sodium_bin2hex writes and pop_back removes.
    std::string hex(digest.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    hex.pop_back();
    return hex;
}

}  // namespace catnook::server::SessionToken
