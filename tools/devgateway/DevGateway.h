#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "tools/devgateway/FrameStream.h"
#include "tools/devgateway/GatewayCodec.h"
#include "tools/devgateway/SendCrew.h"

namespace devgateway {

class DevGateway;

// One data packet that a client sent on a tunnel, as a layer handler sees it.
class TunnelCall {
 public:
  std::uint8_t layer = 0;
  int session = 0;  // the gateway session (connection) it came on
  std::uint64_t sid = 0;
  std::uint16_t msgid = 0;
  std::span<const std::uint8_t> record;

  // Answers on the same tunnel of the same session with its server id
  // (after the answer delay). Only from inside the handler.
  void Reply(std::uint16_t replyMsgid, std::span<const std::uint8_t> replyRecord) const;

 private:
  friend class DevGateway;
  DevGateway* gateway_ = nullptr;
};

// How the gateway answers a tunnel open on a layer.
struct OpenAnswer {
  enum class Mode { kAccept, kFail, kIgnore };
  Mode mode = Mode::kAccept;
  // The server that answers; none: the one asked for, a wildcard (ID 0)
  // filled in with the gateway's wildcard ID.
  std::optional<std::uint64_t> sid;
  std::uint32_t reason = 0;
  GatewayCodec::Bytes payload;
};

// A frame the client sent, with the moment it was read.
struct LoggedFrame {
  std::chrono::steady_clock::time_point time;
  int session = 0;
  GatewayCodec::Frame frame;
};

// A gateway on a loopback port for tests and the local server: the
// handshake, heartbeat answers, tunnels with their open answers, data routed
// to a handler per layer, trace answers, and faults on demand (drop the
// link, stall, delay answers, bad or oversized frames, kill). Many clients
// at once: each connection is a session of its own (numbered from 1 in the
// order of connecting) with its own tunnels. What a test pushes without
// naming a session goes to the newest open one. Runs one thread of its own,
// on which handlers run; every method may be called from any thread.
class DevGateway {
 public:
  using Handler = std::function<void(const TunnelCall&)>;
  // Told of a session whose link ended (closed by either side), on the
  // gateway's thread; not when the gateway stops.
  using SessionEndHandler = std::function<void(int session)>;
  using Clock = std::chrono::steady_clock;

  struct Options {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;  // 0: a free port
    std::uint64_t gatewaySid = 0x0001000100010001ULL;
    std::uint16_t wildcardId = 1;
    // What a session may have waiting to be sent; a client that stops
    // reading is dropped once its backlog passes this, rather than growing
    // the server without bound.
    std::size_t maxBacklogBytes = std::size_t{64} << 20;
    // How often what waits for the links goes out: 0 sends at once after
    // each turn of the loop; a few milliseconds gather a crowd's pushes
    // into one send per link, where sending each at once would cost a
    // system call (and a reader's wake-up) per push.
    int flushEveryMs = 0;
    // Threads beside the gateway's own that take part in each flush, the
    // links' sends side by side (each link's bytes still go out in order,
    // by one thread at a time); 0: the gateway's thread sends alone.
    int sendHelpers = 0;
  };

  enum class HandshakeMode { kStart, kNone, kWrongParam, kGarbage };

  DevGateway();
  explicit DevGateway(Options options);
  ~DevGateway();
  DevGateway(const DevGateway&) = delete;
  DevGateway& operator=(const DevGateway&) = delete;

  // Binds and starts serving; on failure gives false and, when asked, why.
  bool Start(std::string* error = nullptr);
  void Stop();
  bool Running() const;
  std::uint16_t Port() const { return port_; }

  void SetHandler(std::uint8_t layer, Handler handler);
  void SetOpenAnswer(std::uint8_t layer, OpenAnswer answer);
  void SetSessionEndHandler(SessionEndHandler handler);

  // Behaviour and faults.
  void SetHandshake(HandshakeMode mode, int delayMs = 0);
  void SetPingEcho(bool echo);
  void SetAnswerDelay(int ms);
  void SetStalled(bool stalled);
  void SetTraceTunnelDelay(std::int64_t ms);
  void DropLink();
  void DropLink(int session);
  void SendKill();
  void SendRaw(GatewayCodec::Bytes bytes);
  void SendRaw(int session, GatewayCodec::Bytes bytes);
  void SendData(std::uint8_t layer, std::uint16_t msgid, std::span<const std::uint8_t> record);
  // Data on a layer of one session; from a handler it goes out in order
  // with the handler's answers.
  void SendData(int session, std::uint8_t layer, std::uint16_t msgid, std::span<const std::uint8_t> record);
  // The same data to each of the sessions (a push to a crowd): its frame
  // is built once, each copy carrying its session's tunnel id.
  void SendData(std::span<const int> sessions, std::uint8_t layer, std::uint16_t msgid,
                std::span<const std::uint8_t> record);
  void SendPayload(std::uint8_t param, std::uint8_t layer, std::uint64_t sid, std::span<const std::uint8_t> payload);
  void SendTunnelClose(std::uint8_t layer, std::uint32_t reason = 0);
  void SendTunnelFailure(std::uint8_t layer, std::uint32_t reason = 0);
  void SendShift(std::uint8_t layer, std::uint64_t newSid);
  void SendNotice(std::uint8_t layer, std::uint64_t sid, std::uint16_t msgid, std::span<const std::uint8_t> record);
  void SendMaintenance(std::uint8_t layer, std::uint16_t msgid, std::span<const std::uint8_t> record);
  void Flood(std::uint8_t layer, std::uint16_t msgid, std::span<const std::uint8_t> record, int count);

  // What happened.
  std::vector<LoggedFrame> Received() const;
  std::size_t ReceivedCount() const;
  std::optional<LoggedFrame> WaitForFrame(const std::function<bool(const GatewayCodec::Frame&)>& pred,
                                          std::chrono::milliseconds timeout, std::size_t from = 0) const;
  bool WaitForHandshake(std::chrono::milliseconds timeout, int sessions = 1) const;
  // Until no session is open; or until the one named has ended.
  bool WaitForSessionEnd(std::chrono::milliseconds timeout) const;
  bool WaitForSessionEnd(int session, std::chrono::milliseconds timeout) const;
  // Sessions started so far (the number of the newest).
  int Sessions() const;
  bool HasSession() const;
  std::vector<int> OpenSessions() const;
  // Of the newest open session.
  std::uint64_t TunnelSid(std::uint8_t layer) const;
  bool TunnelOpen(std::uint8_t layer) const;
  std::uint64_t TunnelSid(int session, std::uint8_t layer) const;
  std::size_t SidMismatches() const;
  std::size_t BadFrames() const;
  std::optional<GatewayCodec::Trace> LastTrace() const;

 private:
  friend class TunnelCall;

  struct TunnelState {
    std::uint64_t sid = 0;
    bool open = false;
  };
  using Tunnels = std::array<TunnelState, 6>;
  // A connection, owned by the gateway's thread.
  struct Link {
    int fd = -1;
    FrameStream in;
    GatewayCodec::Bytes out;
    std::size_t sent = 0;  // bytes at the front of `out` already sent
    bool blocked = false;  // its last send found the socket full
    std::uint32_t watched = 0;  // the readiness the loop waits for
  };
  struct Delayed {
    Clock::time_point due;
    int session;
    GatewayCodec::Bytes bytes;
  };

  void Loop();
  void Post(std::function<void()> work);
  // Runs the work at once on the gateway's thread, else posts it there.
  void OnLoop(std::function<void()> work);
  void RunPosted();
  void Accept();
  void Greet(int session, HandshakeMode mode, int delay);
  // Closes a session's link; tells the end handler when asked.
  void CloseSession(int session, bool tell = true);
  void CloseAll();
  void ReadClient(int session);
  void FlushClient(int session);
  enum class SendOutcome { kAllSent, kBlocked, kOverBacklog, kFailed };
  // Sends what waits on the link until the socket is full; touches the
  // link alone (the flush's helpers run it side by side).
  SendOutcome SendOut(Link& link) const;
  // Closes a link whose send could not go on.
  void OnSendOutcome(int session, SendOutcome outcome);
  static void CompactSent(Link& link);
  void FlushAll();
  void Handle(int session, GatewayCodec::Frame frame);
  void HandleOpen(int session, const GatewayCodec::Frame& frame);
  void HandleData(int session, const GatewayCodec::Frame& frame);
  void HandleTrace(int session, const GatewayCodec::Frame& frame);
  void Write(int session, GatewayCodec::Bytes bytes);
  // A data frame (its tunnel id left 0) appended to each session's link
  // with the session's own tunnel id.
  void WriteData(const std::vector<int>& sessions, std::uint8_t layer, const GatewayCodec::Bytes& frame);
  void Answer(int session, GatewayCodec::Bytes bytes);
  void Schedule(int session, GatewayCodec::Bytes bytes, int delayMs);
  void RunDelayed();
  void Wake();
  int NewestLocked() const;  // under mutex_
  bool IsStalled() const;

  Options options_;
  std::uint16_t port_ = 0;
  int listenFd_ = -1;
  int wakeFd_ = -1;
  int epollFd_ = -1;  // the loop's readiness set: the wake, the listener, the links
  bool stop_ = false;
  std::thread thread_;
  std::atomic<std::thread::id> loopId_{};  // the gateway's thread, while it runs
  std::map<int, Link> links_;  // the gateway thread's; entries change under mutex_ too
  std::deque<Delayed> delayed_;
  SendCrew sendCrew_;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<std::function<void()>> posted_;
  std::map<std::uint8_t, Handler> handlers_;
  std::map<std::uint8_t, OpenAnswer> openAnswers_;
  SessionEndHandler sessionEnd_;
  std::map<int, Tunnels> tunnels_;  // of the open sessions
  std::deque<LoggedFrame> log_;
  std::size_t logBase_ = 0;  // frames dropped from the front of the log
  HandshakeMode handshake_ = HandshakeMode::kStart;
  int handshakeDelayMs_ = 0;
  bool pingEcho_ = true;
  int answerDelayMs_ = 0;
  bool stalled_ = false;
  std::int64_t traceTunnelDelay_ = 0;
  int sessions_ = 0;
  int handshaken_ = 0;
  std::size_t sidMismatches_ = 0;
  std::size_t badFrames_ = 0;
  std::optional<GatewayCodec::Trace> lastTrace_;
};

}  // namespace devgateway
