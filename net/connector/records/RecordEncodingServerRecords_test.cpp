/*
 * Checks required members and deeply nested records against exact bytes. A required number is
 * written even when unset, while a required text or embedded record appears only once it is set.
 * The nesting test builds its input by hand, since it needs more levels than the decoder accepts.
 */
#include "net/connector/records/RecordEncoding.h"

#include "net/connector/records/quest.pb.h"
#include "net/connector/records/shop.pb.h"
#include "net/connector/records/testing/RecordHex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using record_testing::Bytes;
using record_testing::Dec;
using record_testing::Enc;
using record_testing::Hex;
using record_testing::NewRecordNamed;

TEST(RecordEncodingTest, RequiredMembersAreWrittenWhenTheyHoldAValue) {
  KVNF::sc_shop_purchase_res shop;
  EXPECT_FALSE(shop.has_key());
  EXPECT_EQ(Enc(shop), "08 00");
  shop.set_result_str("");
  EXPECT_EQ(Enc(shop), "08 00");
  shop.set_key("");
  // A required text is written once it is set, even when empty, unlike the optional result text
  // above.
  EXPECT_EQ(Enc(shop), "08 00 12 00");
  shop.set_shoptype(0);
  shop.set_result(3);
  EXPECT_EQ(Enc(shop), "08 00 12 00 18 03");

  KVNF::sc_npc_interaction_res npc;
  EXPECT_EQ(Enc(npc), "08 00");
  npc.set_result(5);
  EXPECT_EQ(Enc(npc), "08 00 10 05");
  npc.set_npcid(0);
  EXPECT_EQ(Enc(npc), "08 00 10 05");
  npc.set_npcid(7);
  EXPECT_EQ(Enc(npc), "08 07 10 05");

  // A required embedded record is written when set, also when it is empty.
  // The server records are made by name, so that this file does not read their large header.
  const std::unique_ptr<google::protobuf::Message> party = NewRecordNamed("KVNF.ServerParty");
  ASSERT_NE(party, nullptr);
  EXPECT_EQ(Enc(*party), "");
  // Asking for the mutable record is enough to mark it as set.
  party->GetReflection()->MutableMessage(party.get(), party->GetDescriptor()->FindFieldByName("party"));
  EXPECT_EQ(Enc(*party), "0A 00");
  // Partial records decode: the required members are simply unset.
  EXPECT_FALSE(Dec<KVNF::sc_shop_purchase_res>("18 03").has_key());
}

// Builds records nested in each other from the inside out: a depth of 2 gives 22 02 22 00.
std::string NestedReplies(int depth) {
  std::string bytes;
  for (int i = 0; i < depth; ++i) {
    std::string outer = "\x22";  // elements, tag 4
    outer.push_back(static_cast<char>(0));
    // length as a varint
    outer.resize(1);
    std::size_t len = bytes.size();
    // Writes seven bits at a time, lowest first, with the top bit set while more follow. From the
    // 65th level on two bytes are needed, as the length is then 128, or 80 01.
    do {
      std::uint8_t b = len & 0x7F;
      len >>= 7;
      if (len) b |= 0x80;
      outer.push_back(static_cast<char>(b));
    } while (len);
    bytes = outer + bytes;
  }
  return bytes;
}

TEST(RecordEncodingTest, SelfRecursiveRecordDecodesWithinADepthLimit) {
  const std::unique_ptr<google::protobuf::Message> record = NewRecordNamed("KVNF.RedisScriptReply");
  ASSERT_NE(record, nullptr);
  google::protobuf::Message& reply = *record;
  const std::string shallow = NestedReplies(50);
  ASSERT_TRUE(RecordEncoding::Decode(shallow.data(), shallow.size(), reply));
  EXPECT_EQ(RecordEncoding::Encode(reply), shallow);
  // Failure must come back as false, not as an exhausted stack.
  const std::string deep = NestedReplies(5000);
  EXPECT_FALSE(RecordEncoding::Decode(deep.data(), deep.size(), reply));
}

}  // namespace
