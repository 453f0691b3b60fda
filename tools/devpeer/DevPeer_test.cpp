// The scripted player against the loopback gateway and the scripted field
// server: the road into the field, a move, a skill on the wolf, any record
// a test sends, the bounded queue and a dropped link; each read on the
// peer's own thread and on a loop shared by peers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/player_option.pb.h"
#include "net/connector/records/RecordRegistry.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devgateway/DevGateway.h"
#include "tools/devpeer/DevPeer.h"
#include "tools/devpeer/DevPeerLoop.h"

namespace {

using devpeer::DevPeer;
using namespace std::chrono_literals;

// The parameter: the peers read on a shared loop.
class DevPeerTest : public ::testing::TestWithParam<bool> {
 protected:
  // The scenario is loaded and the gateway started before the field is attached; a failed ASSERT
  // here keeps the test body from running.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(field.LoadScenario(DEVFIELD_SCENARIOS "/main_road.json", &error)) << error;
    ASSERT_TRUE(gw.Start(&error)) << error;
    field.Attach(gw);
  }
  void TearDown() override {
    field.Detach();
    gw.Stop();
  }

  // Reads the gateway's port, so it is of use only once SetUp has started the gateway. With the
  // parameter false the loop stays null and the peer reads on a thread of its own.
  DevPeer::Options Options(std::size_t queueLimit = 4096) {
    DevPeer::Options o;
    o.port = gw.Port();
    o.queueLimit = queueLimit;
    if (GetParam()) o.loop = &loop;
    return o;
  }

  devpeer::DevPeerLoop loop{2};  // outlives the tests' peers
  devgateway::DevGateway gw;
  devfield::DevFieldServer field;
};

// Walks the whole road once and checks each step from both ends: what the peer keeps, and what the
// field server was asked.
TEST_P(DevPeerTest, WalksIntoTheFieldMovesAndHitsTheWolf) {
  // Atomic because the observer counts on the reader thread while the test reads it here; declared
  // before the peer so that it outlives it.
  std::atomic<int> observed{0};
  DevPeer peer(Options());
  peer.SetObserver([&observed](const DevPeer::Received&) { ++observed; });
  ASSERT_TRUE(peer.Connect()) << peer.Error();
  EXPECT_TRUE(gw.WaitForHandshake(1s));
  EXPECT_TRUE(gw.TunnelOpen(0));
  ASSERT_TRUE(peer.Login("dev")) << peer.Error();
  ASSERT_TRUE(peer.SelectCharacter(1)) << peer.Error();
  EXPECT_EQ(peer.CharacterId(), 1001);
  ASSERT_TRUE(peer.EnterField()) << peer.Error();
  EXPECT_EQ(peer.Capsule(), "cap1");
  EXPECT_EQ(peer.Position().x(), 5);
  EXPECT_EQ(peer.Position().z(), 5);

  // The pushes after play start, in the order sent: the field's actors
  // (the wolf and the elder) come first.
  const std::optional<KVNF::sc_channel_add_push> added = peer.Next<KVNF::sc_channel_add_push>();
  ASSERT_TRUE(added);
  std::vector<std::int64_t> ids;
  for (const auto& pc : added->pc()) ids.push_back(pc.id());
  EXPECT_THAT(ids, ::testing::IsSupersetOf({std::int64_t{3001}, std::int64_t{4001}}));
  // Matches anything and so takes the front of the queue: an answer of the road still lying there
  // would show up here instead of the push.
  const std::optional<DevPeer::Received> next = peer.Take([](const DevPeer::Received&) { return true; });
  ASSERT_TRUE(next);
  EXPECT_EQ(next->Name(), "sc_channel_update_push");

  KVNF::Position ahead = peer.Position();
  ahead.set_z(7);
  ASSERT_TRUE(peer.Move(ahead));
  ASSERT_TRUE(field.WaitForRequest("cs_channel_update_position_req", 1, 1s));
  // The wait above makes sure the request has reached the field server, so the last one recorded
  // is the move: from z 5, where the character entered, to z 7, with Move's default duration.
  const std::string moved = field.Requests().back().text;
  EXPECT_NE(moved.find("current_pos { x: 5 z: 5 }"), std::string::npos) << moved;
  EXPECT_NE(moved.find("target_pos { x: 5 z: 7 }"), std::string::npos) << moved;
  EXPECT_NE(moved.find("duration: 300"), std::string::npos) << moved;
  EXPECT_EQ(peer.Position().z(), 7);

  ASSERT_TRUE(peer.UseSkill(1101, 3001, 44));
  // Next skips records that do not match and leaves them queued, so the cast (actor 1001) and the
  // wolf's answer (actor 3001) are told apart by actor though both come as the same record type.
  const auto cast = peer.Next<KVNF::sc_channel_command_push>(
      [](const KVNF::sc_channel_command_push& p) { return p.pc_size() == 1 && p.pc(0).id() == 1001; });
  ASSERT_TRUE(cast);
  EXPECT_EQ(cast->pc(0).command().value(), 1101);
  EXPECT_EQ(cast->pc(0).command().target_id(), 3001);
  EXPECT_EQ(cast->pc(0).command().current_pos().z(), 7);
  const auto hit = peer.Next<KVNF::sc_channel_command_push>(
      [](const KVNF::sc_channel_command_push& p) { return p.pc_size() == 1 && p.pc(0).id() == 3001; });
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->pcupdate(0).hp(0), 30);
  // The observer runs before a record is queued, so all that was taken is already counted: the
  // four pushes above and the answers of the road's steps.
  EXPECT_GT(observed.load(), 5);
  EXPECT_EQ(peer.Lost(), 0u);
}

// A refused step fails with its reason in Error but leaves the link and the field tunnel up, which
// the option request further down depends on.
TEST_P(DevPeerTest, SendsAnyRecordAndRefusedStepsSayWhy) {
  DevPeer peer(Options());
  ASSERT_TRUE(peer.Connect()) << peer.Error();
  EXPECT_FALSE(peer.Login("intruder"));
  EXPECT_NE(peer.Error().find("refused"), std::string::npos) << peer.Error();
  EXPECT_FALSE(peer.EnterField());  // no character selected
  EXPECT_NE(peer.Error().find("channel enter refused"), std::string::npos) << peer.Error();

  KVNF::cs_pc_option_change_req change;
  change.set_context(8);
  change.set_type(10);
  change.add_update_list()->set_id(3);
  ASSERT_TRUE(peer.Send(change));
  const auto answer = peer.Next<KVNF::sc_pc_option_change_res>();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->context(), 8);
  ASSERT_EQ(answer->data_size(), 1);
  // A record with no message id, or on a tunnel never opened, is not sent.
  EXPECT_FALSE(peer.Send(KVNF::Position()));
  EXPECT_FALSE(peer.Send(change, 1));
}

TEST_P(DevPeerTest, AFullQueueLetsTheOldestGoAndCountsThem) {
  DevPeer peer(Options(3));
  ASSERT_TRUE(peer.Connect()) << peer.Error();
  // With room for three, pushes 1 to 3 fill the queue, 4 pushes out 1 and 5 pushes out 2. Waiting
  // for reason 5 means all five were handled before Lost is read; taking it out leaves 3 and 4.
  for (int reason = 1; reason <= 5; ++reason) {
    ASSERT_TRUE(field.SendPush(0, "sc_exit_push", "{\"reason\": " + std::to_string(reason) + "}"));
  }
  const auto last = peer.Next<KVNF::sc_exit_push>([](const KVNF::sc_exit_push& p) { return p.reason() == 5; });
  ASSERT_TRUE(last);
  EXPECT_EQ(peer.Lost(), 2u);
  const std::vector<DevPeer::Received> rest = peer.TakeAll();
  ASSERT_EQ(rest.size(), 2u);
  EXPECT_EQ(static_cast<const KVNF::sc_exit_push&>(*rest[0].record).reason(), 3);
  // A short time-out of its own, as this wait is meant to run out and would otherwise last the
  // default three seconds.
  EXPECT_FALSE(peer.Next<KVNF::sc_exit_push>({}, 50ms));

  // Counted-only records are neither decoded nor queued.
  DevPeer::Options counting = Options();
  counting.countedOnly = {*RecordRegistry::MessageIdOf(*KVNF::sc_exit_push::descriptor())};
  DevPeer counter(counting);
  ASSERT_TRUE(counter.Connect()) << counter.Error();
  ASSERT_TRUE(field.SendPush(0, "sc_exit_push", "{}"));
  // Serves as a marker: it is sent after the exit push on the same tunnel, so once it arrives the
  // exit push has been dealt with and the counts below are final.
  ASSERT_TRUE(field.SendPush(0, "sc_channel_playstart_res", "{}"));
  EXPECT_TRUE(counter.Next<KVNF::sc_channel_playstart_res>());
  EXPECT_EQ(counter.Counted(), 1u);
  EXPECT_TRUE(counter.TakeAll().empty());
}

// Observed-only records reach the observer, each as it was sent, and are
// never queued; other records queue as before.
TEST_P(DevPeerTest, ObservedOnlyRecordsGoToTheObserverAlone) {
  DevPeer::Options watching = Options();
  watching.observedOnly = {*RecordRegistry::MessageIdOf(*KVNF::sc_exit_push::descriptor())};
  DevPeer peer(watching);
  std::mutex seenMutex;
  std::vector<int> reasons;
  peer.SetObserver([&](const DevPeer::Received& got) {
    // The observer is given every decoded record, so it picks by type. It copies the reason out
    // because the record is reused for the next push of that id.
    if (const auto* exit = dynamic_cast<const KVNF::sc_exit_push*>(got.record.get())) {
      std::lock_guard lock(seenMutex);
      reasons.push_back(exit->reason());
    }
  });
  ASSERT_TRUE(peer.Connect()) << peer.Error();
  ASSERT_TRUE(field.SendPush(0, "sc_exit_push", "{\"reason\": 4}"));
  ASSERT_TRUE(field.SendPush(0, "sc_exit_push", "{}"));
  ASSERT_TRUE(field.SendPush(0, "sc_exit_push", "{\"reason\": 6}"));
  ASSERT_TRUE(field.SendPush(0, "sc_channel_playstart_res", "{}"));
  EXPECT_TRUE(peer.Next<KVNF::sc_channel_playstart_res>());
  EXPECT_TRUE(peer.TakeAll().empty());
  std::lock_guard lock(seenMutex);
  // The middle push sets no reason and must read as 0; a kept record not cleared between pushes
  // would show 4 again.
  EXPECT_EQ(reasons, (std::vector<int>{4, 0, 6}));
}

// Covers both ways a link ends: the peer lets go and the gateway notices, then the gateway kills
// the session and the peer notices.
TEST_P(DevPeerTest, ADroppedLinkEndsTheGatewaySessionAndAKilledOneIsSeen) {
  DevPeer peer(Options());
  ASSERT_TRUE(peer.Connect()) << peer.Error();
  ASSERT_TRUE(gw.HasSession());
  peer.Drop();
  // Drop takes effect on the peer's side at once, while the gateway learns of it only from the
  // closed socket, hence the wait on the next line.
  EXPECT_FALSE(peer.Connected());
  EXPECT_TRUE(gw.WaitForSessionEnd(1s));
  EXPECT_FALSE(peer.Send(KVNF::cs_login_req()));

  ASSERT_TRUE(peer.Connect()) << peer.Error();  // the same peer links again
  gw.SendKill();
  // The kill is noticed on the reader's thread some time after SendKill returns, so the state is
  // polled for up to a second.
  const auto end = std::chrono::steady_clock::now() + 1s;
  while (peer.Connected() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
  EXPECT_FALSE(peer.Connected());
}

// Bool gives false and true, so each TEST_P above runs twice: once with a reader thread per peer
// and once on the shared loop.
INSTANTIATE_TEST_SUITE_P(OwnThreadOrSharedLoop, DevPeerTest, ::testing::Bool());

// Stands outside the fixture because it must have no gateway running, and so runs once, on the
// peer's own thread setup.
TEST(DevPeerLinkTest, NoGatewaySaysWhy) {
  DevPeer::Options o;
  o.port = 1;  // nothing listens there
  DevPeer peer(o);
  EXPECT_FALSE(peer.Connect());
  EXPECT_NE(peer.Error().find("cannot connect"), std::string::npos) << peer.Error();
}

}  // namespace
