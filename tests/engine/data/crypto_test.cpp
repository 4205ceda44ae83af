/*
 * Pins the checksum, digest and cipher functions to fixed known answers, so that their output
 * stays compatible with other implementations. ToHex and FromHex carry the binary values as
 * readable text. The cipher is also run in both directions and then given cut input, which it must
 * refuse instead of returning wrong bytes.
 */
#include "engine/data/crypto.h"

#include <gmock/gmock.h>

#include "engine/data/encoding.h"

namespace quoffles {
namespace {

TEST(Crypto, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926);
    EXPECT_EQ(Crc32({}), 0u);
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(HmacMd5("Jefe", "what do ya want for nothing?")), "750c783e6ab0b503eaa86e310a5db738");
    EXPECT_EQ(ToHex(HmacMd5({}, {})), "74e6f7298a9c2d168935f58c001bad88");

    EXPECT_TRUE(SignaturesMatch("abc", "abc"));
    EXPECT_FALSE(SignaturesMatch("abc", "abd"));
    EXPECT_FALSE(SignaturesMatch("", "abc"));
}

TEST(Crypto, AesMatchesThePublishedVectorAndRefusesDamage) {
    const AesCipher cipher(*FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
                           *FromHex("000102030405060708090a0b0c0d0e0f"));
    const Bytes plain = *FromHex("6bc1bee22e409f96e93d7e117393172a");
    const Bytes encrypted = cipher.Encrypt(plain);
    // Only the start is compared because padding follows: the 16 bytes of plain text fill one
    // block, and a second block holds the padding.
    EXPECT_THAT(ToHex(encrypted), testing::StartsWith("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    EXPECT_EQ(cipher.Decrypt(encrypted), plain);
    EXPECT_EQ(cipher.Encrypt("").size(), 16u);
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt("")), "");

    // 31 bytes are no whole number of blocks. 16 bytes are, but they decrypt to the plain text
    // itself, whose last byte 2a, or 42, cannot be a padding length within a 16-byte block.
    for (const std::size_t size : {0, 16, 31})
        EXPECT_THROW(cipher.Decrypt(encrypted.substr(0, size)), FormatError);
    // The key must have 32 bytes. A wrong key is the caller's mistake and gives invalid_argument,
    // while bad encrypted data gives FormatError.
    EXPECT_THROW(AesCipher(Bytes(16, 'k'), Bytes(16, 'v')), std::invalid_argument);
}

}  // namespace
}  // namespace quoffles
