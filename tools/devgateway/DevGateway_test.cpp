// The gateway against a plain socket client: its codec, the handshake,
// ping echo, tunnel answers, data routing and the pushed faults.
#include "tools/devgateway/DevGateway.h"
#include "tools/devgateway/testing/GatewayTestClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

namespace devgateway {
namespace {

using Bytes = GatewayCodec::Bytes;

using Client = GatewayTestClient;

// Frames start with an eight-byte header whose first four bytes give the whole frame's length,
// high byte first, so a bare handshake reads 0, 0, 0, 8. Parse must refuse a frame whose length or
// body doesn't fit and hand back the fields of one that does.
TEST(GatewayCodecTest, BuildsAndParsesStrictly) {
  EXPECT_EQ(GatewayCodec::HandshakeStart(), (Bytes{0, 0, 0, 8, 'H', 0, 0, 0}));
  const Bytes open = GatewayCodec::Tunnel(1, 2, 0x0102030405060708ULL, 7);
  ASSERT_EQ(open.size(), 24u);
  GatewayCodec::Frame f;
  ASSERT_TRUE(GatewayCodec::Parse(open, f));
  EXPECT_EQ(f.sid, 0x0102030405060708ULL);
  EXPECT_EQ(f.reason, 7u);
  EXPECT_EQ(f.header.layer, 2);
  Bytes bad = open;
  // The open frame is 24 bytes and index 3 is the low byte of its length, so 25 claims one byte
  // more than there is.
  bad[3] = 25;  // length disagrees with the bytes
  EXPECT_FALSE(GatewayCodec::Parse(bad, f));
  EXPECT_FALSE(GatewayCodec::Parse(GatewayCodec::Build('G', 1, 0, 3, Bytes(10, 0)), f));  // body too short
  EXPECT_FALSE(GatewayCodec::Parse(GatewayCodec::Build('G', 1, 0, 77), f));           // no such body
  // Payload puts the message id in front of the record; after Parse, MessageId and Record take the
  // two apart again.
  const Bytes data = GatewayCodec::Data(0, 1, 9, GatewayCodec::Payload(0x010A, Bytes{5}));
  ASSERT_TRUE(GatewayCodec::Parse(data, f));
  EXPECT_EQ(f.MessageId(), 0x010A);
  EXPECT_EQ(Bytes(f.Record().begin(), f.Record().end()), Bytes{5});
  GatewayCodec::Trace t;
  t.last_county_code = "KR";
  // A negative value shows that the field keeps its sign on the way through the bytes.
  t.result_timestamp_gateway = -2;
  ASSERT_TRUE(GatewayCodec::Parse(GatewayCodec::TraceFrame(0, t), f));
  EXPECT_EQ(f.bytes.size(), 84u);
  EXPECT_EQ(f.trace.last_county_code, "KR");
  EXPECT_EQ(f.trace.result_timestamp_gateway, -2);
}

TEST(GatewayCodecTest, StreamCutsAndRejects) {
  FrameStream s;
  const Bytes a = GatewayCodec::Ping(3), b = GatewayCodec::Kill();
  Bytes both = a;
  both.insert(both.end(), b.begin(), b.end());
  // Five bytes cover the length field but not the whole frame, so the stream must hold them and
  // ask for more.
  s.Append(both.data(), 5);
  Bytes out;
  EXPECT_EQ(s.Next(out), FrameStream::Status::kNeedMore);
  // The rest of the first frame and all of the second arrive together; the second Next below has
  // to find its frame in what is already buffered.
  s.Append(both.data() + 5, both.size() - 5);
  EXPECT_EQ(s.Next(out), FrameStream::Status::kFrame);
  EXPECT_EQ(out, a);
  EXPECT_EQ(s.Next(out), FrameStream::Status::kFrame);
  EXPECT_EQ(out, b);
  // A length of 3 is less than the header itself, so no frame can be cut here and waiting for more
  // bytes would not help.
  const Bytes tiny{0, 0, 0, 3, 'G', 0, 0, 0};
  s.Append(tiny.data(), tiny.size());
  EXPECT_EQ(s.Next(out), FrameStream::Status::kBad);
}

// Gives each test a fresh gateway with default options on a free port, so session numbers start at
// 1 every time. A failed Start in SetUp keeps the test body from running.
class DevGatewayTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gw.Start()); }
  void TearDown() override { gw.Stop(); }

  // A client past the handshake.
  std::unique_ptr<Client> Handshaken() {
    auto c = std::make_unique<Client>(gw.Port());
    EXPECT_TRUE(c->Connected());
    const auto start = c->Next();
    // EXPECT, not ASSERT: the fatal checks return without a value, which a function that returns a
    // client can't do.
    EXPECT_TRUE(start && start->header.command == 'H' && start->header.param == 0);
    c->Send(GatewayCodec::HandshakeAnswer());
    EXPECT_TRUE(gw.WaitForHandshake(std::chrono::seconds(1)));
    return c;
  }

  DevGateway gw;
};

TEST_F(DevGatewayTest, HandshakePingAndKill) {
  EXPECT_NE(gw.Port(), 0);
  auto c = Handshaken();
  c->Send(GatewayCodec::Ping(1234));
  const auto echo = c->Next();
  ASSERT_TRUE(echo);
  EXPECT_EQ(echo->bytes, GatewayCodec::Ping(1234));
  gw.SendKill();
  const auto kill = c->Next();
  ASSERT_TRUE(kill);
  EXPECT_EQ(kill->header.param, 'U');
}

TEST_F(DevGatewayTest, TunnelsRouteDataToTheLayerHandler) {
  // Runs on the gateway's thread. The record is only a view, so it is copied before a byte is
  // added; message 7 with {1, 2} is answered by message 8 with {1, 2, 0xEE}.
  gw.SetHandler(2, [](const TunnelCall& call) {
    Bytes back(call.record.begin(), call.record.end());
    back.push_back(0xEE);
    call.Reply(static_cast<std::uint16_t>(call.msgid + 1), back);
  });
  auto c = Handshaken();
  // Param 1 asks for an open. The low 16 bits of the id are 0, the wildcard, which the gateway
  // replaces with its wildcardId, 1 by default; later data has to carry the id so filled in.
  c->Send(GatewayCodec::Tunnel(1, 2, 0x0002000100020000ULL, 0));
  const auto opened = c->Next();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->header.param, 1);
  EXPECT_EQ(opened->sid, 0x0002000100020001ULL);  // the wildcard got an ID
  EXPECT_TRUE(gw.TunnelOpen(2));
  c->Send(GatewayCodec::Data(0, 2, 0x0002000100020001ULL, GatewayCodec::Payload(7, Bytes{1, 2})));
  const auto reply = c->Next();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->MessageId(), 8);
  EXPECT_EQ(Bytes(reply->Record().begin(), reply->Record().end()), (Bytes{1, 2, 0xEE}));
  c->Send(GatewayCodec::Data(0, 2, 0x99, GatewayCodec::Payload(7, Bytes{})));  // wrong server
  // Param 2 closes the tunnel. One connection's frames are read in order, so once this one is
  // logged the wrong-server data before it has been read too.
  c->Send(GatewayCodec::Tunnel(2, 2, 0x0002000100020001ULL, 0));
  ASSERT_TRUE(gw.WaitForFrame([](const GatewayCodec::Frame& f) { return f.header.param == 2; },
                              std::chrono::seconds(1)));
  EXPECT_EQ(gw.SidMismatches(), 1u);
  EXPECT_FALSE(gw.TunnelOpen(2));
}

TEST_F(DevGatewayTest, OpenAnswersAndTrace) {
  OpenAnswer fail;
  fail.mode = OpenAnswer::Mode::kFail;
  fail.reason = 1;
  // Set before the client opens layer 3, since the answer is chosen when the open arrives; the
  // failure comes back as param 5 with this reason.
  gw.SetOpenAnswer(3, fail);
  auto c = Handshaken();
  c->Send(GatewayCodec::Tunnel(1, 3, 5, 0));
  const auto failed = c->Next();
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->header.param, 5);
  EXPECT_EQ(failed->reason, 1u);
  gw.SetTraceTunnelDelay(11);
  GatewayCodec::Trace t;
  t.result_timestamp_gateway = 4321;
  t.last_postal_code = "999";
  c->Send(GatewayCodec::TraceFrame(0, t));
  const auto answer = c->Next();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->trace.result_timestamp_gateway, 4321);
  EXPECT_EQ(answer->trace.result_delay_tunnel, 11);
  EXPECT_EQ(answer->trace.result_sid_gateway, 0x0001000100010001ULL);
  ASSERT_TRUE(gw.LastTrace());
  EXPECT_EQ(gw.LastTrace()->last_postal_code, "999");
}

TEST_F(DevGatewayTest, DelayedAnswersStallAndDrop) {
  auto c = Handshaken();
  gw.SetAnswerDelay(80);
  // Taken before the send, so the measured span includes the full 80 ms; the check at 75 leaves a
  // little slack.
  const auto sent = std::chrono::steady_clock::now();
  c->Send(GatewayCodec::Ping(1));
  ASSERT_TRUE(c->Next());
  EXPECT_GE(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(75));
  gw.SetAnswerDelay(0);
  gw.SetStalled(true);
  c->Send(GatewayCodec::Ping(2));
  EXPECT_FALSE(c->Next(100));
  // The ping sent during the stall isn't lost: its echo comes once the stall ends.
  gw.SetStalled(false);
  EXPECT_TRUE(c->Next());
  gw.DropLink();
  EXPECT_TRUE(c->Closed());
  EXPECT_TRUE(gw.WaitForSessionEnd(std::chrono::seconds(1)));
}

TEST_F(DevGatewayTest, BadClientFrameEndsTheSession) {
  auto c = Handshaken();
  c->Send(Bytes{0, 0, 0, 2, 'G', 0, 0, 0});
  EXPECT_TRUE(c->Closed());
  EXPECT_EQ(gw.BadFrames(), 1u);
}

// A client that stops reading is dropped once what waits for it passes the
// bound, and the others go on.
TEST(DevGatewayBacklogTest, AClientThatStopsReadingIsDroppedOnceItsBacklogPassesTheBound) {
  DevGateway::Options options;
  // Four 16 KiB records with their headers already pass this bound, and the flood below is 2048 of
  // them, 32 MiB.
  options.maxBacklogBytes = 64 * 1024;
  DevGateway gw(options);
  ASSERT_TRUE(gw.Start());
  const auto handshaken = [&gw] {
    auto c = std::make_unique<Client>(gw.Port());
    const auto start = c->Next();
    EXPECT_TRUE(start && start->header.command == 'H');
    c->Send(GatewayCodec::HandshakeAnswer());
    EXPECT_TRUE(gw.WaitForHandshake(std::chrono::seconds(1)));
    return c;
  };
  auto reader = handshaken();
  // Has to connect second, because the flood goes to the newest session. It is never read from
  // again but must stay alive, or the session would end by its hanging up instead of by the bound.
  auto stalled = handshaken();
  // Far more than the loopback socket's buffers hold, all for the newest.
  gw.Flood(0, 9, Bytes(16 * 1024, 0x5A), 2048);
  EXPECT_TRUE(gw.WaitForSessionEnd(2, std::chrono::seconds(5)));
  EXPECT_EQ(gw.OpenSessions(), (std::vector<int>{1}));
  reader->Send(GatewayCodec::Ping(7));
  const auto echo = reader->Next();
  ASSERT_TRUE(echo);
  EXPECT_EQ(echo->bytes, GatewayCodec::Ping(7));
  gw.Stop();
}

// Each connection is a session of its own: both stay open, each gets the
// answers to what it sent, a push to one reaches only it, and a dropped
// link ends only its session and is told to the end handler.
TEST_F(DevGatewayTest, ManyClientsAtOnceEachWithItsOwnSession) {
  std::mutex ended;
  std::vector<int> ends;
  // Called on the gateway's thread while the test reads the list on its own, hence the mutex.
  gw.SetSessionEndHandler([&](int session) {
    std::lock_guard lock(ended);
    ends.push_back(session);
  });
  // Answers with the session number, so each client can tell that its data was handled as its own.
  gw.SetHandler(0, [](const TunnelCall& call) {
    const Bytes who{static_cast<std::uint8_t>(call.session)};
    call.Reply(8, who);
  });
  auto first = Handshaken();
  auto second = Handshaken();
  EXPECT_EQ(gw.Sessions(), 2);
  EXPECT_EQ(gw.OpenSessions(), (std::vector<int>{1, 2}));
  for (Client* c : {first.get(), second.get()}) {
    // Both clients open the same server id on the same layer; tunnels are kept per session, so
    // they don't collide.
    c->Send(GatewayCodec::Tunnel(1, 0, 0x0001000100010005ULL, 0));
    ASSERT_TRUE(c->Next());
  }
  for (int session : {1, 2}) {
    Client& c = session == 1 ? *first : *second;
    c.Send(GatewayCodec::Data(0, 0, 0x0001000100010005ULL, GatewayCodec::Payload(7, Bytes{})));
    const auto reply = c.Next();
    ASSERT_TRUE(reply);
    EXPECT_EQ(Bytes(reply->Record().begin(), reply->Record().end()), Bytes{static_cast<std::uint8_t>(session)});
  }
  gw.SendData(1, 0, 9, Bytes{42});
  const auto pushed = first->Next();
  ASSERT_TRUE(pushed);
  EXPECT_EQ(pushed->MessageId(), 9);
  EXPECT_FALSE(second->Next(100));
  gw.DropLink(1);
  EXPECT_TRUE(first->Closed());
  ASSERT_TRUE(gw.WaitForSessionEnd(1, std::chrono::seconds(1)));
  EXPECT_TRUE(gw.HasSession());
  second->Send(GatewayCodec::Ping(5));
  EXPECT_TRUE(second->Next());
  {
    std::lock_guard lock(ended);
    EXPECT_EQ(ends, std::vector<int>{1});
  }
  second.reset();  // the client hangs up
  EXPECT_TRUE(gw.WaitForSessionEnd(std::chrono::seconds(1)));
  // The handler refers to locals of this test, which are gone before TearDown stops the gateway,
  // so it is taken out while they still exist.
  gw.SetSessionEndHandler(nullptr);
  std::lock_guard lock(ended);
  EXPECT_EQ(ends, (std::vector<int>{1, 2}));
}

// A push to a crowd on a gateway that gathers its sends: each addressed
// session gets every push, in order, with its own tunnel's id; the session
// left out and a session that is gone get nothing. The parameter: threads
// that send beside the gateway's.
class DevGatewayCrowdTest : public ::testing::TestWithParam<int> {};

TEST_P(DevGatewayCrowdTest, APushToManySessionsReachesEachInOrderWithItsOwnTunnel) {
  DevGateway::Options options;
  options.flushEveryMs = 4;
  options.sendHelpers = GetParam();
  DevGateway gw(options);
  ASSERT_TRUE(gw.Start());
  std::vector<std::unique_ptr<Client>> clients;
  // All different, so a copy sent with another session's tunnel id would show.
  const std::uint64_t sids[] = {0x0001000100010005ULL, 0x0001000100010006ULL, 0x0001000100010007ULL};
  for (std::uint64_t sid : sids) {
    auto c = std::make_unique<Client>(gw.Port());
    const auto start = c->Next();
    ASSERT_TRUE(start && start->header.command == 'H');
    c->Send(GatewayCodec::HandshakeAnswer());
    // The count covers all sessions so far. The client joins the vector only at the end of the
    // turn, so the waits are for 1, 2 and 3.
    ASSERT_TRUE(gw.WaitForHandshake(std::chrono::seconds(1), static_cast<int>(clients.size()) + 1));
    c->Send(GatewayCodec::Tunnel(1, 0, sid, 0));
    const auto opened = c->Next();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->sid, sid);
    clients.push_back(std::move(c));
  }
  constexpr int kPushes = 200;
  // Session 2 is left out and 99 never existed.
  const std::vector<int> to{1, 3, 99};
  // The values 0 to 199 fit in one byte without repeating, so a lost, doubled or swapped push
  // shows up at its place in the sequence.
  for (int n = 0; n < kPushes; ++n) gw.SendData(to, 0, 9, Bytes{static_cast<std::uint8_t>(n)});
  for (int session : {1, 3}) {
    Client& c = *clients[static_cast<std::size_t>(session - 1)];
    for (int n = 0; n < kPushes; ++n) {
      const auto pushed = c.Next();
      ASSERT_TRUE(pushed) << "session " << session << " push " << n;
      EXPECT_EQ(pushed->sid, sids[session - 1]);
      EXPECT_EQ(pushed->MessageId(), 9);
      EXPECT_EQ(Bytes(pushed->Record().begin(), pushed->Record().end()), Bytes{static_cast<std::uint8_t>(n)});
    }
  }
  // Session 2 has an open tunnel on this layer as well, so its silence comes from not being
  // addressed.
  EXPECT_FALSE(clients[1]->Next(100));
  gw.Stop();
}

// With 0 the gateway's thread sends alone, with 3 helpers share the flush; clients must see the
// same order either way.
INSTANTIATE_TEST_SUITE_P(SendHelpers, DevGatewayCrowdTest, ::testing::Values(0, 3));

}  // namespace
}  // namespace devgateway
