/*
 * Fixes the byte format of the codec with small records and hex strings. Encoding is checked for
 * order, number formats, lists and what happens to undeclared fields; decoding is checked for
 * defaults of absent members, merging of repeated tags and refusal of broken input. Several tests
 * decode first and encode the result, so that both directions have to agree on what is kept.
 */
#include "net/connector/records/RecordEncoding.h"

#include "net/connector/records/collection_list.pb.h"
#include "net/connector/records/community.pb.h"
#include "net/connector/records/control_content.pb.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/party.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/connector/records/server_character_stats.pb.h"
#include "net/connector/records/server_user_data.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/connector/records/tower_map.pb.h"
#include "net/connector/records/testing/RecordHex.h"

#include <google/protobuf/unknown_field_set.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using record_testing::Bytes;
using record_testing::Dec;
using record_testing::Enc;
using record_testing::Hex;

TEST(RecordEncodingTest, EmptyRecordsEncodeToNothing) {
  EXPECT_EQ(Enc(KVNF::cs_return_to_select_pc_req()), "");
  EXPECT_EQ(Enc(KVNF::Command()), "");
  EXPECT_EQ(Enc(KVNF::CommonDisplay()), "");
  EXPECT_EQ(Enc(KVNF::PassCode()), "");  // -1 defaults are not written
  EXPECT_EQ(Enc(KVNF::Cheat()), "");
  KVNC::cs_community_message_req chat;
  EXPECT_EQ(Enc(chat), "");
}

TEST(RecordEncodingTest, EncodeLeavesTheRecordUntouchedAndAppends) {
  KVNF::Item item;
  item.set_count(1);
  std::string out = "ab";
  ASSERT_TRUE(RecordEncoding::Encode(item, out));
  // The only member holds its default, so nothing is appended, yet the call succeeds and the
  // member stays set in the record.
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
  // The request and the response each have a move type, with different defaults: 1 above and 0
  // here.
  EXPECT_EQ(Dec<KVNF::sc_ttowermap_dest_res>("").move_type(), 0);
  const auto text = Dec<KVNF::CompositeString>("");
  EXPECT_EQ(text.context(), "");
  EXPECT_EQ(text.arguments_size(), 0);
}

TEST(RecordEncodingTest, NumbersOnTheWire) {
  KVNF::Position p;
  p.set_ext(-2);
  // A negative plain integer is sign-extended to 64 bits and always takes ten bytes after its tag.
  EXPECT_EQ(Enc(p), "28 FE FF FF FF FF FF FF FF FF 01");
  p.Clear();
  p.set_x(1.5f);
  // The float 1.5 has the bits 3FC00000, written with the lowest byte first.
  EXPECT_EQ(Enc(p), "0D 00 00 C0 3F");

  KVNF::PC pc;
  pc.set_tendency_level(-1);  // zigzag: one byte
  // Tag 57 takes the two bytes C8 03; zigzag turns -1 into 1.
  EXPECT_EQ(Enc(pc), "C8 03 01");
}

TEST(RecordEncodingTest, MembersAreWrittenInTagOrder) {
  KVNF::Command command;
  command.set_context(2);  // tag 13, declared first
  command.set_id(1);       // tag 1
  EXPECT_EQ(Enc(command), "08 01 68 02");
  const auto decoded = Dec<KVNF::Command>("08 01 68 02");
  EXPECT_EQ(decoded.SerializePartialAsString(), command.SerializePartialAsString());
  // Reading does not depend on the order of the tags.
  EXPECT_EQ(Dec<KVNF::Command>("68 02 08 01").context(), 2);
}

TEST(RecordEncodingTest, ListsAreUnpackedAndAcceptedPacked) {
  KVNF::PartyUpdate update;
  EXPECT_EQ(Enc(update), "");
  EXPECT_EQ(Dec<KVNF::PartyUpdate>("").del_invited_size(), 0);
  // The tag 2A is member 5 as a length-delimited block that holds both elements; the encoder
  // writes each one under its own tag 28.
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
  // The bytes match because the undeclared fields already stand after the declared ones and in
  // their original order.
  EXPECT_EQ(Enc(p), wire);

  // Also when the declared part is rewritten, and inside an embedded record.
  auto dirty = Dec<KVNF::ChattingMessage>("08 00 5A 06 0A 00 48 07 10 01 98 01 02");
  // Type 0 and the empty context go, so the embedded length shrinks from 6 to 4. Inside it, 10 01
  // stays because tag 2 is a list of texts there and a varint does not fit it; 98 01 02 is the
  // undeclared tag 19 of the outer record.
  EXPECT_EQ(Enc(dirty), "5A 04 48 07 10 01 98 01 02");
}

TEST(RecordEncodingTest, RequiredMemberIsWrittenBeforeUndeclaredFields) {
  const auto npc = Dec<KVNF::sc_npc_interaction_res>("10 05 F8 01 09");
  // The missing id is added as 08 00 in front, in tag order, and not at the end behind the
  // undeclared tag 31.
  EXPECT_EQ(Enc(npc), "08 00 10 05 F8 01 09");
}

TEST(RecordEncodingTest, ReservedWordMembersAndTheStatTrap) {
  KVNF::PC pc;
  // The generated accessor ends in an underscore because the member's name is a C++ keyword; the
  // wire form is not affected.
  pc.set_class_("w");
  EXPECT_EQ(Enc(pc), "5A 01 77");
  KVNF::PCControlInstanceDungeon_Challenge challenge;
  challenge.set_new_(true);
  EXPECT_EQ(Enc(challenge), "20 01");

  // add_stat() (not const) appends to `stat`; the `add_stat` list is reached
  // through mutable_add_stat() or a const reference.
  KVNF::sc_clt_action_res clt;
  // Constness picks the overload: on the non-const object this adds an element to one list, while
  // the same name on the const reference below reads the other list.
  clt.add_stat();
  clt.mutable_add_stat()->Add();
  const KVNF::sc_clt_action_res& view = clt;
  EXPECT_EQ(clt.stat_size(), 1);
  EXPECT_EQ(view.add_stat().size(), 1);
  EXPECT_EQ(Enc(clt), "42 00 52 00");
}

TEST(RecordEncodingTest, MalformedBytesFailToDecode) {
  KVNF::Position p;
  // A 4-byte number of which only two bytes are there.
  const std::string cut = Bytes("0D 00 00");
  EXPECT_FALSE(RecordEncoding::Decode(cut.data(), cut.size(), p));
  // The length promises five bytes but one follows.
  const std::string badLength = Bytes("5A 05 01");
  KVNF::ChattingMessage line;
  EXPECT_FALSE(RecordEncoding::Decode(badLength.data(), badLength.size(), line));
  // A null pointer is accepted with size 0, as an empty record, and refused with any bytes
  // claimed.
  EXPECT_TRUE(RecordEncoding::Decode(nullptr, 0, p));
  EXPECT_FALSE(RecordEncoding::Decode(nullptr, 3, p));
}

}  // namespace
