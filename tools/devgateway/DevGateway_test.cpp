// The gateway against a plain socket client: its codec, the handshake,
// ping echo, tunnel answers, data routing and the pushed faults.
#include "tools/devgateway/DevGateway.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace devgateway {
namespace {

using Bytes = GatewayCodec::Bytes;

// A blocking test client.
class Client {
 public:
  explicit Client(std::uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  ~Client() { ::close(fd_); }
  bool Connected() const { return connected_; }
  void Send(const Bytes& b) { ASSERT_EQ(::send(fd_, b.data(), b.size(), MSG_NOSIGNAL), static_cast<ssize_t>(b.size())); }

  // The next whole frame, or nothing within the time.
  std::optional<GatewayCodec::Frame> Next(int ms = 1000) {
    Bytes frame;
    while (in_.Next(frame) != FrameStream::Status::kFrame) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, ms) <= 0) return std::nullopt;
      std::uint8_t buf[4096];
      const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
      if (n <= 0) return std::nullopt;
      in_.Append(buf, static_cast<std::size_t>(n));
    }
    GatewayCodec::Frame f;
    if (!GatewayCodec::Parse(std::move(frame), f)) return std::nullopt;
    return f;
  }

  bool Closed(int ms = 1000) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return false;
    std::uint8_t b;
    return ::recv(fd_, &b, 1, 0) <= 0;
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
  FrameStream in_;
};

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
  bad[3] = 25;  // length disagrees with the bytes
  EXPECT_FALSE(GatewayCodec::Parse(bad, f));
  EXPECT_FALSE(GatewayCodec::Parse(GatewayCodec::Build('G', 1, 0, 3, Bytes(10, 0)), f));  // body too short
  EXPECT_FALSE(GatewayCodec::Parse(GatewayCodec::Build('G', 1, 0, 77), f));           // no such body
  const Bytes data = GatewayCodec::Data(0, 1, 9, GatewayCodec::Payload(0x010A, Bytes{5}));
  ASSERT_TRUE(GatewayCodec::Parse(data, f));
  EXPECT_EQ(f.MessageId(), 0x010A);
  EXPECT_EQ(Bytes(f.Record().begin(), f.Record().end()), Bytes{5});
  GatewayCodec::Trace t;
  t.last_county_code = "KR";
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
  s.Append(both.data(), 5);
  Bytes out;
  EXPECT_EQ(s.Next(out), FrameStream::Status::kNeedMore);
  s.Append(both.data() + 5, both.size() - 5);
  EXPECT_EQ(s.Next(out), FrameStream::Status::kFrame);
  EXPECT_EQ(out, a);
  EXPECT_EQ(s.Next(out), FrameStream::Status::kFrame);
  EXPECT_EQ(out, b);
  const Bytes tiny{0, 0, 0, 3, 'G', 0, 0, 0};
  s.Append(tiny.data(), tiny.size());
  EXPECT_EQ(s.Next(out), FrameStream::Status::kBad);
}

class DevGatewayTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gw.Start()); }
  void TearDown() override { gw.Stop(); }

  // A client past the handshake.
  std::unique_ptr<Client> Handshaken() {
    auto c = std::make_unique<Client>(gw.Port());
    EXPECT_TRUE(c->Connected());
    const auto start = c->Next();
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
  gw.SetHandler(2, [](const TunnelCall& call) {
    Bytes back(call.record.begin(), call.record.end());
    back.push_back(0xEE);
    call.Reply(static_cast<std::uint16_t>(call.msgid + 1), back);
  });
  auto c = Handshaken();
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
  const auto sent = std::chrono::steady_clock::now();
  c->Send(GatewayCodec::Ping(1));
  ASSERT_TRUE(c->Next());
  EXPECT_GE(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(75));
  gw.SetAnswerDelay(0);
  gw.SetStalled(true);
  c->Send(GatewayCodec::Ping(2));
  EXPECT_FALSE(c->Next(100));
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

TEST_F(DevGatewayTest, NewClientReplacesTheOld) {
  auto first = Handshaken();
  auto second = std::make_unique<Client>(gw.Port());
  EXPECT_TRUE(second->Next());
  EXPECT_TRUE(first->Closed());
  EXPECT_EQ(gw.Sessions(), 2);
}

}  // namespace
}  // namespace devgateway
