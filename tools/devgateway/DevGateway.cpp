#include "tools/devgateway/DevGateway.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace devgateway {

namespace {

constexpr std::size_t kLogLimit = 20000;
constexpr int kIdlePollMs = 50;
constexpr std::size_t kReadChunk = 16384;

void SetNoLinger(int fd) {
  linger lg{1, 0};
  setsockopt(fd, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
}

}  // namespace

void TunnelCall::Reply(std::uint16_t replyMsgid, std::span<const std::uint8_t> replyRecord) const {
  if (gateway_ == nullptr) return;
  gateway_->Answer(GatewayCodec::Data(GatewayCodec::kData, layer, sid, GatewayCodec::Payload(replyMsgid, replyRecord)));
}

DevGateway::DevGateway() : DevGateway(Options{}) {}

DevGateway::DevGateway(Options options) : options_(std::move(options)) {}

DevGateway::~DevGateway() { Stop(); }

bool DevGateway::Start(std::string* error) {
  if (thread_.joinable()) return true;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(options_.port);
  if (inet_pton(AF_INET, options_.host.c_str(), &addr.sin_addr) != 1) {
    if (error) *error = "not an IPv4 address: " + options_.host;
    return false;
  }
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) {
    if (error) *error = "no socket: " + std::string(std::strerror(errno));
    return false;
  }
  int one = 1;
  setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 8) != 0) {
    const std::string why = fmt::format("cannot listen on {}:{}: {}", options_.host, options_.port, std::strerror(errno));
    engine::Log::Warning("devgateway", "{}", why);
    if (error) *error = why;
    ::close(listenFd_);
    listenFd_ = -1;
    return false;
  }
  socklen_t len = sizeof addr;
  getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  stop_ = false;
  thread_ = std::thread([this] { Loop(); });
  engine::Log::Info("devgateway", "listening on {}:{}", options_.host, port_);
  return true;
}

void DevGateway::Stop() {
  if (!thread_.joinable()) return;
  Post([this] { stop_ = true; });
  thread_.join();
  CloseSession();
  if (listenFd_ >= 0) ::close(listenFd_);
  if (wakeFd_ >= 0) ::close(wakeFd_);
  listenFd_ = wakeFd_ = -1;
}

bool DevGateway::Running() const { return thread_.joinable(); }

void DevGateway::Wake() {
  if (wakeFd_ < 0) return;
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = ::write(wakeFd_, &one, sizeof one);
}

void DevGateway::Post(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(work));
  }
  Wake();
}

void DevGateway::RunPosted() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(mutex_);
    work.swap(posted_);
  }
  for (auto& w : work) w();
}

// --------------------------------------------------------------- settings

void DevGateway::SetHandler(std::uint8_t layer, Handler handler) {
  std::lock_guard lock(mutex_);
  handlers_[layer] = std::move(handler);
}

void DevGateway::SetOpenAnswer(std::uint8_t layer, OpenAnswer answer) {
  std::lock_guard lock(mutex_);
  openAnswers_[layer] = std::move(answer);
}

void DevGateway::SetHandshake(HandshakeMode mode, int delayMs) {
  std::lock_guard lock(mutex_);
  handshake_ = mode;
  handshakeDelayMs_ = delayMs;
}

void DevGateway::SetPingEcho(bool echo) {
  std::lock_guard lock(mutex_);
  pingEcho_ = echo;
}

void DevGateway::SetAnswerDelay(int ms) {
  std::lock_guard lock(mutex_);
  answerDelayMs_ = ms;
}

void DevGateway::SetStalled(bool stalled) {
  {
    std::lock_guard lock(mutex_);
    stalled_ = stalled;
  }
  Wake();
}

void DevGateway::SetTraceTunnelDelay(std::int64_t ms) {
  std::lock_guard lock(mutex_);
  traceTunnelDelay_ = ms;
}

// ----------------------------------------------------------- pushed frames

void DevGateway::DropLink() {
  Post([this] { CloseSession(); });
}

void DevGateway::SendKill() { SendRaw(GatewayCodec::Kill()); }

void DevGateway::SendRaw(GatewayCodec::Bytes bytes) {
  Post([this, bytes = std::move(bytes)]() mutable { Write(std::move(bytes)); });
}

void DevGateway::SendPayload(std::uint8_t param, std::uint8_t layer, std::uint64_t sid,
                             std::span<const std::uint8_t> payload) {
  SendRaw(GatewayCodec::Data(param, layer, sid, payload));
}

void DevGateway::SendData(std::uint8_t layer, std::uint16_t msgid, std::span<const std::uint8_t> record) {
  GatewayCodec::Bytes payload = GatewayCodec::Payload(msgid, record);
  Post([this, layer, payload = std::move(payload)] {
    Write(GatewayCodec::Data(GatewayCodec::kData, layer, TunnelSid(layer), payload));
  });
}

void DevGateway::SendTunnelClose(std::uint8_t layer, std::uint32_t reason) {
  Post([this, layer, reason] {
    const std::uint64_t sid = TunnelSid(layer);
    {
      std::lock_guard lock(mutex_);
      if (layer < tunnels_.size()) tunnels_[layer].open = false;
    }
    Write(GatewayCodec::Tunnel(GatewayCodec::kDisconnect, layer, sid, reason));
  });
}

void DevGateway::SendTunnelFailure(std::uint8_t layer, std::uint32_t reason) {
  Post([this, layer, reason] { Write(GatewayCodec::Tunnel(GatewayCodec::kFailed, layer, TunnelSid(layer), reason)); });
}

void DevGateway::SendShift(std::uint8_t layer, std::uint64_t newSid) {
  Post([this, layer, newSid] {
    std::uint64_t old = 0;
    {
      std::lock_guard lock(mutex_);
      if (layer < tunnels_.size()) {
        old = tunnels_[layer].sid;
        tunnels_[layer].sid = newSid;
      }
    }
    Write(GatewayCodec::Shift(layer, newSid, old));
  });
}

void DevGateway::SendNotice(std::uint8_t layer, std::uint64_t sid, std::uint16_t msgid,
                            std::span<const std::uint8_t> record) {
  SendRaw(GatewayCodec::Data(GatewayCodec::kNotice, layer, sid, GatewayCodec::Payload(msgid, record)));
}

void DevGateway::SendMaintenance(std::uint8_t layer, std::uint16_t msgid, std::span<const std::uint8_t> record) {
  GatewayCodec::Bytes payload = GatewayCodec::Payload(msgid, record);
  Post([this, layer, payload = std::move(payload)] {
    Write(GatewayCodec::Data(GatewayCodec::kMaintenance, layer, TunnelSid(layer), payload));
  });
}

void DevGateway::Flood(std::uint8_t layer, std::uint16_t msgid, std::span<const std::uint8_t> record, int count) {
  GatewayCodec::Bytes payload = GatewayCodec::Payload(msgid, record);
  Post([this, layer, count, payload = std::move(payload)] {
    const GatewayCodec::Bytes frame = GatewayCodec::Data(GatewayCodec::kData, layer, TunnelSid(layer), payload);
    GatewayCodec::Bytes all;
    all.reserve(frame.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) all.insert(all.end(), frame.begin(), frame.end());
    Write(std::move(all));
  });
}

// ------------------------------------------------------------ observation

std::vector<LoggedFrame> DevGateway::Received() const {
  std::lock_guard lock(mutex_);
  return std::vector<LoggedFrame>(log_.begin(), log_.end());
}

std::size_t DevGateway::ReceivedCount() const {
  std::lock_guard lock(mutex_);
  return logBase_ + log_.size();
}

std::optional<LoggedFrame> DevGateway::WaitForFrame(const std::function<bool(const GatewayCodec::Frame&)>& pred,
                                                    std::chrono::milliseconds timeout, std::size_t from) const {
  std::unique_lock lock(mutex_);
  std::optional<LoggedFrame> found;
  std::size_t next = std::max(from, logBase_);
  changed_.wait_for(lock, timeout, [&] {
    for (; next < logBase_ + log_.size(); ++next) {
      const LoggedFrame& f = log_[next - logBase_];
      if (pred(f.frame)) {
        found = f;
        return true;
      }
    }
    return false;
  });
  return found;
}

bool DevGateway::WaitForHandshake(std::chrono::milliseconds timeout, int sessions) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return handshaken_ >= sessions; });
}

bool DevGateway::WaitForSessionEnd(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return !hasSession_; });
}

int DevGateway::Sessions() const {
  std::lock_guard lock(mutex_);
  return sessions_;
}

bool DevGateway::HasSession() const {
  std::lock_guard lock(mutex_);
  return hasSession_;
}

std::uint64_t DevGateway::TunnelSid(std::uint8_t layer) const {
  std::lock_guard lock(mutex_);
  return layer < tunnels_.size() ? tunnels_[layer].sid : 0;
}

bool DevGateway::TunnelOpen(std::uint8_t layer) const {
  std::lock_guard lock(mutex_);
  return layer < tunnels_.size() && tunnels_[layer].open;
}

std::size_t DevGateway::SidMismatches() const {
  std::lock_guard lock(mutex_);
  return sidMismatches_;
}

std::size_t DevGateway::BadFrames() const {
  std::lock_guard lock(mutex_);
  return badFrames_;
}

std::optional<GatewayCodec::Trace> DevGateway::LastTrace() const {
  std::lock_guard lock(mutex_);
  return lastTrace_;
}

// -------------------------------------------------------------- the loop

void DevGateway::Loop() {
  while (!stop_) {
    RunPosted();
    if (stop_) break;
    RunDelayed();
    bool stalled;
    {
      std::lock_guard lock(mutex_);
      stalled = stalled_;
    }
    int timeout = kIdlePollMs;
    if (!delayed_.empty()) {
      const auto until = std::chrono::ceil<std::chrono::milliseconds>(delayed_.front().due - Clock::now()).count();
      timeout = static_cast<int>(std::clamp<long long>(until, 0, kIdlePollMs));
    }
    pollfd fds[3] = {{wakeFd_, POLLIN, 0}, {listenFd_, POLLIN, 0}, {clientFd_, 0, 0}};
    nfds_t n = 2;
    if (clientFd_ >= 0) {
      fds[2].events = static_cast<short>((stalled ? 0 : POLLIN) | (!stalled && !out_.empty() ? POLLOUT : 0));
      n = 3;
    }
    if (::poll(fds, n, timeout) <= 0) continue;
    if (fds[0].revents & POLLIN) {
      std::uint64_t v;
      [[maybe_unused]] ssize_t r = ::read(wakeFd_, &v, sizeof v);
    }
    if (fds[1].revents & POLLIN) Accept();
    if (n == 3 && clientFd_ == fds[2].fd && fds[2].revents != 0) {
      if (fds[2].revents & POLLOUT) FlushClient();
      if (clientFd_ >= 0 && (fds[2].revents & (POLLIN | POLLHUP | POLLERR))) ReadClient();
    }
  }
}

void DevGateway::Accept() {
  const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (fd < 0) return;
  CloseSession();  // one client at a time: a new one replaces the old
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  clientFd_ = fd;
  ++session_;
  HandshakeMode mode;
  int delay;
  {
    std::lock_guard lock(mutex_);
    ++sessions_;
    hasSession_ = true;
    for (TunnelState& t : tunnels_) t = TunnelState{};
    mode = handshake_;
    delay = handshakeDelayMs_;
  }
  changed_.notify_all();
  switch (mode) {
    case HandshakeMode::kStart: Schedule(GatewayCodec::HandshakeStart(), delay); break;
    case HandshakeMode::kWrongParam: Schedule(GatewayCodec::HandshakeAnswer(), delay); break;
    case HandshakeMode::kGarbage: Schedule(GatewayCodec::Build('X', 0, 0, 0), delay); break;
    case HandshakeMode::kNone: break;
  }
}

void DevGateway::CloseSession() {
  if (clientFd_ >= 0) {
    SetNoLinger(clientFd_);
    ::close(clientFd_);
    clientFd_ = -1;
  }
  in_.Clear();
  out_.clear();
  delayed_.clear();
  {
    std::lock_guard lock(mutex_);
    hasSession_ = false;
  }
  changed_.notify_all();
}

void DevGateway::Write(GatewayCodec::Bytes bytes) {
  if (clientFd_ < 0) return;
  out_.insert(out_.end(), bytes.begin(), bytes.end());
  bool stalled;
  {
    std::lock_guard lock(mutex_);
    stalled = stalled_;
  }
  if (!stalled) FlushClient();
}

void DevGateway::FlushClient() {
  while (!out_.empty() && clientFd_ >= 0) {
    const ssize_t n = ::send(clientFd_, out_.data(), out_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      out_.erase(out_.begin(), out_.begin() + n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    CloseSession();
    return;
  }
}

void DevGateway::Schedule(GatewayCodec::Bytes bytes, int delayMs) {
  if (delayMs <= 0) {
    Write(std::move(bytes));
    return;
  }
  const Clock::time_point due = Clock::now() + std::chrono::milliseconds(delayMs);
  auto it = delayed_.end();
  while (it != delayed_.begin() && std::prev(it)->due > due) --it;
  delayed_.insert(it, Delayed{due, session_, std::move(bytes)});
}

void DevGateway::Answer(GatewayCodec::Bytes bytes) {
  int delay;
  {
    std::lock_guard lock(mutex_);
    delay = answerDelayMs_;
  }
  Schedule(std::move(bytes), delay);
}

void DevGateway::RunDelayed() {
  const Clock::time_point now = Clock::now();
  while (!delayed_.empty() && delayed_.front().due <= now) {
    Delayed d = std::move(delayed_.front());
    delayed_.pop_front();
    if (d.session == session_) Write(std::move(d.bytes));
  }
}

void DevGateway::ReadClient() {
  std::uint8_t buffer[kReadChunk];
  while (clientFd_ >= 0) {
    const ssize_t n = ::recv(clientFd_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n == 0) {
      CloseSession();
      return;
    }
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) CloseSession();
      return;
    }
    in_.Append(buffer, static_cast<std::size_t>(n));
    GatewayCodec::Bytes bytes;
    FrameStream::Status s;
    while ((s = in_.Next(bytes)) == FrameStream::Status::kFrame) {
      GatewayCodec::Frame frame;
      if (!GatewayCodec::Parse(std::move(bytes), frame)) {
        std::lock_guard lock(mutex_);
        ++badFrames_;
        continue;
      }
      Handle(std::move(frame));
      if (clientFd_ < 0) return;
    }
    if (s == FrameStream::Status::kBad) {
      engine::Log::Warning("devgateway", "client sent a frame header out of range; dropping it");
      {
        std::lock_guard lock(mutex_);
        ++badFrames_;
      }
      CloseSession();
      return;
    }
  }
}

// ----------------------------------------------------------------- frames

namespace {

bool IsTunnelClose(const GatewayCodec::Header& h) {
  return h.command == GatewayCodec::kGws && h.param == GatewayCodec::kDisconnect &&
         h.type == GatewayCodec::kBodyTunnel;
}

}  // namespace

void DevGateway::Handle(GatewayCodec::Frame frame) {
  {
    std::lock_guard lock(mutex_);
    log_.push_back(LoggedFrame{Clock::now(), frame});
    if (log_.size() > kLogLimit) {
      log_.pop_front();
      ++logBase_;
    }
    if (frame.header.command == GatewayCodec::kHandshake && frame.header.param == GatewayCodec::kHandshakePlain) {
      ++handshaken_;
    }
    // A close takes effect with its log entry, so that whoever waits for the
    // frame also sees the tunnel closed.
    if (IsTunnelClose(frame.header) && frame.header.layer < tunnels_.size()) {
      tunnels_[frame.header.layer].open = false;
    }
  }
  changed_.notify_all();
  const GatewayCodec::Header& h = frame.header;
  if (h.command == GatewayCodec::kHeartbeat && h.param == GatewayCodec::kPing && h.type == GatewayCodec::kBodyPing) {
    bool echo;
    {
      std::lock_guard lock(mutex_);
      echo = pingEcho_;
    }
    if (echo) Answer(GatewayCodec::Ping(frame.timestamp));
    return;
  }
  if (h.command != GatewayCodec::kGws || h.layer >= tunnels_.size()) return;
  if (h.param == GatewayCodec::kConnect && h.type == GatewayCodec::kBodyTunnel) {
    HandleOpen(frame);
  } else if (h.param == GatewayCodec::kData && h.type == GatewayCodec::kBodyGws) {
    HandleData(frame);
  } else if (h.param == GatewayCodec::kTrace && h.type == GatewayCodec::kBodyTrace) {
    HandleTrace(frame);
  }
}

void DevGateway::HandleOpen(const GatewayCodec::Frame& frame) {
  const std::uint8_t layer = frame.header.layer;
  OpenAnswer answer;
  {
    std::lock_guard lock(mutex_);
    if (auto it = openAnswers_.find(layer); it != openAnswers_.end()) answer = it->second;
  }
  switch (answer.mode) {
    case OpenAnswer::Mode::kIgnore:
      return;
    case OpenAnswer::Mode::kFail:
      Answer(GatewayCodec::Tunnel(GatewayCodec::kFailed, layer, frame.sid, answer.reason, answer.payload));
      return;
    case OpenAnswer::Mode::kAccept: {
      std::uint64_t sid = frame.sid;
      if (answer.sid) {
        sid = *answer.sid;
      } else if ((sid & 0xFFFF) == 0) {
        sid |= options_.wildcardId;
      }
      {
        std::lock_guard lock(mutex_);
        tunnels_[layer].sid = sid;
        tunnels_[layer].open = answer.reason != 1;
      }
      Answer(GatewayCodec::Tunnel(GatewayCodec::kConnect, layer, sid, answer.reason, answer.payload));
      return;
    }
  }
}

void DevGateway::HandleData(const GatewayCodec::Frame& frame) {
  const std::uint8_t layer = frame.header.layer;
  Handler handler;
  std::uint64_t sid;
  {
    std::lock_guard lock(mutex_);
    sid = tunnels_[layer].sid;
    if (!tunnels_[layer].open || frame.sid != sid) {
      ++sidMismatches_;
      return;
    }
    if (auto it = handlers_.find(layer); it != handlers_.end()) handler = it->second;
  }
  const std::optional<std::uint16_t> msgid = frame.MessageId();
  if (!handler || !msgid) return;
  TunnelCall call;
  call.layer = layer;
  call.sid = sid;
  call.msgid = *msgid;
  call.record = frame.Record();
  call.gateway_ = this;
  try {
    handler(call);
  } catch (const std::exception& e) {
    engine::Log::Error("devgateway", "handler of layer {} failed: {}", layer, e.what());
  }
}

void DevGateway::HandleTrace(const GatewayCodec::Frame& frame) {
  GatewayCodec::Trace t;
  {
    std::lock_guard lock(mutex_);
    lastTrace_ = frame.trace;
    t.result_delay_tunnel = traceTunnelDelay_;
    t.result_sid_tunnel = tunnels_[frame.header.layer].sid;
  }
  t.result_timestamp_gateway = frame.trace.result_timestamp_gateway;
  t.result_sid_gateway = options_.gatewaySid;
  Answer(GatewayCodec::TraceFrame(frame.header.layer, t));
}

}  // namespace devgateway
