/*
 * Compares the encoded hex text of small records with fixed strings to check that an optional
 * member equal to its default leaves no bytes. Several blocks set a member to its default and then
 * to another value, so a zero is written wherever the default is something else. The later tests
 * apply the same rule to members read from the wire and to those inside embedded records.
 */
#include "net/connector/records/RecordEncoding.h"

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/community.pb.h"
#include "net/connector/records/server_character_stats.pb.h"
#include "net/connector/records/server_user_data.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/connector/records/tower_map.pb.h"
#include "net/connector/records/testing/RecordHex.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using record_testing::Bytes;
using record_testing::Dec;
using record_testing::Enc;
using record_testing::Hex;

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
  // Member 18 with wire type 0 gives the tag value 144, which as a varint takes two bytes, 90 01.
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

TEST(RecordEncodingTest, DecodedMemberHoldingItsDefaultIsNotWrittenAgain) {
  // A peer that writes defaults anyway: count 1 and movetype -1 arrive on the wire.
  EXPECT_EQ(Enc(Dec<KVNF::Item>("08 05 10 01")), "08 05");
  // As a varint -1 is sign-extended to 64 bits and takes ten bytes; they go together with their
  // tag.
  EXPECT_EQ(Enc(Dec<KVNF::cs_channel_action_move_req>(
                "28 FF FF FF FF FF FF FF FF FF 01 30 01")),
            "30 01");
}

TEST(RecordEncodingTest, EmbeddedRecordsAreNormalisedToo) {
  KVNF::sc_channel_relaystart_res relay;
  relay.add_pc()->set_name("");
  relay.add_pc()->set_level(3);
  relay.mutable_control();  // set and empty: written
  // The first element loses its empty name but stays as 22 00, since dropping it would change the
  // length of the list.
  EXPECT_EQ(Enc(relay), "22 00 22 02 38 03 32 00");

  // A length prefix that shrinks from two bytes to one.
  KVNF::ChattingMessage line;
  // With tag and length the context takes 126 bytes, so one length byte is enough. The empty
  // string key would add 1A 00 and make 128, which needs two.
  line.mutable_message()->set_context(std::string(124, 'c'));
  const std::string clean = line.SerializePartialAsString();
  line.mutable_message()->set_stringkey("");
  line.set_type(0);
  EXPECT_EQ(RecordEncoding::Encode(line), clean);
}

}  // namespace
