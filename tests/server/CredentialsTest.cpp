// Password hashes and session tokens.
#include <gtest/gtest.h>

#include <set>

#include "server/auth/PasswordHasher.h"
#include "server/auth/SessionToken.h"

namespace catnook::server {
namespace {

TEST(PasswordHasherTest, RealCostHashesAreArgon2idAndVerify) {
    const PasswordHasher hasher{HashCost{}};  // the production defaults
    const std::string hash = hasher.Hash("correct horse");
    EXPECT_TRUE(hash.starts_with("$argon2id$"));
    // The encoded hash carries its own cost: m is Argon2's memory in KiB, so this pins the default
    // at 64 MiB and fails if the default changes.
    EXPECT_NE(hash.find("m=65536"), std::string::npos);
    EXPECT_EQ(hash.find("correct horse"), std::string::npos);
    EXPECT_TRUE(hasher.Verify("correct horse", hash));
    EXPECT_FALSE(hasher.Verify("correct horsE", hash));
    // Same password, new salt.
    EXPECT_NE(hasher.Hash("correct horse"), hash);
}

// Verify has to take the cost from the stored hash, not from its own hasher, or changing the cost
// would lock out existing passwords.
TEST(PasswordHasherTest, HashesOfOtherCostsStillVerify) {
    const PasswordHasher cheap{HashCost{1, 8192}};
    const PasswordHasher other{HashCost{3, 16384}};
    // The explicit length keeps the NUL: 2 + 1 + 8 = 11 bytes. Without it the string would end at
    // "pw" and the mismatch check below would fail.
    const std::string withNul("pw\0with nul", 11);
    EXPECT_TRUE(other.Verify(withNul, cheap.Hash(withNul)));
    EXPECT_FALSE(other.Verify("pw", cheap.Hash(withNul)));
    EXPECT_FALSE(cheap.Verify("anything", "not a hash"));
}

TEST(SessionTokenTest, TokensAreRandomAndHashedForStorage) {
    std::set<std::string> tokens;
    for (int i = 0; i < 100; ++i) tokens.insert(SessionToken::Generate());
    // The set drops duplicates, so a full 100 means no token repeated.
    EXPECT_EQ(tokens.size(), 100u);
    const std::string token = *tokens.begin();
    // 256 / 6 rounds up to 43 characters, without padding.
    EXPECT_EQ(token.size(), 43u);  // 256 bits in URL-safe base64
    const auto hash = SessionToken::Hash(token);
    ASSERT_TRUE(hash);
    EXPECT_EQ(*hash, *SessionToken::Hash(token));
    EXPECT_EQ(hash->find(token), std::string::npos);
    EXPECT_NE(*hash, *SessionToken::Hash(*std::next(tokens.begin())));
}

TEST(SessionTokenTest, TextThatIsNoTokenHasNoHash) {
    const std::string token = SessionToken::Generate();
    // Wrong lengths (0, 42, 44), then the right length with characters outside the alphabet.
    for (const std::string& bad : {std::string(), token.substr(1), token + "A", std::string(43, '!'),
                                   std::string(43, '\0'), token.substr(0, 42) + "="}) {
        EXPECT_FALSE(SessionToken::Hash(bad)) << bad;
    }
}

}  // namespace
}  // namespace catnook::server
