/*
 * Fixes the exact text of the record dump and the masking of secret members, with small test
 * records for layout and the game's records for real field names. Tests compare the whole text
 * where layout matters and search for fragments elsewhere. Masking is checked from both sides: the
 * secret value is absent, and the name with "***" is present for several members, since a member
 * that was simply left out would pass the first check alone.
 */
#include "net/connector/RecordDebugString.h"

#include <gtest/gtest.h>

#include "net/connector/DEZConnector.h"
#include "net/connector/SecretFieldPolicy.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/server_shift.pb.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "net/connector/testdata/test_records.pb.h"

namespace {

// Names stand on the same tabs as their record's brace, while list entries stand one tab deeper
// than the closing bracket. Unset lists and bytes and the unsigned color are absent; unset texts
// and numbers show their defaults.
TEST(RecordDebugStringTest, NestedListsAndRecordsIndent) {
  KVNT::sc_dump_res r;
  r.set_id(5);
  r.add_a(1);
  r.add_a(2);
  r.mutable_pos()->set_x(1.5);
  r.set_flag(true);
  const std::string text = RecordDebugString::DebugString(r, false);
  // Members in declaration order: id, a, pos, then the rest at their defaults.
  const std::string expected =
      "{\n"
      "\"id\": 5,\n"
      "\"a\": [\n"
      "\t\t1,\n"
      "\t\t2\n"
      "\t],\n"
      "\"pos\": {\n"
      "\t\"x\": 1.5,\n"
      "\t\"y\": 0\n"
      "\t},\n"
      "\"name\": \"\",\n"
      "\"flag\": true,\n"
      "\"ratio\": 0,\n"
      "\"session_key\": \"\",\n"
      "\"device_token\": \"\",\n"
      "\"purchaseToken\": \"\",\n"
      "\"coupon_id\": \"\",\n"
      "\"device_id\": \"\"\n"
      "}";
  EXPECT_EQ(text, expected);
  EXPECT_EQ(RecordDebugString::DebugString(r, true), "sc_dump_res\n" + expected);
}

TEST(RecordDebugStringTest, RecordOfUnprintedMembersIsBracesAndEmptyLine) {
  KVNT::Vec v;
  EXPECT_EQ(RecordDebugString::DebugString(v, false), "{\n\"x\": 0,\n\"y\": 0\n}");
  KVNT::sc_big_res big;
  EXPECT_EQ(RecordDebugString::DebugString(big, false), "{\n\"v\": 0\n}");
  KVNT::sc_nested_res n;
  // mutable_child marks the child as set, so it is printed with its default depth; its own child
  // is unset and left out, which ends the nesting.
  n.mutable_child();
  const std::string text = RecordDebugString::DebugString(n, false);
  EXPECT_EQ(text, "{\n\"child\": {\n\t\"depth\": 0\n\t},\n\"depth\": 0\n}");
}

TEST(RecordDebugStringTest, TextIsEscapedAndUnsignedLeftOut) {
  KVNT::sc_dump_res r;
  r.set_name("a b.c\t(d)");
  r.set_color(0xFF00FF);
  const std::string text = RecordDebugString::DebugString(r, false);
  EXPECT_NE(text.find("\"name\": \"a\\ b\\.c\\t\\(d\\)\""), std::string::npos) << text;
  EXPECT_EQ(text.find("color"), std::string::npos);
  // Both quotes are part of the search, so the name's value, which begins with a and a backslash,
  // cannot match.
  EXPECT_EQ(text.find("\"a\""), std::string::npos);  // an empty list is left out
}

TEST(RecordDebugStringTest, SecretsAreMasked) {
  KVNT::sc_dump_res r;
  r.set_session_key("tok-abc");
  r.set_device_token("push-123");
  // Generated accessors are lower case, but the dump takes the name as declared, purchaseToken,
  // and that spelling is what the policy is asked about.
  r.set_purchasetoken("gp-xyz");
  r.set_coupon_id("FREE100");
  r.set_device_id("dev-42");
  r.set_name("player");
  const std::string text = RecordDebugString::DebugString(r, false);
  for (const char* secret : {"tok-abc", "push-123", "gp-xyz", "FREE100", "dev-42"}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  }
  EXPECT_NE(text.find("\"session_key\": \"***\""), std::string::npos);
  EXPECT_NE(text.find("\"coupon_id\": \"***\""), std::string::npos);
  EXPECT_NE(text.find("\"name\": \"player\""), std::string::npos);
}

TEST(RecordDebugStringTest, SecretNamePatterns) {
  for (const char* name : {"session_key", "market_session_key", "device_token", "purchaseToken", "appAccountToken",
                           "coupon_id", "device_id", "session_checksum", "session_idfa", "session_gaid", "session_adid",
                           "session_idfv", "uuid", "thebackend_uuid", "AdMob_AD_ID", "custom_user_id", "user_id",
                           "obfuscatedExternalAccountId", "passcode", "advertising_id", "login_id"}) {
    EXPECT_TRUE(SecretFieldPolicy::IsSecret(name)) << name;
  }
  // Near misses that must stay readable: guid differs from uuid by one letter, and passive shares
  // its start with passcode. A looser match on key, uid or pass would hide them.
  for (const char* name : {"key", "item_key", "serverkey", "name", "device_name", "device_type", "login_type", "text",
                           "guid", "friend_guid", "field_code", "result_code", "passive", "add_passive"}) {
    EXPECT_FALSE(SecretFieldPolicy::IsSecret(name)) << name;
  }
}

// The game's own records: account, install and advertising ids and entry
// codes are masked, records included; character ids stay readable.
TEST(RecordDebugStringTest, AccountDeviceAndAdvertIdsAndCodesOfGameRecordsAreMasked) {
  KVNF::LoginResult_PCControl_Store store;
  store.set_uuid("store-acct-1");
  KVNF::Client_InitData init;
  init.set_admob_ad_id("ad-unit-2");
  KVNF::LoginPCSlot slot;
  slot.set_thebackend_uuid("backend-3");
  slot.set_guid("char-77");
  KVNF::cs_client_launch_push launch;
  launch.set_custom_user_id("user-4");
  KVNF::Rollback_Shift shift;
  // passcode is a record: it is masked as a whole, so its sub_type is never visited.
  shift.mutable_passcode()->set_sub_type("code-5");
  shift.set_field_code("F100");
  // Joined into one text, so each search covers all five dumps.
  const std::string text = RecordDebugString::DebugString(store, false) + RecordDebugString::DebugString(init, false) +
                           RecordDebugString::DebugString(slot, false) + RecordDebugString::DebugString(launch, false) +
                           RecordDebugString::DebugString(shift, false);
  for (const char* secret : {"store-acct-1", "ad-unit-2", "backend-3", "user-4", "code-5"}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  }
  for (const char* masked : {"\"uuid\": \"***\"", "\"AdMob_AD_ID\": \"***\"", "\"thebackend_uuid\": \"***\"",
                             "\"custom_user_id\": \"***\"", "\"passcode\": \"***\""}) {
    EXPECT_NE(text.find(masked), std::string::npos) << masked << "\n" << text;
  }
  EXPECT_NE(text.find("\"guid\": \"char-77\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"field_code\": \"F100\""), std::string::npos) << text;
}

TEST(RecordDebugStringTest, BytesListsAndDepthEnd) {
  KVNT::sc_dump_res r;
  r.set_buffer(std::string("\x01\x02\xff", 3));
  r.add_points()->set_x(2);
  r.add_tags("t 1");
  const std::string text = RecordDebugString::DebugString(r, false);
  EXPECT_NE(text.find("\"buffer\": <3 bytes: 0102ff>"), std::string::npos) << text;
  // The list is at one tab, so its entries start at two, and the record's members line up with its
  // brace.
  EXPECT_NE(text.find("\"points\": [\n\t\t{\n\t\t\"x\": 2,\n\t\t\"y\": 0\n\t\t}\n\t]"), std::string::npos) << text;
  EXPECT_NE(text.find("\"tags\": [\n\t\t\"t\\ 1\"\n\t]"), std::string::npos) << text;

  KVNT::sc_nested_res root;
  KVNT::sc_nested_res* at = &root;
  // 300 levels go well past kMaxDepth of 64, so the marker must appear.
  for (int i = 0; i < 300; ++i) at = at->mutable_child();
  const std::string deep = RecordDebugString::DebugString(root, false);
  EXPECT_NE(deep.find("{...}"), std::string::npos);
  // A null record gives an empty text, even with the type name asked for.
  EXPECT_EQ(DEZConnector::DebugString(nullptr, true), "");
}

}  // namespace
