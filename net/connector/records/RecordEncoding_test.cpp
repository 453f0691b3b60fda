#include "net/connector/records/RecordEncoding.h"

#include "net/connector/records/collection_list.pb.h"
#include "net/connector/records/community.pb.h"
#include "net/connector/records/control_content.pb.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/party.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/connector/records/server_character_stats.pb.h"
#include "net/connector/records/server_skills_parties.pb.h"
#include "net/connector/records/server_user_data.pb.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/connector/records/shop.pb.h"
#include "net/connector/records/tower_map.pb.h"

#include <google/protobuf/unknown_field_set.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string Hex(const std::string& bytes) {
  std::string out;
  char buf[4];
  for (unsigned char c : bytes) {
    std::snprintf(buf, sizeof buf, out.empty() ? "%02X" : " %02X", c);
    out += buf;
  }
  return out;
}

std::string Bytes(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size();) {
    if (hex[i] == ' ') {
      ++i;
      continue;
    }
    out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return out;
}

std::string Enc(const google::protobuf::Message& m) { return Hex(RecordEncoding::Encode(m)); }

template <typename T>
T Dec(const std::string& hex) {
  T record;
  const std::string bytes = Bytes(hex);
  EXPECT_TRUE(RecordEncoding::Decode(bytes.data(), bytes.size(), record)) << hex;
  return record;
}

TEST(RecordEncodingTest, EmptyRecordsEncodeToNothing) {
  EXPECT_EQ(Enc(KVNF::cs_return_to_select_pc_req()), "");
  EXPECT_EQ(Enc(KVNF::Command()), "");
  EXPECT_EQ(Enc(KVNF::CommonDisplay()), "");
  EXPECT_EQ(Enc(KVNF::PassCode()), "");  // -1 defaults are not written
  EXPECT_EQ(Enc(KVNF::Cheat()), "");
  KVNC::cs_community_message_req chat;
  EXPECT_EQ(Enc(chat), "");
}

TEST(RecordEncodingTest, MembersEqualToTheirDefaultAreNotWritten) {
  KVNF::Item item;
  item.set_id(5);
  item.set_count(1);
  EXPECT_EQ(Enc(item), "08 05");
  item.set_count(0);
  EXPECT_EQ(Enc(item), "08 05 10 00");

  KVNF::Position origin;
  origin.set_x(0);
  origin.set_y(0);
  origin.set_z(-0.0f);  // equal to 0 as a number
  origin.set_degree(0);
  origin.set_ext(0);
  EXPECT_EQ(Enc(origin), "");

  KVNF::cs_channel_action_move_req move;
  move.set_movetype(-1);
  EXPECT_EQ(Enc(move), "");
  move.set_movetype(0);
  EXPECT_EQ(Enc(move), "28 00");

  KVNF::CommonDisplay display;
  display.set_is_closebtn(false);
  EXPECT_EQ(Enc(display), "");
  display.set_is_closebtn(true);
  EXPECT_EQ(Enc(display), "90 01 01");

  KVNF::PrivateStage_Default_Info stage;
  stage.set_housing_open(2);
  EXPECT_EQ(Enc(stage), "");
  stage.set_housing_open(0);
  EXPECT_EQ(Enc(stage), "60 00");

  KVNF::PCEmotion emotion;
  emotion.set_loop(true);
  EXPECT_EQ(Enc(emotion), "");
  emotion.set_loop(false);
  EXPECT_EQ(Enc(emotion), "20 00");

  KVNF::cs_ttowermap_dest_req dest;
  EXPECT_EQ(dest.move_type(), 1);
  dest.set_move_type(1);
  EXPECT_EQ(Enc(dest), "");
  dest.set_move_type(2);
  EXPECT_EQ(Enc(dest), "68 02");

  KVNF::Cheat cheat;
  cheat.set_autoattack(false);
  EXPECT_EQ(Enc(cheat), "18 00");

  KVNF::CompositeString text;
  text.set_context("");
  text.set_stringkey("k");
  EXPECT_EQ(Enc(text), "1A 01 6B");
}

TEST(RecordEncodingTest, EncodeLeavesTheRecordUntouchedAndAppends) {
  KVNF::Item item;
  item.set_count(1);
  std::string out = "ab";
  ASSERT_TRUE(RecordEncoding::Encode(item, out));
  EXPECT_EQ(out, "ab");
  EXPECT_TRUE(item.has_count());
  item.set_id(1);
  ASSERT_TRUE(RecordEncoding::Encode(item, out));
  EXPECT_EQ(Hex(out), "61 62 08 01");
}

TEST(RecordEncodingTest, AbsentMembersReadAsTheirDefaults) {
  EXPECT_EQ(Dec<KVNF::Item>("08 05").count(), 1);
  EXPECT_EQ(Dec<KVNF::Item>("08 05 10 00").count(), 0);
  EXPECT_TRUE(Dec<KVNF::sc_exit_push>("").exit());
  EXPECT_EQ(Dec<KVNC::LoginInfo>("08 01").serverkey(), -1);
  EXPECT_EQ(Dec<KVNF::PassCode>("").change_karma_type(), -1);
  EXPECT_EQ(Dec<KVNF::cs_ttowermap_dest_req>("").move_type(), 1);
  EXPECT_EQ(Dec<KVNF::sc_ttowermap_dest_res>("").move_type(), 0);
  const auto text = Dec<KVNF::CompositeString>("");
  EXPECT_EQ(text.context(), "");
  EXPECT_EQ(text.arguments_size(), 0);
}

TEST(RecordEncodingTest, DecodedMemberHoldingItsDefaultIsNotWrittenAgain) {
  // A peer that writes defaults anyway: count 1 and movetype -1 arrive on the wire.
  EXPECT_EQ(Enc(Dec<KVNF::Item>("08 05 10 01")), "08 05");
  EXPECT_EQ(Enc(Dec<KVNF::cs_channel_action_move_req>(
                "28 FF FF FF FF FF FF FF FF FF 01 30 01")),
            "30 01");
}

TEST(RecordEncodingTest, RequiredMembersAreWrittenWhenTheyHoldAValue) {
  KVNF::sc_shop_purchase_res shop;
  EXPECT_FALSE(shop.has_key());
  EXPECT_EQ(Enc(shop), "08 00");
  shop.set_result_str("");
  EXPECT_EQ(Enc(shop), "08 00");
  shop.set_key("");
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
  KVNF::ServerParty party;
  EXPECT_EQ(Enc(party), "");
  party.mutable_party();
  EXPECT_EQ(Enc(party), "0A 00");
  // Partial records decode: the required members are simply unset.
  EXPECT_FALSE(Dec<KVNF::sc_shop_purchase_res>("18 03").has_key());
}

TEST(RecordEncodingTest, NumbersOnTheWire) {
  KVNF::Position p;
  p.set_ext(-2);
  EXPECT_EQ(Enc(p), "28 FE FF FF FF FF FF FF FF FF 01");
  p.Clear();
  p.set_x(1.5f);
  EXPECT_EQ(Enc(p), "0D 00 00 C0 3F");

  KVNF::PC pc;
  pc.set_tendency_level(-1);  // zigzag: one byte
  EXPECT_EQ(Enc(pc), "C8 03 01");
}

TEST(RecordEncodingTest, MembersAreWrittenInTagOrder) {
  KVNF::Command command;
  command.set_context(2);  // tag 13, declared first
  command.set_id(1);       // tag 1
  EXPECT_EQ(Enc(command), "08 01 68 02");
  const auto decoded = Dec<KVNF::Command>("08 01 68 02");
  EXPECT_EQ(decoded.SerializePartialAsString(), command.SerializePartialAsString());
  EXPECT_EQ(Dec<KVNF::Command>("68 02 08 01").context(), 2);
}

TEST(RecordEncodingTest, ListsAreUnpackedAndAcceptedPacked) {
  KVNF::PartyUpdate update;
  EXPECT_EQ(Enc(update), "");
  EXPECT_EQ(Dec<KVNF::PartyUpdate>("").del_invited_size(), 0);
  const auto packed = Dec<KVNF::PartyUpdate>("2A 02 01 00");
  ASSERT_EQ(packed.del_invited_size(), 2);
  // Elements equal to 0 stay in a list.
  EXPECT_EQ(Enc(packed), "28 01 28 00");
}

TEST(RecordEncodingTest, RepeatedEmbeddedRecordTagsMerge) {
  // message (tag 11) twice: {context "a", arguments "x"} then {stringKey "k", arguments "y"}.
  const auto line = Dec<KVNF::ChattingMessage>("5A 06 0A 01 61 12 01 78 5A 06 1A 01 6B 12 01 79");
  EXPECT_EQ(line.message().context(), "a");
  EXPECT_EQ(line.message().stringkey(), "k");
  ASSERT_EQ(line.message().arguments_size(), 2);
  EXPECT_EQ(line.message().arguments(1), "y");
  EXPECT_EQ(Dec<KVNF::Item>("08 01 08 02").id(), 2);  // the last value wins
}

TEST(RecordEncodingTest, UndeclaredFieldsSurviveUnchanged) {
  // Position: x, ext, then undeclared tag 9 (varint 7), tag 10 (text "hi") and
  // tag 5 with the wrong wire type, which is kept as undeclared too.
  const std::string wire = "0D 00 00 C0 3F 28 03 48 07 52 02 68 69 2D 01 02 03 04";
  const auto p = Dec<KVNF::Position>(wire);
  EXPECT_EQ(p.ext(), 3);
  EXPECT_EQ(p.GetReflection()->GetUnknownFields(p).field_count(), 3);
  EXPECT_EQ(Enc(p), wire);

  // Also when the declared part is rewritten, and inside an embedded record.
  auto dirty = Dec<KVNF::ChattingMessage>("08 00 5A 06 0A 00 48 07 10 01 98 01 02");
  EXPECT_EQ(Enc(dirty), "5A 04 48 07 10 01 98 01 02");
}

TEST(RecordEncodingTest, RequiredMemberIsWrittenBeforeUndeclaredFields) {
  const auto npc = Dec<KVNF::sc_npc_interaction_res>("10 05 F8 01 09");
  EXPECT_EQ(Enc(npc), "08 00 10 05 F8 01 09");
}

TEST(RecordEncodingTest, EmbeddedRecordsAreNormalisedToo) {
  KVNF::sc_channel_relaystart_res relay;
  relay.add_pc()->set_name("");
  relay.add_pc()->set_level(3);
  relay.mutable_control();  // set and empty: written
  EXPECT_EQ(Enc(relay), "22 00 22 02 38 03 32 00");

  // A length prefix that shrinks from two bytes to one.
  KVNF::ChattingMessage line;
  line.mutable_message()->set_context(std::string(124, 'c'));
  const std::string clean = line.SerializePartialAsString();
  line.mutable_message()->set_stringkey("");
  line.set_type(0);
  EXPECT_EQ(RecordEncoding::Encode(line), clean);
}

TEST(RecordEncodingTest, ReservedWordMembersAndTheStatTrap) {
  KVNF::PC pc;
  pc.set_class_("w");
  EXPECT_EQ(Enc(pc), "5A 01 77");
  KVNF::PCControlInstanceDungeon_Challenge challenge;
  challenge.set_new_(true);
  EXPECT_EQ(Enc(challenge), "20 01");

  // add_stat() (not const) appends to `stat`; the `add_stat` list is reached
  // through mutable_add_stat() or a const reference.
  KVNF::sc_clt_action_res clt;
  clt.add_stat();
  clt.mutable_add_stat()->Add();
  const KVNF::sc_clt_action_res& view = clt;
  EXPECT_EQ(clt.stat_size(), 1);
  EXPECT_EQ(view.add_stat().size(), 1);
  EXPECT_EQ(Enc(clt), "42 00 52 00");
}

std::string NestedReplies(int depth) {
  std::string bytes;
  for (int i = 0; i < depth; ++i) {
    std::string outer = "\x22";  // elements, tag 4
    outer.push_back(static_cast<char>(0));
    // length as a varint
    outer.resize(1);
    std::size_t len = bytes.size();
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
  KVNF::RedisScriptReply reply;
  const std::string shallow = NestedReplies(50);
  ASSERT_TRUE(RecordEncoding::Decode(shallow.data(), shallow.size(), reply));
  EXPECT_EQ(RecordEncoding::Encode(reply), shallow);
  const std::string deep = NestedReplies(5000);
  EXPECT_FALSE(RecordEncoding::Decode(deep.data(), deep.size(), reply));
}

TEST(RecordEncodingTest, MalformedBytesFailToDecode) {
  KVNF::Position p;
  const std::string cut = Bytes("0D 00 00");
  EXPECT_FALSE(RecordEncoding::Decode(cut.data(), cut.size(), p));
  const std::string badLength = Bytes("5A 05 01");
  KVNF::ChattingMessage line;
  EXPECT_FALSE(RecordEncoding::Decode(badLength.data(), badLength.size(), line));
  EXPECT_TRUE(RecordEncoding::Decode(nullptr, 0, p));
  EXPECT_FALSE(RecordEncoding::Decode(nullptr, 3, p));
}

}  // namespace
