/*
 * Checks Base64 against known pairs covering each padding length and over all byte values, and
 * checks that malformed text gives no result.
 */
#include "engine/io/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(Base64Test, RoundTripsRfcVectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64::Encode(std::string_view(plain)), encoded);
    auto decoded = Base64::Decode(encoded);
    ASSERT_TRUE(decoded.has_value()) << encoded;
    EXPECT_EQ(Text(*decoded), plain);
  }
  // 256 bytes are 85 full groups and one byte over, so padding is covered too.
  std::vector<std::uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
  EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(Base64Test, RejectsBadInput) {
  // "Zh==" has a valid length and alphabet but stray bits: "h" is 33, whose low four bits are
  // 0001, not zero.
  for (const char* bad : {"Zg=", "Zg", "Z===", "====", "Zm9v!A==", "Zg==Zg==", "Zm=v", "Zm9v\n",
                          " Zm9v", "Zh==", "Zm9=", "-_8="}) {
    EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace engine
