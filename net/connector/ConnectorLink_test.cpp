// The gateway link against the loopback gateway: handshake, heartbeat,
// loss, reconnect and the malformed and flooding peer.
#include <gtest/gtest.h>

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/connector/testdata/ConnectorHarness.h"

namespace connector_test {
namespace {

using E = AGENTEVENT;
using S = AGENTSTATUS;

std::int64_t MsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(b - a).count();
}

// A loopback port where nothing listens.
int DeadPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

class ConnectorLinkTest : public ConnectorFixture {};

TEST_F(ConnectorLinkTest, HandshakeBytesThenFieldTunnelOpens) {
  ConnectField();
  const std::vector<devgateway::LoggedFrame> frames = gw.Received();
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(frames[0].frame.bytes, (Bytes{0, 0, 0, 8, 'H', 'I', 0, 0}));
  EXPECT_EQ(frames[1].frame.bytes, (Bytes{0, 0, 0, 24, 'G', 1, 0, 3, 0, 1, 0, 1, 0, 1, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Events(AGENTTYPE::FIELD),
            (std::vector<E>{E::CREATED, E::START_CONNECT, E::CONNECTED, E::TUNNEL_START_OPEN, E::TUNNEL_OPENED}));
  const std::vector<Ev>& log = events[0];
  EXPECT_EQ(log[0].status, S::NONE);
  EXPECT_EQ(log[1].status, S::CONNECTING);
  EXPECT_EQ(log[2].status, S::CONNECTED);
  EXPECT_EQ(log[3].status, S::TUNNEL_OPENING);
  EXPECT_EQ(log[4].status, S::TUNNEL_OPENED);
}

TEST_F(ConnectorLinkTest, PingsEveryHeartbeatAndMeasuresTheDelay) {
  gw.SetAnswerDelay(20);
  ConnectField();
  const std::size_t from = gw.ReceivedCount();
  Settle(kHeartbeat * 6);
  std::vector<Clock::time_point> pings;
  std::vector<std::uint32_t> stamps;
  std::size_t i = 0;
  for (const devgateway::LoggedFrame& f : gw.Received()) {
    if (i++ < from || f.frame.header.command != 'M') continue;
    EXPECT_EQ(f.frame.bytes.size(), 12u);
    EXPECT_EQ(f.frame.header.param, 'Q');
    EXPECT_EQ(f.frame.header.type, 9);
    pings.push_back(f.time);
    stamps.push_back(f.frame.timestamp);
  }
  ASSERT_GE(pings.size(), 4u);
  for (std::size_t k = 1; k < pings.size(); ++k) {
    EXPECT_GE(MsBetween(pings[k - 1], pings[k]), kHeartbeat - 10);
    EXPECT_GT(stamps[k], stamps[k - 1]);
  }
  // On average one per heartbeat (a loaded machine may delay single ones).
  EXPECT_LE(MsBetween(pings.front(), pings.back()) / static_cast<std::int64_t>(pings.size() - 1), kHeartbeat + 40);
  const std::size_t mark = Mark(AGENTTYPE::FIELD);
  gw.SendData(0, 7, EchoRes("x"));
  const std::optional<Ev> data = WaitFor(AGENTTYPE::FIELD, E::RECVPACKET, 1000, mark);
  ASSERT_TRUE(data);
  EXPECT_GE(data->ping, 20);  // the gateway answered each ping 20 ms late
  EXPECT_LT(data->ping, 200);
}

TEST_F(ConnectorLinkTest, SilenceLosesTheLink) {
  DEZConnector::SetOption(Fast(0));
  ConnectField();
  gw.SetPingEcho(false);
  const Clock::time_point quiet = Clock::now();
  const std::size_t from = Mark(AGENTTYPE::FIELD);
  const std::optional<Ev> lost = WaitFor(AGENTTYPE::FIELD, E::DISCONNECTED, 2000, from);
  ASSERT_TRUE(lost);
  // A check every heartbeat finds more than the time-out of silence.
  EXPECT_GE(MsBetween(quiet, lost->time), kHeartbeatTimeout - 30);
  EXPECT_LE(MsBetween(quiet, lost->time), kHeartbeatTimeout + kHeartbeat + 200);
  EXPECT_EQ(lost->status, S::DISCONNECTED);
  EXPECT_EQ(Events(AGENTTYPE::FIELD, from), (std::vector<E>{E::TUNNEL_CLOSED, E::DISCONNECTED}));
  Settle(kConnectTimeout * 2);
  EXPECT_EQ(Events(AGENTTYPE::FIELD, from).size(), 2u);  // no retry allowed
}

TEST_F(ConnectorLinkTest, NoTimeoutMeansNoLossButPingsGoOn) {
  CreateOption o = Fast(0);
  o.heartbeatTimeout = 0;
  DEZConnector::SetOption(o);
  ConnectField();
  gw.SetPingEcho(false);
  const std::size_t from = gw.ReceivedCount();
  const std::size_t mark = Mark(AGENTTYPE::FIELD);
  Settle(kHeartbeatTimeout * 3);
  EXPECT_EQ(Count(AGENTTYPE::FIELD, E::DISCONNECTED, mark), 0u);
  EXPECT_GE(CountFrames(FrameIs('M', 'Q'), from), 5u);
}

TEST_F(ConnectorLinkTest, LossReconnectsAndReopensInOrder) {
  ConnectField();
  const std::size_t from = Mark(AGENTTYPE::FIELD);
  gw.DropLink();
  ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, E::TUNNEL_OPENED, 2000, from));
  EXPECT_EQ(Events(AGENTTYPE::FIELD, from), (std::vector<E>{E::TUNNEL_CLOSED, E::START_RECONNECT_FIRST, E::RECONNECTED,
                                                            E::TUNNEL_START_OPEN, E::TUNNEL_OPENED}));
  EXPECT_EQ(events[0][from].status, S::DISCONNECTED);
  EXPECT_EQ(events[0][from + 1].status, S::RECONNECTING);
  EXPECT_EQ(gw.Sessions(), 2);
}

TEST_F(ConnectorLinkTest, RetriesRunOutAgainstADeadPort) {
  DEZConnector::SetOption(Fast(2));
  DEZConnector::CreateAgent(AGENTTYPE::FIELD, SERVERID(kFieldSid), "KVNT");
  ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, E::CREATED, 1000));
  DEZConnector::Connect("127.0.0.1", DeadPort());
  const std::optional<Ev> failed = WaitFor(AGENTTYPE::FIELD, E::CONNECT_FAIL, 3000);
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->status, S::DISCONNECTED);
  EXPECT_EQ(Events(AGENTTYPE::FIELD), (std::vector<E>{E::CREATED, E::START_CONNECT, E::START_RECONNECT_FIRST,
                                                      E::START_RECONNECT, E::CONNECT_FAIL}));
  // Attempts start at least one connect time-out apart.
  EXPECT_GE(MsBetween(events[0][1].time, events[0][2].time), kConnectTimeout - 20);
  EXPECT_GE(MsBetween(events[0][2].time, events[0][3].time), kConnectTimeout - 20);
  EXPECT_EQ(events[0][2].status, S::RECONNECTING);
}

TEST_F(ConnectorLinkTest, GatewayThatNeverHandshakesFailsAfterTheConnectTimeout) {
  gw.SetHandshake(DevGateway::HandshakeMode::kNone);
  DEZConnector::SetOption(Fast(0));
  DEZConnector::CreateAgent(AGENTTYPE::FIELD, SERVERID(kFieldSid), "KVNT");
  ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, E::CREATED, 1000));
  const Clock::time_point start = Clock::now();
  Connect();
  const std::optional<Ev> failed = WaitFor(AGENTTYPE::FIELD, E::CONNECT_FAIL, 2000);
  ASSERT_TRUE(failed);
  EXPECT_GE(MsBetween(start, failed->time), kConnectTimeout - 10);
  EXPECT_LE(MsBetween(start, failed->time), kConnectTimeout + 200);
  EXPECT_TRUE(gw.WaitForSessionEnd(std::chrono::milliseconds(1000)));  // the failed attempt is closed
}

// A bad first frame fails the attempt; the retry's healthy link must not be
// torn down by anything left of the failed one.
TEST_F(ConnectorLinkTest, HealthyLinkAfterABadHandshakeStaysUp) {
  gw.SetHandshake(DevGateway::HandshakeMode::kWrongParam);
  DEZConnector::CreateAgent(AGENTTYPE::FIELD, SERVERID(kFieldSid), "KVNT");
  ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, E::CREATED, 1000));
  Connect();
  const Clock::time_point end = Clock::now() + std::chrono::seconds(2);
  while (gw.Sessions() < 1 && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  gw.SetHandshake(DevGateway::HandshakeMode::kStart);
  ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, E::TUNNEL_OPENED, 2000));
  EXPECT_EQ(Events(AGENTTYPE::FIELD), (std::vector<E>{E::CREATED, E::START_CONNECT, E::START_RECONNECT_FIRST,
                                                      E::CONNECTED, E::TUNNEL_START_OPEN, E::TUNNEL_OPENED}));
  const std::size_t from = Mark(AGENTTYPE::FIELD);
  Settle(kConnectTimeout * 4);
  EXPECT_EQ(Events(AGENTTYPE::FIELD, from), std::vector<E>{});
  EXPECT_EQ(gw.Sessions(), 2);
  EXPECT_TRUE(gw.HasSession());
}

TEST_F(ConnectorLinkTest, UnexpectedCommandsReconnect) {
  ConnectField();
  int sessions = 1;
  for (std::uint8_t command : {'D', 'F', 'H'}) {
    const std::size_t from = Mark(AGENTTYPE::FIELD);
    gw.SendRaw(GatewayCodec::Build(command, 0, 0, 0));
    ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, E::TUNNEL_OPENED, 2000, from)) << command;
    EXPECT_EQ(Events(AGENTTYPE::FIELD, from), (std::vector<E>{E::TUNNEL_CLOSED, E::START_RECONNECT_FIRST,
                                                              E::RECONNECTED, E::TUNNEL_START_OPEN, E::TUNNEL_OPENED}));
    EXPECT_EQ(gw.Sessions(), ++sessions);
  }
}

TEST_F(ConnectorLinkTest, KillEndsTheLinkWithoutRetry) {
  ConnectField();
  const std::size_t from = Mark(AGENTTYPE::FIELD);
  gw.SendKill();
  const std::optional<Ev> gone = WaitFor(AGENTTYPE::FIELD, E::DISCONNECTED, 1000, from);
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->status, S::DISCONNECTED);
  Settle(kConnectTimeout * 3);
  EXPECT_EQ(Events(AGENTTYPE::FIELD, from), (std::vector<E>{E::TUNNEL_CLOSED, E::DISCONNECTED}));
  EXPECT_EQ(gw.Sessions(), 1);
}

TEST_F(ConnectorLinkTest, DisconnectWhileHandshakingAbandonsTheAttempt) {
  gw.SetHandshake(DevGateway::HandshakeMode::kStart, 100);
  DEZConnector::CreateAgent(AGENTTYPE::FIELD, SERVERID(kFieldSid), "KVNT");
  ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, E::CREATED, 1000));
  Connect();
  const Clock::time_point end = Clock::now() + std::chrono::seconds(2);
  while (gw.Sessions() < 1 && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  DEZConnector::Disconnect();
  ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, E::CONNECT_FAIL, 1000));
  EXPECT_TRUE(gw.WaitForSessionEnd(std::chrono::milliseconds(1000)));
  Settle(300);
  EXPECT_EQ(Count(AGENTTYPE::FIELD, E::CONNECTED), 0u);
  EXPECT_EQ(gw.Sessions(), 1);
}

TEST_F(ConnectorLinkTest, ConnectWithoutAddressFailsThenConnectWithOneWorks) {
  DEZConnector::CreateAgent(AGENTTYPE::FIELD, SERVERID(kFieldSid), "KVNT");
  ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, E::CREATED, 1000));
  DEZConnector::Connect();
  ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, E::CONNECT_FAIL, 1000));
  EXPECT_EQ(Events(AGENTTYPE::FIELD), (std::vector<E>{E::CREATED, E::START_CONNECT, E::CONNECT_FAIL}));
  const std::size_t from = Mark(AGENTTYPE::FIELD);
  Connect();
  ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, E::TUNNEL_OPENED, 2000, from));
  EXPECT_EQ(Events(AGENTTYPE::FIELD, from),
            (std::vector<E>{E::START_CONNECT, E::CONNECTED, E::TUNNEL_START_OPEN, E::TUNNEL_OPENED}));
  // A second connect to the stored address replaces the link.
  const std::size_t again = Mark(AGENTTYPE::FIELD);
  DEZConnector::Connect();
  ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, E::TUNNEL_OPENED, 2000, again));
  EXPECT_EQ(Events(AGENTTYPE::FIELD, again), (std::vector<E>{E::TUNNEL_CLOSED, E::START_CONNECT, E::CONNECTED,
                                                             E::TUNNEL_START_OPEN, E::TUNNEL_OPENED}));
}

TEST_F(ConnectorLinkTest, HostNamesAreResolved) {
  DEZConnector::SetOption(Fast(0));
  DEZConnector::CreateAgent(AGENTTYPE::FIELD, SERVERID(kFieldSid), "KVNT");
  ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, E::CREATED, 1000));
  DEZConnector::Connect("no-such-host.invalid", gw.Port());
  ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, E::CONNECT_FAIL, 3000));

  // The first address of the name is taken; here only when that is IPv4,
  // where the gateway listens.
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* result = nullptr;
  ASSERT_EQ(getaddrinfo("localhost", nullptr, &hints, &result), 0);
  const bool v4First = result->ai_family == AF_INET;
  freeaddrinfo(result);
  if (!v4First) GTEST_SKIP() << "localhost resolves to IPv6 first";
  const std::size_t from = Mark(AGENTTYPE::FIELD);
  DEZConnector::Connect("localhost", gw.Port());
  ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, E::TUNNEL_OPENED, 3000, from));
}

TEST_F(ConnectorLinkTest, MalformedHeadersDropTheLink) {
  ConnectField();
  std::uint64_t malformed = 0;
  for (std::uint32_t length : {4u, 0u, 1048577u}) {
    Bytes frame;
    GatewayCodec::PutU32(frame, length);
    frame.insert(frame.end(), {'G', 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 5});
    const std::size_t from = Mark(AGENTTYPE::FIELD);
    gw.SendRaw(frame);
    const std::optional<Ev> gone = WaitFor(AGENTTYPE::FIELD, E::DISCONNECTED, 1000, from);
    ASSERT_TRUE(gone) << length;
    EXPECT_TRUE(gw.WaitForSessionEnd(std::chrono::milliseconds(1000)));
    Settle(kConnectTimeout * 2);
    EXPECT_EQ(Events(AGENTTYPE::FIELD, from), (std::vector<E>{E::TUNNEL_CLOSED, E::DISCONNECTED})) << length;
    EXPECT_EQ(DEZConnector::Counters().malformedFrames, ++malformed);
    const std::size_t next = Mark(AGENTTYPE::FIELD);
    Connect();
    ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, E::TUNNEL_OPENED, 2000, next));
  }
}

TEST_F(ConnectorLinkTest, FloodWhileNotDrainingDropsTheLink) {
  DEZConnector::SetRecvQueueLimits(200, 64u << 20);
  ConnectField();
  gw.Flood(0, 7, EchoRes("flood"), 3000);
  ASSERT_TRUE(gw.WaitForSessionEnd(std::chrono::milliseconds(3000)));
  const std::size_t from = Mark(AGENTTYPE::FIELD);
  Settle(kConnectTimeout * 2);
  const std::vector<E> got = Events(AGENTTYPE::FIELD, from, true);
  ASSERT_EQ(got.size(), 203u);
  for (std::size_t i = 0; i < 200; ++i) ASSERT_EQ(got[i], E::RECVPACKET) << i;
  EXPECT_EQ(std::vector<E>(got.begin() + 200, got.end()),
            (std::vector<E>{E::RECVPACKET_FAILED, E::TUNNEL_CLOSED, E::DISCONNECTED}));
  EXPECT_GE(DEZConnector::Counters().queueOverflows, 1u);
  EXPECT_EQ(gw.Sessions(), 1);  // no reconnect into the same flood
}

TEST_F(ConnectorLinkTest, UndecodableRecordsAreDroppedAndCounted) {
  ConnectField();
  gw.SendPayload(0, 0, kFieldSid, Bytes{0x00, 0x07, 0x12, 0x05, 'a'});
  gw.SendPayload(0, 0, kFieldSid, Bytes{0x00, 0x63, 0x08, 0x01});  // no record for id 99
  gw.SendData(0, 7, EchoRes("after"));
  const std::size_t from = Mark(AGENTTYPE::FIELD);
  const std::optional<Ev> ok = WaitFor(AGENTTYPE::FIELD, E::RECVPACKET, 1000, from);
  ASSERT_TRUE(ok);
  EXPECT_EQ(static_cast<const KVNT::sc_echo_res&>(*ok->msg).text(), "after");
  EXPECT_EQ(Count(AGENTTYPE::FIELD, E::RECVPACKET, from), 1u);
  const DEZCounters::Snapshot c = DEZConnector::Counters();
  EXPECT_EQ(c.decodeFailures, 1u);
  EXPECT_EQ(c.unknownMessages, 1u);
}

}  // namespace
}  // namespace connector_test
