// The request senders of the field protocol that send channel records.
#include <gtest/gtest.h>

#include "net/connector/records/channel.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/testing/SendersTest.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingClientCore.h"

namespace {

using FS = MirelNetworkFieldServer;

// Drives the channel senders against recording fakes and reads back the protobuf records they
// sent. The port lists the records of a type in sending order, and an index into that list counts
// from the start of the test. Actor yaw, speed, selected target and realtime are set on the fakes
// before a call, since the senders read them at that moment.
TEST_F(SendersTest, PlayStartGoesOncePerSequenceNumber) {
  MirelEnterPacketContext& context = *MirelEnterPacketContext::getDefault();
  context.SetSeq(5);
  FS::SendChannelPlayStart();
  FS::SendChannelPlayStart();
  // Seq 0 is sent on both calls and leaves the stored number alone, so 1 record for seq 5 plus 2
  // for seq 0 makes 3.
  context.SetSeq(0);
  FS::SendChannelPlayStart();
  FS::SendChannelPlayStart();
  const auto sent = port.SentOf<KVNF::cs_channel_playstart_req>();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0]->seq(), 5);
  EXPECT_EQ(sent[0]->context(), 1);
  EXPECT_EQ(sent[1]->seq(), 0);
  EXPECT_EQ(context.SendedPlayStartSeq(), 5);
}


TEST_F(SendersTest, ChannelActionWithLocations) {
  MirelLocation here, there, none;
  here.serverCoord = engine::Vector3(1, 0, 1);
  there.serverCoord = engine::Vector3(1, 0, 5);
  FS::SendChannelAction(here, there, 0, 9, 2, 3, none, false);
  EXPECT_TRUE(port.sent.empty());  // no control actor

  services.actors.SetControlActor(0);
  services.actors.yaw = 45.0f;
  services.actors.moveSpd = 6.5f;
  FS::SendChannelAction(here, there, 0, 9, 2, 3, none, false);
  const KVNF::Command& move = port.SentOf<KVNF::cs_channel_action_req>().at(0)->command();
  EXPECT_FLOAT_EQ(move.movespd(), 6.5f);
  // From (1, 0, 1) to (1, 0, 5) the difference is (0, 0, 4) and atan2(0, 4) is 0, which replaces
  // the actor's 45.
  EXPECT_FLOAT_EQ(move.current_pos().degree(), 0.0f);  // towards +z
  EXPECT_FLOAT_EQ(move.target_pos().z(), 5.0f);
  EXPECT_FALSE(move.has_target_pos2());  // the zero vector is no position
  EXPECT_EQ(move.target_id(), 9);
  EXPECT_EQ(move.context(), 3);

  services.actors.selectedTarget = 12;
  FS::SendChannelAction(here, there, 4, 9, 2, 3, there, true);
  const KVNF::Command& autoTarget = port.SentOf<KVNF::cs_channel_action_req>().at(1)->command();
  // In auto-target mode both target positions are dropped although the locations passed are set.
  EXPECT_FALSE(autoTarget.has_target_pos());
  EXPECT_FALSE(autoTarget.has_target_pos2());
  EXPECT_FALSE(autoTarget.has_movespd());
  EXPECT_FLOAT_EQ(autoTarget.current_pos().degree(), 45.0f);
  EXPECT_EQ(autoTarget.current_target_id(), 12);
  EXPECT_FALSE(autoTarget.has_target_id());

  services.core.realtime = 1.5f;
  FS::SendStopMove(2, 3, 4);
  const KVNF::Command& stop = port.SentOf<KVNF::cs_channel_action_req>().at(2)->command();
  EXPECT_EQ(stop.current_pos().ShortDebugString(), stop.target_pos().ShortDebugString());
  EXPECT_FLOAT_EQ(stop.current_pos().degree(), 45.0f);
  EXPECT_EQ(stop.context(), 1500);  // the one context rule of the client
  EXPECT_EQ(FS::YawBetween(engine::Vector3(0, 0, 0), engine::Vector3(-1, 0, 0)), 270.0f);
}

}  // namespace
