/*
 * Compares encryption with known cipher texts, decrypts them back, and checks that bad input is
 * refused. The first test covers a partial block, an empty text and an exact block; the second
 * covers key size, length and padding.
 */
#include "engine/io/TripleDes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Hash.h"

namespace engine {
namespace {

// Turns each pair of digits into a byte, "0123" into 0x01 and 0x23; an odd last digit is dropped.
std::vector<std::uint8_t> FromHex(std::string_view hex) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

const std::vector<std::uint8_t> kKey = FromHex("0123456789abcdeffedcba987654321089abcdef01234567");

// Expected texts from `openssl enc -des-ede3 -K <key> -nosalt` (ECB, PKCS7).
TEST(TripleDesTest, MatchesOpenSslCommandLine) {
  struct Case {
    std::string plain;
    const char* cipherHex;
  };
  // The third result ends with the whole second one: both texts end in the same full padding
  // block, and ECB encrypts equal blocks alike.
  const Case cases[] = {
      {"The quick brown fox", "5de3127f7a416b4db4d2e7fe238e09eb93cdfb35e6d721d6"},
      {"", "455cf52f367d3b35"},
      {"12345678", "500877cb7b95bc0c455cf52f367d3b35"},  // a whole block of padding
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    auto cipher = TripleDes::EncryptEcb(c.plain, kKey);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(Hash::ToHex(*cipher), c.cipherHex);
    auto plain = TripleDes::DecryptEcb(*cipher, kKey);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(std::string(plain->begin(), plain->end()), c.plain);
  }
}

TEST(TripleDesTest, RejectsBadKeysLengthsAndPadding) {
  std::string error;
  const std::vector<std::uint8_t> shortKey(16, 1);
  EXPECT_FALSE(TripleDes::EncryptEcb("x", shortKey, &error).has_value());
  EXPECT_FALSE(error.empty());

  auto cipher = *TripleDes::EncryptEcb("The quick brown fox", kKey);
  // 24 bytes less 3 leaves 21, not a multiple of 8.
  const std::vector<std::uint8_t> cut(cipher.begin(), cipher.end() - 3);
  EXPECT_FALSE(TripleDes::DecryptEcb(cut, kKey, &error).has_value());

  // The last block decrypted with another key ends in bytes that are not
  // valid padding.
  std::vector<std::uint8_t> otherKey = kKey;
  // Flips the top bit because DES ignores the lowest bit of each key byte; changing that one would
  // leave the key equivalent.
  otherKey[0] ^= 0x80;
  otherKey[23] ^= 0x80;
  error.clear();
  EXPECT_FALSE(TripleDes::DecryptEcb(cipher, otherKey, &error).has_value());
  EXPECT_NE(error.find("padding"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
