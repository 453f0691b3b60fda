/*
 * Checks that FromJson reads a complete answer, and that empty text, broken JSON, an array and
 * wrongly typed values leave the defaults.
 */
#include "platform/FacebookLoginRawResult.h"

#include <gtest/gtest.h>

namespace {

TEST(FacebookLoginRawResultTest, ReadsEveryFieldByName) {
  const FacebookLoginRawResult r = FacebookLoginRawResult::FromJson(
      R"({"opened": true, "user_id": "u1", "access_token": "t1", "callback_id": 3, "key_hash": "kh",
          "permissions": "email", "expiration_timestamp": 4102444800, "last_refresh": "1700000000"})");
  EXPECT_EQ(r.access_token, "t1");
  EXPECT_EQ(r.user_id, "u1");
  EXPECT_EQ(r.callback_id, 3);
  EXPECT_EQ(r.key_hash, "kh");
  EXPECT_EQ(r.permissions, "email");
  // The number lies above 2147483647, the largest signed 32-bit value, so a narrower field would
  // fail here.
  EXPECT_EQ(r.expiration_timestamp, 4102444800);
  EXPECT_EQ(r.last_refresh, "1700000000");
  EXPECT_TRUE(r.opened);
}

TEST(FacebookLoginRawResultTest, AbsentOrMistypedFieldsKeepTheirDefaults) {
  for (const char* text : {"", "not json", "[1]", R"({"access_token": 5, "user_id": null, "opened": "yes"})"}) {
    // Four texts share the checks below; the trace tells which one failed.
    SCOPED_TRACE(text);
    const FacebookLoginRawResult r = FacebookLoginRawResult::FromJson(text);
    EXPECT_TRUE(r.access_token.empty());
    EXPECT_TRUE(r.user_id.empty());
    EXPECT_FALSE(r.opened);
    EXPECT_EQ(r.expiration_timestamp, 0);
  }
}

}  // namespace
