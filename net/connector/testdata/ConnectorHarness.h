/*
 * Collects what the connector reports and lets tests wait on it by polling. WaitFor and Settle
 * call Drain, which moves queued items through the shared rd into events, one log per agent type.
 * The fixture only appends to these logs, so an index taken from Mark separates later events from
 * earlier ones. The gateway must be started before Connect asks it for its port, and its own view
 * of the traffic is read through CountFrames.
 */
#pragma once

// Test fixture for the connector against the loopback gateway: the
// connector is created fresh for every test with timings scaled down, and
// every received item is drained into a per-agent log.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include <google/protobuf/message.h>

#include "net/connector/DEZConnector.h"
#include "net/connector/Dispatcher.h"
#include "net/connector/testdata/test_records.pb.h"
#include "tools/devgateway/DevGateway.h"

namespace connector_test {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;
using devgateway::DevGateway;
using devgateway::GatewayCodec;

// One drained item. The time is taken when Drain copies it, so it can lag behind the actual
// arrival by a polling interval or more.
struct Ev {
  AGENTEVENT event = AGENTEVENT::NONE;
  AGENTSTATUS status = AGENTSTATUS::NONE;
  std::uint32_t reason = 0;
  std::int64_t ping = 0;
  std::uint16_t msgid = 0;
  std::shared_ptr<google::protobuf::Message> msg;
  Bytes data;
  Clock::time_point time;
};

inline Bytes Record(const google::protobuf::Message& m) {
  const std::string s = m.SerializeAsString();
  return Bytes(s.begin(), s.end());
}

inline Bytes EchoRes(const std::string& text, std::int64_t context = 0) {
  KVNT::sc_echo_res r;
  r.set_text(text);
  r.set_context(context);
  return Record(r);
}

class ConnectorFixture : public ::testing::Test {
 protected:
  // The defaults (3000, 5000, 2000, 30000 ms) scaled down.
  static constexpr int kHeartbeat = 50;
  // The timings do not share one scale factor: this timeout spans three heartbeats (150 / 50),
  // while the defaults span fewer than two (5000 / 3000).
  static constexpr int kHeartbeatTimeout = 150;
  static constexpr int kConnectTimeout = 150;
  static constexpr int kTrace = 200;
  static constexpr std::uint64_t kFieldSid = 0x0001000100010005ULL;  // "1.1.1.5"

  void SetUp() override {
    Dispatcher::RegisterRecordFile(KVNT::sc_echo_res::descriptor()->file());
    // On failure ASSERT_TRUE returns from SetUp before a connector is created; GoogleTest then
    // skips the test body but still calls TearDown.
    ASSERT_TRUE(gw.Start());
    DEZConnector::Create();
    DEZConnector::SetOption(Fast());
  }

  void TearDown() override {
    DEZConnector::Destroy();
    // Puts the default limits back so that a test that changed them does not affect the next one.
    DEZConnector::SetRecvQueueLimits(DEZConnector::kDefaultRecvQueueItems, DEZConnector::kDefaultRecvQueueBytes);
    gw.Stop();
  }

  static CreateOption Fast(int retries = -1) {
    CreateOption o;
    o.autoReconnectCnt = retries;
    o.heartbeat = kHeartbeat;
    o.heartbeatTimeout = kHeartbeatTimeout;
    o.connectTimeout = kConnectTimeout;
    o.trace = kTrace;
    return o;
  }

  void Connect() { DEZConnector::Connect("127.0.0.1", gw.Port()); }

  // The field agent with its default server id, connected, its tunnel open.
  void ConnectField() {
    DEZConnector::CreateAgent(AGENTTYPE::FIELD, SERVERID(kFieldSid), "KVNT");
    // A failed ASSERT_TRUE leaves only this helper, so the calling test runs on unless it checks
    // HasFatalFailure().
    ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, AGENTEVENT::CREATED, 1000));
    Connect();
    ASSERT_TRUE(WaitFor(AGENTTYPE::FIELD, AGENTEVENT::TUNNEL_OPENED, 2000));
  }

  // A community agent with a tunnel opened by command.
  void OpenCommunity(AGENTTYPE type, const char* sid, bool bDefault = false,
                     std::optional<std::string> ns = std::string("KVNT")) {
    DEZConnector::CreateAgent(type, ns);
    ASSERT_TRUE(WaitFor(type, AGENTEVENT::CREATED, 1000));
    // Taken before the command, so that a TUNNEL_OPENED already logged for this agent cannot
    // satisfy the wait below.
    const std::size_t from = events[Index(type)].size();
    DEZConnector::OpenTunnel(type, SERVERID(std::string_view(sid)), bDefault);
    ASSERT_TRUE(WaitFor(type, AGENTEVENT::TUNNEL_OPENED, 2000, from));
  }

  static int Index(AGENTTYPE t) { return static_cast<int>(t); }

  // Empties one agent's queue before turning to the next. Order is therefore kept within an
  // agent's log, but times in different logs do not show which agent's item came first.
  void Drain() {
    for (int i = 0; i < kAgentTunnelCount; ++i) {
      while (DEZConnector::Recv(static_cast<AGENTTYPE>(i), rd)) {
        Ev e;
        e.event = rd.agentEvent;
        e.status = rd.agentStatus;
        e.reason = rd.resultCode;
        e.ping = rd.pingDelay;
        e.msgid = rd.msgid;
        e.msg = rd.msg;
        e.data = rd.data;
        e.time = Clock::now();
        events[i].push_back(std::move(e));
      }
    }
  }

  // Returns a copy of the first match at or after `from`, which stays usable when the log grows.
  // With `from` left at 0, an event logged long ago matches at once.
  std::optional<Ev> WaitFor(AGENTTYPE type, AGENTEVENT event, int ms, std::size_t from = 0) {
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    std::vector<Ev>& log = events[Index(type)];
    while (true) {
      Drain();
      for (std::size_t i = from; i < log.size(); ++i) {
        if (log[i].event == event) return log[i];
      }
      // Checked after draining and searching, so even a wait of 0 ms makes one full pass.
      if (Clock::now() >= end) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Drains for a while (nothing expected to happen, or letting it happen).
  void Settle(int ms) {
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
      Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Picks up what arrived during the last sleep.
    Drain();
  }

  // The agent's events from index `from`, data items left out unless asked.
  std::vector<AGENTEVENT> Events(AGENTTYPE type, std::size_t from = 0, bool withData = false) const {
    std::vector<AGENTEVENT> out;
    const std::vector<Ev>& log = events[Index(type)];
    for (std::size_t i = from; i < log.size(); ++i) {
      if (withData || log[i].event != AGENTEVENT::RECVPACKET) out.push_back(log[i].event);
    }
    return out;
  }

  std::size_t Count(AGENTTYPE type, AGENTEVENT event, std::size_t from = 0) const {
    std::size_t n = 0;
    const std::vector<Ev>& log = events[Index(type)];
    for (std::size_t i = from; i < log.size(); ++i) n += log[i].event == event;
    return n;
  }

  // Does not drain first: items still queued in the connector land after the mark and count as
  // later events.
  std::size_t Mark(AGENTTYPE type) const { return events[Index(type)].size(); }

  // Captures its arguments by value, so the predicate can outlive this call. A negative layer
  // matches every layer.
  static auto FrameIs(std::uint8_t command, std::uint8_t param, int layer = -1) {
    return [=](const GatewayCodec::Frame& f) {
      return f.header.command == command && f.header.param == param && (layer < 0 || f.header.layer == layer);
    };
  }

  std::size_t CountFrames(const std::function<bool(const GatewayCodec::Frame&)>& pred, std::size_t from = 0) const {
    std::size_t n = 0, i = 0;
    for (const devgateway::LoggedFrame& f : gw.Received()) {
      // The index advances for each frame, matching or not: with five frames and `from` 3, only
      // those at 3 and 4 are tested.
      if (i++ >= from && pred(f.frame)) ++n;
    }
    return n;
  }

  DevGateway gw;
  ResultData rd;
  std::array<std::vector<Ev>, kAgentTunnelCount> events;
};

}  // namespace connector_test
