// Tunnels against the loopback gateway: open, data, close, shift, notice,
// maintenance, failure and trace reports; and what Recv hands over.
#include <gtest/gtest.h>

#include "net/connector/testdata/ConnectorHarness.h"

namespace connector_test {
namespace {

using E = AGENTEVENT;
using S = AGENTSTATUS;

constexpr std::uint8_t kParty = 2;
const char* const kPartySid = "2.1.2.0";        // any server of that kind
constexpr std::uint64_t kPartyAnswer = 0x0002000100020001ULL;  // "2.1.2.1"

const KVNT::sc_echo_res& Echo(const Ev& e) { return static_cast<const KVNT::sc_echo_res&>(*e.msg); }

class ConnectorTunnelTest : public ConnectorFixture {
 protected:
  // The party gateway echoes every cs_echo_req as sc_echo_res.
  void EchoOnParty() {
    gw.SetHandler(kParty, [](const devgateway::TunnelCall& call) {
      KVNT::cs_echo_req req;
      req.ParseFromArray(call.record.data(), static_cast<int>(call.record.size()));
      call.Reply(7, EchoRes(req.text(), req.context()));
    });
  }

  static KVNT::cs_echo_req Req(const std::string& text, std::int64_t context = 0) {
    KVNT::cs_echo_req r;
    r.set_text(text);
    r.set_context(context);
    return r;
  }
};

TEST_F(ConnectorTunnelTest, AgentCreatedOnAReadyLinkAndEcho) {
  ConnectField();
  EchoOnParty();
  DEZConnector::CreateAgent(AGENTTYPE::C_PARTY, "KVNT");
  ASSERT_TRUE(WaitFor(AGENTTYPE::C_PARTY, E::CONNECTED, 1000));
  EXPECT_EQ(Events(AGENTTYPE::C_PARTY), (std::vector<E>{E::CREATED, E::CONNECTED}));
  EXPECT_EQ(events[kParty][0].status, S::CONNECTED);
  const std::size_t from = Mark(AGENTTYPE::C_PARTY);
  DEZConnector::OpenTunnel(AGENTTYPE::C_PARTY, SERVERID(std::string_view(kPartySid)), false);
  ASSERT_TRUE(WaitFor(AGENTTYPE::C_PARTY, E::TUNNEL_OPENED, 1000, from));
  EXPECT_EQ(gw.TunnelSid(kParty), kPartyAnswer);  // the tunnel took the answering server

  EXPECT_TRUE(DEZConnector::Send(AGENTTYPE::C_PARTY, Req("hello", 42)));
  const std::optional<Ev> got = WaitFor(AGENTTYPE::C_PARTY, E::RECVPACKET, 1000, from);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->msgid, 7);
  EXPECT_EQ(Echo(*got).text(), "hello");
  EXPECT_EQ(Echo(*got).context(), 42);
  EXPECT_TRUE(got->data.empty());
  EXPECT_EQ(got->status, S::TUNNEL_OPENED);
  EXPECT_EQ(gw.SidMismatches(), 0u);
}

TEST_F(ConnectorTunnelTest, SendsOnTunnelsNotOpenAreDropped) {
  KVNT::cs_no_id noId;
  EXPECT_FALSE(DEZConnector::Send(AGENTTYPE::FIELD, noId));
  EXPECT_FALSE(DEZConnector::Send(AGENTTYPE::FIELD, static_cast<const google::protobuf::Message*>(nullptr)));
  ConnectField();
  DEZConnector::CreateAgent(AGENTTYPE::C_GUILD, "KVNT");
  ASSERT_TRUE(WaitFor(AGENTTYPE::C_GUILD, E::CONNECTED, 1000));
  const std::uint64_t dropped = DEZConnector::Counters().sendsDropped;
  DEZConnector::Send(AGENTTYPE::C_GUILD, Req("early"));
  DEZConnector::Send(AGENTTYPE::C_ALLIANCE, Req("no agent"));
  DEZConnector::Send(AGENTTYPE::FIELD, Req("open"));
  ASSERT_TRUE(gw.WaitForFrame(FrameIs('G', 0, 0), std::chrono::milliseconds(1000)));
  EXPECT_EQ(CountFrames(FrameIs('G', 0, 3)), 0u);
  EXPECT_EQ(CountFrames(FrameIs('G', 0, 5)), 0u);
  EXPECT_EQ(DEZConnector::Counters().sendsDropped, dropped + 2);
  EXPECT_EQ(gw.SidMismatches(), 0u);
}

TEST_F(ConnectorTunnelTest, GatewayCloseWithAndWithoutDefault) {
  ConnectField();
  OpenCommunity(AGENTTYPE::C_PARTY, kPartySid);
  std::size_t from = Mark(AGENTTYPE::C_PARTY);
  gw.SendTunnelClose(kParty, 9);
  const std::optional<Ev> closed = WaitFor(AGENTTYPE::C_PARTY, E::TUNNEL_CLOSED, 1000, from);
  ASSERT_TRUE(closed);
  EXPECT_EQ(closed->reason, 9u);
  EXPECT_EQ(closed->status, S::CONNECTED);

  // The field tunnel has a default server: it opens again after a connect
  // time-out, by itself.
  from = Mark(AGENTTYPE::FIELD);
  const std::size_t frames = gw.ReceivedCount();
  const Clock::time_point start = Clock::now();
  gw.SendTunnelClose(0, 4);
  const std::optional<Ev> reopening = WaitFor(AGENTTYPE::FIELD, E::TUNNEL_START_OPEN, 1000, from);
  ASSERT_TRUE(reopening);
  EXPECT_EQ(reopening->reason, 4u);
  const std::optional<devgateway::LoggedFrame> open =
      gw.WaitForFrame(FrameIs('G', 1, 0), std::chrono::milliseconds(1000), frames);
  ASSERT_TRUE(open);
  EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(open->time - start).count(), kConnectTimeout - 10);
  ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, E::TUNNEL_OPENED, 1000, from));
  // The delayed open is told, then the open that the check sends.
  EXPECT_EQ(Events(AGENTTYPE::FIELD, from),
            (std::vector<E>{E::TUNNEL_START_OPEN, E::TUNNEL_START_OPEN, E::TUNNEL_OPENED}));
}

TEST_F(ConnectorTunnelTest, ClientCloseTellsTheGateway) {
  ConnectField();
  OpenCommunity(AGENTTYPE::C_PARTY, kPartySid);
  const std::size_t frames = gw.ReceivedCount();
  const std::size_t from = Mark(AGENTTYPE::C_PARTY);
  DEZConnector::CloseTunnel(AGENTTYPE::C_PARTY, false);
  ASSERT_TRUE(WaitFor(AGENTTYPE::C_PARTY, E::TUNNEL_CLOSED_SELF, 1000, from));
  const std::optional<devgateway::LoggedFrame> close =
      gw.WaitForFrame(FrameIs('G', 2, kParty), std::chrono::milliseconds(1000), frames);
  ASSERT_TRUE(close);
  EXPECT_EQ(close->frame.sid, kPartyAnswer);
  EXPECT_EQ(close->frame.bytes.size(), 24u);
  // Closing again: nothing is open, so no event, but the gateway still hears
  // of it (with no server).
  DEZConnector::CloseTunnel(AGENTTYPE::C_PARTY, false);
  const std::optional<devgateway::LoggedFrame> again =
      gw.WaitForFrame([](const GatewayCodec::Frame& f) { return f.header.param == 2 && f.sid == 0; },
                      std::chrono::milliseconds(1000), frames);
  ASSERT_TRUE(again);
  Settle(30);
  EXPECT_EQ(Events(AGENTTYPE::C_PARTY, from), std::vector<E>{E::TUNNEL_CLOSED_SELF});
}

TEST_F(ConnectorTunnelTest, ShiftMovesTheTunnelToTheNewServer) {
  ConnectField();
  OpenCommunity(AGENTTYPE::C_PARTY, kPartySid);
  const std::uint64_t moved = 0x0002000100020008ULL;
  gw.SendShift(kParty, moved);
  gw.SendPayload(0, kParty, kPartyAnswer, GatewayCodec::Payload(7, EchoRes("old server")));
  gw.SendPayload(0, kParty, moved, GatewayCodec::Payload(7, EchoRes("new server")));
  const std::size_t from = Mark(AGENTTYPE::C_PARTY);
  const std::optional<Ev> got = WaitFor(AGENTTYPE::C_PARTY, E::RECVPACKET, 1000, from);
  ASSERT_TRUE(got);
  EXPECT_EQ(Echo(*got).text(), "new server");
  DEZConnector::Send(AGENTTYPE::C_PARTY, Req("to the new one"));
  const std::optional<devgateway::LoggedFrame> sent = gw.WaitForFrame(FrameIs('G', 0, kParty), std::chrono::seconds(1));
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->frame.sid, moved);
  EXPECT_EQ(gw.SidMismatches(), 0u);
  // A shift naming another old server changes nothing.
  gw.SendRaw(GatewayCodec::Shift(kParty, 0x0002000100020009ULL, 0x1234));
  gw.SendPayload(0, kParty, moved, GatewayCodec::Payload(7, EchoRes("still")));
  const std::optional<Ev> still = WaitFor(AGENTTYPE::C_PARTY, E::RECVPACKET, 1000, Mark(AGENTTYPE::C_PARTY));
  ASSERT_TRUE(still);
  EXPECT_EQ(Echo(*still).text(), "still");
}

TEST_F(ConnectorTunnelTest, NoticeIsDeliveredWhateverServerItNames) {
  ConnectField();
  OpenCommunity(AGENTTYPE::C_PARTY, kPartySid);
  const std::size_t from = Mark(AGENTTYPE::C_PARTY);
  gw.SendNotice(kParty, 0xDEADBEEF, 7, EchoRes("notice"));
  const std::optional<Ev> got = WaitFor(AGENTTYPE::C_PARTY, E::RECVPACKET, 1000, from);
  ASSERT_TRUE(got);
  EXPECT_EQ(Echo(*got).text(), "notice");
}

TEST_F(ConnectorTunnelTest, MaintenancePacketClosesTheTunnelAndTellsTheField) {
  ConnectField();
  OpenCommunity(AGENTTYPE::C_PARTY, kPartySid);
  const std::size_t frames = gw.ReceivedCount();
  const std::size_t from = Mark(AGENTTYPE::FIELD);
  gw.SendMaintenance(kParty, 7, EchoRes("maintenance"));
  const std::optional<Ev> got = WaitFor(AGENTTYPE::FIELD, E::RECVPACKET, 1000, from);
  ASSERT_TRUE(got);
  EXPECT_EQ(Echo(*got).text(), "maintenance");
  const std::optional<devgateway::LoggedFrame> close =
      gw.WaitForFrame(FrameIs('G', 2, kParty), std::chrono::milliseconds(1000), frames);
  ASSERT_TRUE(close);
  EXPECT_EQ(close->frame.sid, kPartyAnswer);
  // Already in maintenance: a second one has no effect.
  gw.SendMaintenance(kParty, 7, EchoRes("again"));
  Settle(50);
  EXPECT_EQ(Count(AGENTTYPE::FIELD, E::RECVPACKET, from), 1u);
}

TEST_F(ConnectorTunnelTest, StaffTunnelIgnoresMaintenance) {
  ConnectField();
  OpenCommunity(AGENTTYPE::C_PARTY, kPartySid);
  DEZConnector::SetStaff(AGENTTYPE::C_PARTY, true);
  const std::size_t frames = gw.ReceivedCount();
  const std::size_t from = Mark(AGENTTYPE::FIELD);
  gw.SendMaintenance(kParty, 7, EchoRes("maintenance"));
  Settle(80);
  EXPECT_EQ(Count(AGENTTYPE::FIELD, E::RECVPACKET, from), 0u);
  EXPECT_EQ(CountFrames(FrameIs('G', 2, kParty), frames), 0u);
}

// An open refused for maintenance is closed on the refused tunnel's own
// layer, and its notice reaches the field tunnel.
TEST_F(ConnectorTunnelTest, MaintenanceOpenAnswerClosesOnItsOwnLayer) {
  ConnectField();
  devgateway::OpenAnswer answer;
  answer.reason = 1;
  answer.payload = GatewayCodec::Payload(7, EchoRes("server down"));
  gw.SetOpenAnswer(kParty, answer);
  DEZConnector::CreateAgent(AGENTTYPE::C_PARTY, "KVNT");
  ASSERT_TRUE(WaitFor(AGENTTYPE::C_PARTY, E::CONNECTED, 1000));
  const std::size_t frames = gw.ReceivedCount();
  const std::size_t field = Mark(AGENTTYPE::FIELD);
  const std::size_t party = Mark(AGENTTYPE::C_PARTY);
  DEZConnector::OpenTunnel(AGENTTYPE::C_PARTY, SERVERID(std::string_view(kPartySid)), false);
  const std::optional<Ev> notice = WaitFor(AGENTTYPE::FIELD, E::RECVPACKET, 1000, field);
  ASSERT_TRUE(notice);
  EXPECT_EQ(Echo(*notice).text(), "server down");
  const std::optional<devgateway::LoggedFrame> close =
      gw.WaitForFrame(FrameIs('G', 2), std::chrono::milliseconds(1000), frames);
  ASSERT_TRUE(close);
  EXPECT_EQ(close->frame.header.layer, kParty);
  EXPECT_EQ(close->frame.sid, kPartyAnswer);
  ASSERT_TRUE(WaitFor(AGENTTYPE::C_PARTY, E::TUNNEL_OPEN_FAILED, 1000, party));  // no default: the check gives up
  EXPECT_EQ(Events(AGENTTYPE::C_PARTY, party), (std::vector<E>{E::TUNNEL_START_OPEN, E::TUNNEL_OPEN_FAILED}));
}

TEST_F(ConnectorTunnelTest, FailedOpenWithAndWithoutDefault) {
  ConnectField();
  devgateway::OpenAnswer fail;
  fail.mode = devgateway::OpenAnswer::Mode::kFail;
  gw.SetOpenAnswer(kParty, fail);
  DEZConnector::CreateAgent(AGENTTYPE::C_PARTY, "KVNT");
  ASSERT_TRUE(WaitFor(AGENTTYPE::C_PARTY, E::CONNECTED, 1000));
  std::size_t from = Mark(AGENTTYPE::C_PARTY);
  DEZConnector::OpenTunnel(AGENTTYPE::C_PARTY, SERVERID(kPartyAnswer), false);
  ASSERT_TRUE(WaitFor(AGENTTYPE::C_PARTY, E::TUNNEL_OPEN_FAILED, 1000, from));

  // With a default server the open check keeps trying until it opens.
  from = Mark(AGENTTYPE::C_PARTY);
  const std::size_t frames = gw.ReceivedCount();
  DEZConnector::OpenTunnel(AGENTTYPE::C_PARTY, SERVERID(kPartyAnswer), true);
  ASSERT_TRUE(gw.WaitForFrame(FrameIs('G', 1, kParty), std::chrono::milliseconds(1000), frames));
  Settle(kConnectTimeout + 60);
  EXPECT_GE(CountFrames(FrameIs('G', 1, kParty), frames), 2u);
  gw.SetOpenAnswer(kParty, devgateway::OpenAnswer{});
  ASSERT_TRUE(WaitFor(AGENTTYPE::C_PARTY, E::TUNNEL_OPENED, 1000, from));
  EXPECT_EQ(Count(AGENTTYPE::C_PARTY, E::TUNNEL_OPEN_FAILED, from), 0u);
}

TEST_F(ConnectorTunnelTest, OpenAnswerFromAnotherKindIsDropped) {
  ConnectField();
  devgateway::OpenAnswer other;
  other.sid = 0x0002000100090001ULL;  // another Type
  gw.SetOpenAnswer(kParty, other);
  DEZConnector::CreateAgent(AGENTTYPE::C_PARTY, "KVNT");
  ASSERT_TRUE(WaitFor(AGENTTYPE::C_PARTY, E::CONNECTED, 1000));
  const std::size_t from = Mark(AGENTTYPE::C_PARTY);
  DEZConnector::OpenTunnel(AGENTTYPE::C_PARTY, SERVERID(std::string_view(kPartySid)), false);
  ASSERT_TRUE(WaitFor(AGENTTYPE::C_PARTY, E::TUNNEL_OPEN_FAILED, 1000, from));
  EXPECT_EQ(Count(AGENTTYPE::C_PARTY, E::TUNNEL_OPENED, from), 0u);
}

TEST_F(ConnectorTunnelTest, ReverseAnswerWithDataTellsOpenedFirst) {
  ConnectField();
  devgateway::OpenAnswer reverse;
  reverse.sid = 0x0002000100020003ULL;
  reverse.reason = 2;
  reverse.payload = GatewayCodec::Payload(7, EchoRes("first words"));
  gw.SetOpenAnswer(kParty, reverse);
  DEZConnector::CreateAgent(AGENTTYPE::C_PARTY, "KVNT");
  ASSERT_TRUE(WaitFor(AGENTTYPE::C_PARTY, E::CONNECTED, 1000));
  const std::size_t from = Mark(AGENTTYPE::C_PARTY);
  DEZConnector::OpenTunnel(AGENTTYPE::C_PARTY, SERVERID(), false);
  ASSERT_TRUE(WaitFor(AGENTTYPE::C_PARTY, E::RECVPACKET, 1000, from));
  EXPECT_EQ(Events(AGENTTYPE::C_PARTY, from, true),
            (std::vector<E>{E::TUNNEL_START_OPEN, E::TUNNEL_OPENED, E::RECVPACKET}));
  EXPECT_EQ(Echo(events[kParty].back()).text(), "first words");
  EXPECT_EQ(events[kParty].back().status, S::TUNNEL_OPENED);
}

TEST_F(ConnectorTunnelTest, LinkLossForgetsTheTunnelsServer) {
  ConnectField();
  OpenCommunity(AGENTTYPE::C_PARTY, kPartySid);
  const std::size_t from = Mark(AGENTTYPE::C_PARTY);
  const std::size_t field = Mark(AGENTTYPE::FIELD);
  gw.DropLink();
  ASSERT_TRUE(WaitFor(AGENTTYPE::C_PARTY, E::RECONNECTED, 2000, from));
  EXPECT_EQ(Events(AGENTTYPE::C_PARTY, from), (std::vector<E>{E::TUNNEL_CLOSED, E::START_RECONNECT_FIRST, E::RECONNECTED}));
  ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, E::TUNNEL_OPENED, 2000, field));
  const std::size_t frames = gw.ReceivedCount();
  DEZConnector::Send(AGENTTYPE::C_PARTY, Req("stale"));
  DEZConnector::Send(AGENTTYPE::FIELD, Req("fresh"));
  ASSERT_TRUE(gw.WaitForFrame(FrameIs('G', 0, 0), std::chrono::milliseconds(1000), frames));
  EXPECT_EQ(CountFrames(FrameIs('G', 0, kParty), frames), 0u);
}

TEST_F(ConnectorTunnelTest, DataForAnotherServerIsDropped) {
  ConnectField();
  const std::size_t from = Mark(AGENTTYPE::FIELD);
  gw.SendPayload(0, 0, kFieldSid + 1, GatewayCodec::Payload(7, EchoRes("not mine")));
  gw.SendPayload(0, 0, kFieldSid, GatewayCodec::Payload(7, EchoRes("mine")));
  gw.SendPayload(0, 9, kFieldSid, GatewayCodec::Payload(7, EchoRes("no such layer")));
  Bytes direct;
  GatewayCodec::PutU64(direct, kFieldSid);
  GatewayCodec::PutU32(direct, 0);
  gw.SendRaw(GatewayCodec::Build('G', 0, 0, 4, direct, GatewayCodec::Payload(7, EchoRes("body type 4"))));
  const std::optional<Ev> got = WaitFor(AGENTTYPE::FIELD, E::RECVPACKET, 1000, from);
  ASSERT_TRUE(got);
  EXPECT_EQ(Echo(*got).text(), "mine");
  Settle(30);
  EXPECT_EQ(Count(AGENTTYPE::FIELD, E::RECVPACKET, from), 1u);
}

TEST_F(ConnectorTunnelTest, RawTunnelHandsPayloadsOver) {
  ConnectField();
  OpenCommunity(AGENTTYPE::C_CHANNEL, "3.1.1.7", false, std::nullopt);
  const std::size_t from = Mark(AGENTTYPE::C_CHANNEL);
  gw.SendData(1, 0x1234, Bytes{1, 2, 3});
  const std::optional<Ev> got = WaitFor(AGENTTYPE::C_CHANNEL, E::RECVPACKET, 1000, from);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->data, (Bytes{0x12, 0x34, 1, 2, 3}));
  EXPECT_TRUE(got->msg == nullptr);
  EXPECT_EQ(got->msgid, 0);
  const Bytes raw{0xAB, 0xCD, 9};
  DEZConnector::Send(AGENTTYPE::C_CHANNEL, std::span<const std::uint8_t>(raw));
  const std::optional<devgateway::LoggedFrame> sent = gw.WaitForFrame(FrameIs('G', 0, 1), std::chrono::seconds(1));
  ASSERT_TRUE(sent);
  EXPECT_EQ(Bytes(sent->frame.Payload().begin(), sent->frame.Payload().end()), raw);
}

TEST_F(ConnectorTunnelTest, TraceReportsEveryIntervalOnTheFieldOnly) {
  DEZConnector::SetRegionName("KOR", "06236");
  gw.SetTraceTunnelDelay(7);
  ConnectField();
  OpenCommunity(AGENTTYPE::C_PARTY, kPartySid);
  const auto trace = [](const GatewayCodec::Frame& f) { return f.header.param == 7 && f.header.type == 10; };
  Settle(kTrace * 3 + 100);
  std::vector<devgateway::LoggedFrame> reports;
  for (const devgateway::LoggedFrame& f : gw.Received()) {
    if (trace(f.frame)) reports.push_back(f);
  }
  ASSERT_GE(reports.size(), 2u);
  for (const devgateway::LoggedFrame& r : reports) {
    EXPECT_EQ(r.frame.header.layer, 0);
    EXPECT_EQ(r.frame.bytes.size(), 84u);
    EXPECT_EQ(r.frame.trace.last_county_code, "KO");
    EXPECT_EQ(r.frame.trace.last_postal_code, "06236");
  }
  const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(reports[1].time - reports[0].time).count();
  EXPECT_GE(gap, kTrace - 10);
  EXPECT_LE(gap, kTrace + 150);
  // The second report carries what the answer to the first measured.
  EXPECT_EQ(reports[0].frame.trace.last_sid_gateway, 0u);
  EXPECT_EQ(reports[1].frame.trace.last_sid_gateway, 0x0001000100010001ULL);
  EXPECT_EQ(reports[1].frame.trace.last_sid_tunnel, kFieldSid);
  EXPECT_EQ(reports[1].frame.trace.last_delay_tunnel, 7);
  EXPECT_GE(reports[1].frame.trace.last_delay_total, 0);
  EXPECT_LT(reports[1].frame.trace.last_delay_total, 100);
  EXPECT_GT(reports[1].frame.trace.result_timestamp_gateway, reports[0].frame.trace.result_timestamp_gateway);
  DEZConnector::SetRegionName("", "");
}

TEST_F(ConnectorTunnelTest, NoTraceWhenSwitchedOff) {
  CreateOption o = Fast();
  o.trace = 0;
  DEZConnector::SetOption(o);
  ConnectField();
  Settle(kTrace * 2);
  EXPECT_EQ(CountFrames([](const GatewayCodec::Frame& f) { return f.header.param == 7; }), 0u);
}

TEST_F(ConnectorTunnelTest, RecvClearsWhatTheItemDoesNotCarry) {
  ResultData r(77);
  DEZConnector::Destroy();
  r.agentEvent = E::CREATED;
  EXPECT_FALSE(DEZConnector::Recv(AGENTTYPE::FIELD, r));  // no connector
  EXPECT_EQ(r.agentEvent, E::NONE);
  EXPECT_EQ(r.client_context, 77);
  DEZConnector::Create();
  DEZConnector::SetOption(Fast());

  DEZConnector::CreateAgent(AGENTTYPE::C_CHANNEL, std::nullopt);
  DEZConnector::CreateAgent(AGENTTYPE::FIELD, SERVERID(kFieldSid), "KVNT");
  const Clock::time_point end = Clock::now() + std::chrono::seconds(1);
  while (!DEZConnector::Recv(AGENTTYPE::FIELD, r) && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(r.agentEvent, E::CREATED);
  EXPECT_EQ(r.recvQSize, 0u);  // the last item of its queue
  EXPECT_FALSE(DEZConnector::Recv(AGENTTYPE::FIELD, r));
  EXPECT_EQ(r.agentEvent, E::NONE);
  r.agentStatus = S::TUNNEL_OPENED;  // a third poll leaves the result alone
  EXPECT_FALSE(DEZConnector::Recv(AGENTTYPE::FIELD, r));
  EXPECT_EQ(r.agentStatus, S::TUNNEL_OPENED);
  EXPECT_EQ(r.client_context, 77);
  EXPECT_FALSE(DEZConnector::Recv(AGENTTYPE::MAX, r));

  Connect();
  while (!(DEZConnector::Recv(AGENTTYPE::FIELD, r) && r.agentEvent == E::TUNNEL_OPENED) && Clock::now() < end + std::chrono::seconds(1)) {
  }
  ASSERT_EQ(r.agentEvent, E::TUNNEL_OPENED);
  gw.SendData(0, 7, EchoRes("record"));
  while (!DEZConnector::Recv(AGENTTYPE::FIELD, r) && Clock::now() < end + std::chrono::seconds(2)) {
  }
  ASSERT_EQ(r.agentEvent, E::RECVPACKET);
  ASSERT_TRUE(r.msg != nullptr);
  // A raw item after a record item: the record does not show through.
  DEZConnector::OpenTunnel(AGENTTYPE::C_CHANNEL, SERVERID("3.1.1.7"), false);
  while (!(DEZConnector::Recv(AGENTTYPE::C_CHANNEL, r) && r.agentEvent == E::TUNNEL_OPENED) &&
         Clock::now() < end + std::chrono::seconds(3)) {
  }
  gw.SendData(1, 5, Bytes{9});
  r.msg = std::make_shared<KVNT::sc_echo_res>();
  r.msgid = 7;
  while (!DEZConnector::Recv(AGENTTYPE::C_CHANNEL, r) && Clock::now() < end + std::chrono::seconds(4)) {
  }
  ASSERT_EQ(r.agentEvent, E::RECVPACKET);
  EXPECT_TRUE(r.msg == nullptr);
  EXPECT_EQ(r.msgid, 0);
  EXPECT_EQ(r.data, (Bytes{0, 5, 9}));
}

// Emptying a queue drops the stale status items but keeps the records that
// arrived, in order.
TEST_F(ConnectorTunnelTest, EmptyingAQueueKeepsItsRecords) {
  ConnectField();
  OpenCommunity(AGENTTYPE::C_PARTY, kPartySid);
  gw.SendData(kParty, 7, EchoRes("keep me"));
  gw.SendTunnelClose(kParty, 3);
  const Clock::time_point end = Clock::now() + std::chrono::seconds(1);
  while (DEZConnector::Counters().recordsDecoded < 1 && Clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(30));  // the close arrives behind the record
  const std::size_t from = Mark(AGENTTYPE::C_PARTY);
  DEZConnector::OpenTunnel(AGENTTYPE::C_PARTY, SERVERID(std::string_view(kPartySid)), false);
  ASSERT_TRUE(WaitFor(AGENTTYPE::C_PARTY, E::TUNNEL_OPENED, 1000, from));
  const std::vector<E> got = Events(AGENTTYPE::C_PARTY, from, true);
  ASSERT_EQ(got, (std::vector<E>{E::RECVPACKET, E::TUNNEL_START_OPEN, E::TUNNEL_OPENED}));
  EXPECT_EQ(Echo(events[kParty][from]).text(), "keep me");
}

}  // namespace
}  // namespace connector_test
