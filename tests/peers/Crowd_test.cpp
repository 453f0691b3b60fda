// A crowd in the client's field: 200 scripted players enter beside the
// assembled client and move five times a second each. The client keeps its
// frame: the wall time of its frames (the manual clock steps 1/30 s each)
// from the first move until the last push came stays within a few times
// that of its frames with the crowd standing, and no frame stalls; and
// every move push reaches the client once, in each mover's order.
#include <algorithm>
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
using Ms = std::chrono::duration<double, std::milli>;

constexpr int kPeers = 200;
constexpr double kMovesPerSecond = 5;
constexpr auto kMoving = std::chrono::seconds(1);

class CrowdTest : public PeersTestFixture {
 protected:
  // The wall times of frames stepped for a while, in milliseconds.
  std::vector<double> StepFor(Clock::duration span) {
    std::vector<double> times;
    const Clock::time_point end = Clock::now() + span;
    while (Clock::now() < end) {
      const Clock::time_point start = Clock::now();
      frames_.Step();
      times.push_back(Ms(Clock::now() - start).count());
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return times;
  }
  static double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
  }
};

TEST_F(CrowdTest, TheClientKeepsItsFrameAndEveryMoveOfTwoHundredPeersReachesItInOrder) {
  ASSERT_NO_FATAL_FAILURE(AddPeerCharacters(kPeers));
  ASSERT_NO_FATAL_FAILURE(StartClientInPlay());
  devpeer::DevPeerCrowd::Options options;
  options.peer = PeerOptions();
  options.peer.queueLimit = 256;
  // The others' moves are only counted at the peers.
  options.peer.countedOnly = {*RecordRegistry::MessageIdOf(*KVNF::sc_channel_update_position_push::descriptor())};
  options.peers = kPeers;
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

  const std::vector<double> standing = StepFor(std::chrono::seconds(1));
  // The crowd moves for a while; the client steps on until every move
  // reached it (a sanitizer tree's server takes longer than the moving
  // to send the others' pushes of each move).
  crowd.StartMoving();
  std::vector<double> moving = StepFor(kMoving);
  crowd.StopMoving();
  int sent = 0;
  for (int i = 0; i < kPeers; ++i) sent += crowd.MovesSent(i);
  EXPECT_GE(sent, static_cast<int>(kPeers * kMovesPerSecond * 0.8 * std::chrono::seconds(kMoving).count()));
  const Clock::time_point drainEnd = Clock::now() + std::chrono::seconds(120);
  while (static_cast<int>(log_.Moves().size()) < sent && Clock::now() < drainEnd) {
    const std::vector<double> more = StepFor(std::chrono::milliseconds(100));
    moving.insert(moving.end(), more.begin(), more.end());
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

  // The frame, from the first move until the last push came: the median
  // frame within three times the standing field's (and 10 ms of slack for a
  // loaded machine), no frame over half a second, and at least ten frames
  // a second of wall time while the crowd moved.
  const double calm = Median(standing);
  const double busy = Median(moving);
  EXPECT_LE(busy, 3 * calm + 10) << "median frame " << busy << " ms moving, " << calm << " ms standing";
  EXPECT_LT(*std::max_element(moving.begin(), moving.end()), 500.0);
  EXPECT_GE(moving.size(), static_cast<std::size_t>(10 * std::chrono::seconds(kMoving).count()));
  std::size_t counted = 0;
  for (int i = 0; i < kPeers; ++i) counted += crowd.Peer(i).Counted();
  EXPECT_GT(counted, 0u) << "the peers saw none of each other's moves";
  EXPECT_TRUE(MirelNetwork::IsConnect);
  for (int i = 0; i < kPeers; ++i) EXPECT_TRUE(crowd.Peer(i).Connected()) << "peer " << i;
  crowd.Stop();
}

}  // namespace
