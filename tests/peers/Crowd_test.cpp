// A crowd in the client's field: 200 scripted players enter beside the
// assembled client and move five times a second each. The client plays on
// through it: every move push reaches the client once, in each mover's
// order, and every peer stays served. (How fast the server delivers a
// crowd's moves is measured by mirel-devserver-bench.)
#include <future>
#include <map>

#include "net/connector/records/RecordRegistry.h"
#include "net/connector/records/channel.pb.h"
#include "net/session/MirelNetwork.h"
#include "services/ActorsFace.h"
#include "tests/peers/PeersTestFixture.h"
#include "tools/devpeer/DevPeerCrowd.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPeers = 200;
constexpr double kMovesPerSecond = 5;
constexpr auto kMoving = std::chrono::seconds(1);

class CrowdTest : public PeersTestFixture {
 protected:
  // Steps the client's frames while the crowd goes on for a while.
  void StepFor(Clock::duration span) {
    const Clock::time_point end = Clock::now() + span;
    while (Clock::now() < end) {
      frames_.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  }
};

TEST_F(CrowdTest, EveryMoveOfTwoHundredPeersReachesTheClientInOrder) {
  ASSERT_NO_FATAL_FAILURE(AddPeerCharacters(kPeers));
  ASSERT_NO_FATAL_FAILURE(StartClientInPlay());
  devpeer::DevPeerCrowd::Options options;
  options.peer = PeerOptions();
  options.peer.queueLimit = 256;
  // The others' moves are only counted at the peers.
  options.peer.countedOnly = {*RecordRegistry::MessageIdOf(*KVNF::sc_channel_update_position_push::descriptor())};
  options.peers = kPeers;
  options.readers = 4;  // the peers' links read on a shared loop
  options.movesPerSecond = kMovesPerSecond;
  options.maxMoves = 100;
  devpeer::DevPeerCrowd crowd(options);
  std::future<std::string> started = std::async(std::launch::async, [&crowd] {
    std::string error;
    return crowd.Start(&error) ? std::string() : error;
  });
  // The client plays on while the crowd walks in.
  ASSERT_TRUE(Pump([&] { return started.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 200000));
  const std::string error = started.get();
  ASSERT_EQ(error, "");
  ActorsFace& actors = ActorsFace::Get();
  ASSERT_TRUE(Pump([&] {
    for (int i = 0; i < kPeers; ++i) {
      if (!actors.HasActor(kFirstPeerCharacter + i)) return false;
    }
    return true;
  }, 20000)) << "the client did not show every peer";

  // The crowd moves for a while; the client steps on until every move
  // reached it (a sanitizer tree's server takes longer than the moving
  // to send the others' pushes of each move).
  crowd.StartMoving();
  StepFor(kMoving);
  crowd.StopMoving();
  int sent = 0;
  for (int i = 0; i < kPeers; ++i) sent += crowd.MovesSent(i);
  EXPECT_GE(sent, static_cast<int>(kPeers * kMovesPerSecond * 0.8 * std::chrono::seconds(kMoving).count()));
  const Clock::time_point drainEnd = Clock::now() + std::chrono::seconds(120);
  while (static_cast<int>(log_.Moves().size()) < sent && Clock::now() < drainEnd) {
    StepFor(std::chrono::milliseconds(100));
  }
  ASSERT_GE(static_cast<int>(log_.Moves().size()), sent) << log_.Moves().size() << " moves of " << sent << " reached the client";
  Pump([] { return false; }, 30);

  // Every move reached the client once, each mover's in the order sent.
  std::map<std::int64_t, int> last;
  int inOrder = 0;
  for (const ClientPushLog::Move& m : log_.Moves()) {
    KVNF::Position at;
    at.set_x(m.x);
    at.set_y(m.y);
    at.set_z(m.z);
    const std::optional<int> number = crowd.MoveNumber(m.actor, at);
    if (!number) continue;
    EXPECT_EQ(*number, last[m.actor] + 1) << "move of " << m.actor << " out of order";
    last[m.actor] = *number;
    ++inOrder;
  }
  EXPECT_EQ(inOrder, sent);
  for (int i = 0; i < kPeers; ++i) EXPECT_EQ(last[kFirstPeerCharacter + i], crowd.MovesSent(i)) << "peer " << i;

  std::size_t counted = 0;
  for (int i = 0; i < kPeers; ++i) counted += crowd.Peer(i).Counted();
  EXPECT_GT(counted, 0u) << "the peers saw none of each other's moves";
  EXPECT_TRUE(MirelNetwork::IsConnect);
  for (int i = 0; i < kPeers; ++i) EXPECT_TRUE(crowd.Peer(i).Connected()) << "peer " << i;
  crowd.Stop();
}

}  // namespace
