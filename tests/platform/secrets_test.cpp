// The secrets seam: a password hash is salted (two hashes of one text differ, both check), checks
// only its own text, and a hash string of another kind or cost is refused before any work; the
// digest is BLAKE2b-256.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/secrets/secrets.h"

namespace {

using Hash = char[secrets::PASSWORD_HASH_BYTES];

void Copy(Hash& out, const std::string& text) {
    std::memset(out, 0, sizeof out);
    std::memcpy(out, text.data(), text.size() < sizeof out ? text.size() : sizeof out);
}

TEST(Secrets, TwoHashesOfOneTextDifferAndBothCheckOnlyThatText) {
    Hash first, second;
    ASSERT_TRUE(secrets::HashPassword("alpha", 5, first));
    ASSERT_TRUE(secrets::HashPassword("alpha", 5, second));
    EXPECT_NE(std::string(first), std::string(second)) << "salted";
    EXPECT_EQ(std::string(first).rfind("$argon2id$", 0), 0u);
    EXPECT_TRUE(secrets::IsOurPasswordHash(first));
    EXPECT_TRUE(secrets::PasswordMatchesHash(first, "alpha", 5));
    EXPECT_TRUE(secrets::PasswordMatchesHash(second, "alpha", 5));
    EXPECT_FALSE(secrets::PasswordMatchesHash(first, "alphA", 5)) << "no folding here";
    EXPECT_FALSE(secrets::PasswordMatchesHash(first, "alph", 4));
    EXPECT_EQ(std::string(first).find("alpha"), std::string::npos);
}

// A foreign string names its own cost: one asking for 4 GiB, another algorithm, another cost or
// no end is refused unverified.
TEST(Secrets, AHashOfAnotherKindOrCostIsNotOurs) {
    Hash ours;
    ASSERT_TRUE(secrets::HashPassword("bravo", 5, ours));
    const std::string text = ours;
    const size_t cost = text.find("m=65536,t=2,p=1");
    ASSERT_NE(cost, std::string::npos) << text;
    const std::string variants[] = {
        std::string(text).replace(cost, 15, "m=4194304,t=1,p=1"),
        std::string(text).replace(cost, 15, "m=262144,t=3,p=1"),
        std::string(text).replace(cost, 15, "m=65536,t=1,p=1"),
        std::string(text).replace(0, 10, "$argon2i$"),
        "$argon2id$garbage",
        "",
    };
    for (const std::string& v : variants) {
        Hash hostile;
        Copy(hostile, v);
        EXPECT_FALSE(secrets::IsOurPasswordHash(hostile)) << v;
        EXPECT_FALSE(secrets::PasswordMatchesHash(hostile, "bravo", 5)) << v;
    }
    Hash unterminated;
    std::memset(unterminated, 'a', sizeof unterminated);
    std::memcpy(unterminated, text.data(), text.size());
    EXPECT_FALSE(secrets::IsOurPasswordHash(unterminated));
}

TEST(Secrets, TheDigestIsBlake2b256) {
    uint8_t digest[secrets::DIGEST_BYTES];
    secrets::Digest("abc", 3, digest);
    // BLAKE2b with a 32-byte output of "abc".
    const uint8_t expected[] = {0xbd, 0xdd, 0x81, 0x3c, 0x63, 0x42, 0x39, 0x72, 0x31, 0x71, 0xef,
                                0x3f, 0xee, 0x98, 0x57, 0x9b, 0x94, 0x96, 0x4e, 0x3b, 0xb1, 0xcb,
                                0x3e, 0x42, 0x72, 0x62, 0xc8, 0xc0, 0x68, 0xd5, 0x23, 0x19};
    EXPECT_EQ(std::memcmp(digest, expected, sizeof expected), 0);
    char secret[] = "typed";
    secrets::Wipe(secret, sizeof secret);
    for (char c : secret) EXPECT_EQ(c, 0);
}

} // namespace
