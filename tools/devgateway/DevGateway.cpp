/*
 * Serves the gateway's framed tunnel protocol over TCP from one loop thread, which accepts links,
 * parses their frames, calls the layers' handlers and queues the answers. Calls that send or close
 * from other threads are posted to that thread, so the links' buffers and the delayed answers are
 * worked on there without a lock, while the mutex guards what others read or set: settings, frame
 * log, tunnels and counters. Outgoing bytes gather per link and leave with a periodic flush shared
 * among send helpers. New frames and session ends signal the condition that the waiting calls
 * sleep on.
 */
#include "tools/devgateway/DevGateway.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace devgateway {

namespace {

constexpr std::size_t kLogLimit = 20000;
// The loop's longest sleep; posted work ends it sooner through the wake descriptor.
constexpr int kIdlePollMs = 50;
constexpr std::size_t kReadChunk = 16384;
// What the loop's readiness set names besides the links (whose sessions
// count from 1).
constexpr std::uint64_t kWakeKey = 0;
// All bits set, which no session number reaches, as those are positive ints.
constexpr std::uint64_t kListenKey = ~std::uint64_t{0};
constexpr int kEventsPerWait = 256;

void Watch(int epollFd, int op, int fd, std::uint32_t events, std::uint64_t key) {
  epoll_event ev{};
  ev.events = events;
  ev.data.u64 = key;
  epoll_ctl(epollFd, op, fd, &ev);
}

// Linger switched on with a time of 0 makes close() discard unsent bytes and reset the connection,
// so no TIME_WAIT state stays behind on this side.
void SetNoLinger(int fd) {
  linger lg{1, 0};
  setsockopt(fd, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
}

}  // namespace

// The reply carries the sid the call came with and is subject to the answer delay. It reaches the
// link's buffer without a lock, so it belongs on the loop thread, where handlers run.
void TunnelCall::Reply(std::uint16_t replyMsgid, std::span<const std::uint8_t> replyRecord) const {
  if (gateway_ == nullptr) return;
  gateway_->Answer(session,
                   GatewayCodec::Data(GatewayCodec::kData, layer, sid, GatewayCodec::Payload(replyMsgid, replyRecord)));
}

DevGateway::DevGateway() : DevGateway(Options{}) {}

DevGateway::DevGateway(Options options) : options_(std::move(options)), sendCrew_(options_.sendHelpers) {}

DevGateway::~DevGateway() { Stop(); }

bool DevGateway::Start(std::string* error) {
  // A second Start on a running gateway changes nothing and counts as success.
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
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, SOMAXCONN) != 0) {
    const std::string why = fmt::format("cannot listen on {}:{}: {}", options_.host, options_.port, std::strerror(errno));
    engine::Log::Warning("devgateway", "{}", why);
    if (error) *error = why;
    ::close(listenFd_);
    listenFd_ = -1;
    return false;
  }
  socklen_t len = sizeof addr;
  // With port 0 the system picks a free port at bind, and this reads back which one it was.
  getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  epollFd_ = epoll_create1(EPOLL_CLOEXEC);
  Watch(epollFd_, EPOLL_CTL_ADD, wakeFd_, EPOLLIN, kWakeKey);
  Watch(epollFd_, EPOLL_CTL_ADD, listenFd_, EPOLLIN, kListenKey);
  // Cleared before the thread exists, since an earlier Stop leaves it set and the new loop would
  // end at once.
  stop_ = false;
  thread_ = std::thread([this] { Loop(); });
  engine::Log::Info("devgateway", "listening on {}:{}", options_.host, port_);
  return true;
}

void DevGateway::Stop() {
  if (!thread_.joinable()) return;
  // Set by posted work, so what was posted before it still runs, and the wake ends the loop's
  // sleep.
  Post([this] { stop_ = true; });
  thread_.join();
  // The system may give a finished thread's id to a new thread, which OnLoop would then take for
  // the loop.
  loopId_ = std::thread::id();
  // Comes after the join, because the loop uses links and descriptors without a lock.
  CloseAll();
  if (listenFd_ >= 0) ::close(listenFd_);
  listenFd_ = -1;
  if (epollFd_ >= 0) ::close(epollFd_);
  epollFd_ = -1;
  // Wake writes under the same lock, so it cannot hit a descriptor number that was closed here and
  // given out again.
  std::lock_guard lock(mutex_);
  if (wakeFd_ >= 0) ::close(wakeFd_);
  wakeFd_ = -1;
}

bool DevGateway::Running() const { return thread_.joinable(); }

void DevGateway::Wake() {
  std::lock_guard lock(mutex_);  // Stop closes it
  if (wakeFd_ < 0) return;
  const std::uint64_t one = 1;
  // Wakes add up in the eventfd's counter, so several before the loop's next read make one event.
  // The result can be ignored: a write refused for a full counter finds the loop already due to
  // wake.
  [[maybe_unused]] const ssize_t n = ::write(wakeFd_, &one, sizeof one);
}

// Work runs in the order posted. Posted before Start, it stays in the list until the loop's first
// round.
void DevGateway::Post(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(work));
  }
  Wake();
}

// On the loop thread the work runs at once, so what a handler sends to its session is queued in
// the order of its calls. From other threads it waits for the loop's next round.
void DevGateway::OnLoop(std::function<void()> work) {
  if (std::this_thread::get_id() == loopId_.load()) {
    work();
  } else {
    Post(std::move(work));
  }
}

void DevGateway::RunPosted() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(mutex_);
    // Swapped out so that the work runs without the lock, which it may take itself. Work it posts
    // goes to the emptied list and runs in the next round.
    work.swap(posted_);
  }
  for (auto& w : work) w();
}

// --------------------------------------------------------------- settings

void DevGateway::SetHandler(std::uint8_t layer, Handler handler) {
  // HandleData copies the handler for each frame, so a new one counts from the next frame on, and
  // a call under way finishes with the old one.
  std::lock_guard lock(mutex_);
  handlers_[layer] = std::move(handler);
}

void DevGateway::SetOpenAnswer(std::uint8_t layer, OpenAnswer answer) {
  std::lock_guard lock(mutex_);
  openAnswers_[layer] = std::move(answer);
}

void DevGateway::SetSessionEndHandler(SessionEndHandler handler) {
  std::lock_guard lock(mutex_);
  sessionEnd_ = std::move(handler);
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

// While stalled, the loop stops watching links for input and stops flushing, but still accepts
// links and queues bytes for them. The wake applies the change at once instead of after the
// current sleep.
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

int DevGateway::NewestLocked() const { return tunnels_.empty() ? 0 : tunnels_.rbegin()->first; }

bool DevGateway::IsStalled() const {
  std::lock_guard lock(mutex_);
  return stalled_;
}

// The newest session is looked up when the work runs, not at the call. Without a session the
// number is 0, which no link has, so nothing is closed.
void DevGateway::DropLink() {
  Post([this] {
    int newest;
    {
      std::lock_guard lock(mutex_);
      newest = NewestLocked();
    }
    CloseSession(newest);
  });
}

void DevGateway::DropLink(int session) {
  Post([this, session] { CloseSession(session); });
}

void DevGateway::SendKill() { SendRaw(GatewayCodec::Kill()); }

void DevGateway::SendRaw(GatewayCodec::Bytes bytes) {
  Post([this, bytes = std::move(bytes)]() mutable {
    int newest;
    {
      std::lock_guard lock(mutex_);
      newest = NewestLocked();
    }
    Write(newest, std::move(bytes));
  });
}

void DevGateway::SendRaw(int session, GatewayCodec::Bytes bytes) {
  OnLoop([this, session, bytes = std::move(bytes)]() mutable { Write(session, std::move(bytes)); });
}

void DevGateway::SendPayload(std::uint8_t param, std::uint8_t layer, std::uint64_t sid,
                             std::span<const std::uint8_t> payload) {
  SendRaw(GatewayCodec::Data(param, layer, sid, payload));
}

void DevGateway::SendData(std::uint8_t layer, std::uint16_t msgid, std::span<const std::uint8_t> record) {
  // Built before posting, because the caller's record may be gone when the work runs.
  GatewayCodec::Bytes payload = GatewayCodec::Payload(msgid, record);
  Post([this, layer, payload = std::move(payload)] {
    // The lock ends with this lookup, since TunnelSid below takes it again.
    int newest;
    {
      std::lock_guard lock(mutex_);
      newest = NewestLocked();
    }
    Write(newest, GatewayCodec::Data(GatewayCodec::kData, layer, TunnelSid(newest, layer), payload));
  });
}

void DevGateway::SendData(int session, std::uint8_t layer, std::uint16_t msgid, std::span<const std::uint8_t> record) {
  SendData(std::span<const int>(&session, 1), layer, msgid, record);
}

void DevGateway::SendData(std::span<const int> sessions, std::uint8_t layer, std::uint16_t msgid,
                          std::span<const std::uint8_t> record) {
  // One frame serves all the sessions: it is built with sid 0, and WriteData puts each session's
  // own tunnel id into its copy.
  GatewayCodec::Bytes frame = GatewayCodec::Data(GatewayCodec::kData, layer, 0, GatewayCodec::Payload(msgid, record));
  // The session numbers are copied, as the span may point at a caller's local, such as the single
  // number of the overload above.
  OnLoop([this, ids = std::vector<int>(sessions.begin(), sessions.end()), layer, frame = std::move(frame)] {
    WriteData(ids, layer, frame);
  });
}

void DevGateway::SendTunnelClose(std::uint8_t layer, std::uint32_t reason) {
  Post([this, layer, reason] {
    int newest;
    std::uint64_t sid = 0;
    {
      std::lock_guard lock(mutex_);
      newest = NewestLocked();
      auto it = tunnels_.find(newest);
      if (it != tunnels_.end() && layer < it->second.size()) {
        sid = it->second[layer].sid;
        // From here on the client's data on this layer counts as a mismatch, even before it has
        // read the close. The sid stays readable.
        it->second[layer].open = false;
      }
    }
    Write(newest, GatewayCodec::Tunnel(GatewayCodec::kDisconnect, layer, sid, reason));
  });
}

// Sends the frame alone: the tunnel keeps its sid and its open flag.
void DevGateway::SendTunnelFailure(std::uint8_t layer, std::uint32_t reason) {
  Post([this, layer, reason] {
    int newest;
    {
      std::lock_guard lock(mutex_);
      newest = NewestLocked();
    }
    Write(newest, GatewayCodec::Tunnel(GatewayCodec::kFailed, layer, TunnelSid(newest, layer), reason));
  });
}

void DevGateway::SendShift(std::uint8_t layer, std::uint64_t newSid) {
  Post([this, layer, newSid] {
    int newest;
    std::uint64_t old = 0;
    {
      std::lock_guard lock(mutex_);
      newest = NewestLocked();
      auto it = tunnels_.find(newest);
      if (it != tunnels_.end() && layer < it->second.size()) {
        old = it->second[layer].sid;
        // Takes effect before the frame is sent, so data the client still sends under the old sid
        // counts as a mismatch. The frame names both ids.
        it->second[layer].sid = newSid;
      }
    }
    Write(newest, GatewayCodec::Shift(layer, newSid, old));
  });
}

void DevGateway::SendNotice(std::uint8_t layer, std::uint64_t sid, std::uint16_t msgid,
                            std::span<const std::uint8_t> record) {
  SendRaw(GatewayCodec::Data(GatewayCodec::kNotice, layer, sid, GatewayCodec::Payload(msgid, record)));
}

void DevGateway::SendMaintenance(std::uint8_t layer, std::uint16_t msgid, std::span<const std::uint8_t> record) {
  GatewayCodec::Bytes payload = GatewayCodec::Payload(msgid, record);
  Post([this, layer, payload = std::move(payload)] {
    int newest;
    {
      std::lock_guard lock(mutex_);
      newest = NewestLocked();
    }
    Write(newest, GatewayCodec::Data(GatewayCodec::kMaintenance, layer, TunnelSid(newest, layer), payload));
  });
}

void DevGateway::Flood(std::uint8_t layer, std::uint16_t msgid, std::span<const std::uint8_t> record, int count) {
  GatewayCodec::Bytes payload = GatewayCodec::Payload(msgid, record);
  Post([this, layer, count, payload = std::move(payload)] {
    int newest;
    {
      std::lock_guard lock(mutex_);
      newest = NewestLocked();
    }
    const GatewayCodec::Bytes frame =
        GatewayCodec::Data(GatewayCodec::kData, layer, TunnelSid(newest, layer), payload);
    GatewayCodec::Bytes all;
    // The count must not be negative, as the cast would turn it into a huge size. 100 copies of a
    // 200-byte frame queue 20000 bytes at once; a total above the backlog limit gets the link
    // dropped at the next flush.
    all.reserve(frame.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) all.insert(all.end(), frame.begin(), frame.end());
    Write(newest, std::move(all));
  });
}

// ------------------------------------------------------------ observation

std::vector<LoggedFrame> DevGateway::Received() const {
  std::lock_guard lock(mutex_);
  return std::vector<LoggedFrame>(log_.begin(), log_.end());
}

std::size_t DevGateway::ReceivedCount() const {
  std::lock_guard lock(mutex_);
  // Frames already dropped from the log count too, so the number can serve as WaitForFrame's start
  // to see just what comes after this moment.
  return logBase_ + log_.size();
}

// The predicate runs with the mutex held, so it must not call back into the gateway's locking
// methods.
std::optional<LoggedFrame> DevGateway::WaitForFrame(const std::function<bool(const GatewayCodec::Frame&)>& pred,
                                                    std::chrono::milliseconds timeout, std::size_t from) const {
  std::unique_lock lock(mutex_);
  std::optional<LoggedFrame> found;
  // Positions count from the first frame received. With 100 frames dropped and a start of 40, the
  // search begins at 100, the oldest one kept.
  std::size_t next = std::max(from, logBase_);
  changed_.wait_for(lock, timeout, [&] {
    // The position outlives each check, so a wakeup goes on where the last scan stopped.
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
  // The count runs over all sessions, ended ones included: to wait for a second link's handshake
  // after a first, ask for 2.
  return changed_.wait_for(lock, timeout, [&] { return handshaken_ >= sessions; });
}

bool DevGateway::WaitForSessionEnd(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  // Also true at once when no client has connected yet.
  return changed_.wait_for(lock, timeout, [&] { return tunnels_.empty(); });
}

bool DevGateway::WaitForSessionEnd(int session, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  // The first condition tells a session that ended from one still to come: with 2 sessions
  // counted, a wait for the third does not succeed early.
  return changed_.wait_for(lock, timeout, [&] { return session <= sessions_ && !tunnels_.contains(session); });
}

int DevGateway::Sessions() const {
  std::lock_guard lock(mutex_);
  return sessions_;
}

bool DevGateway::HasSession() const {
  std::lock_guard lock(mutex_);
  return !tunnels_.empty();
}

std::vector<int> DevGateway::OpenSessions() const {
  std::lock_guard lock(mutex_);
  std::vector<int> out;
  for (const auto& [id, tunnels] : tunnels_) out.push_back(id);
  return out;
}

std::uint64_t DevGateway::TunnelSid(std::uint8_t layer) const {
  std::lock_guard lock(mutex_);
  auto it = tunnels_.find(NewestLocked());
  return it != tunnels_.end() && layer < it->second.size() ? it->second[layer].sid : 0;
}

std::uint64_t DevGateway::TunnelSid(int session, std::uint8_t layer) const {
  // Gives 0 for a session that has ended and for a layer out of range.
  std::lock_guard lock(mutex_);
  auto it = tunnels_.find(session);
  return it != tunnels_.end() && layer < it->second.size() ? it->second[layer].sid : 0;
}

bool DevGateway::TunnelOpen(std::uint8_t layer) const {
  std::lock_guard lock(mutex_);
  auto it = tunnels_.find(NewestLocked());
  return it != tunnels_.end() && layer < it->second.size() && it->second[layer].open;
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
  // Set before work or handlers run, because OnLoop compares against it.
  loopId_ = std::this_thread::get_id();
  epoll_event events[kEventsPerWait];
  const auto flushEvery = std::chrono::milliseconds(options_.flushEveryMs);
  Clock::time_point nextFlush = Clock::now();
  while (!stop_) {
    RunPosted();
    // The work just run may have been Stop's, and going on would mean one more sleep.
    if (stop_) break;
    RunDelayed();
    const bool stalled = IsStalled();
    if (!stalled && Clock::now() >= nextFlush) {
      FlushAll();
      nextFlush = Clock::now() + flushEvery;
    }
    // The sleep lasts until the earliest thing due. The delayed answers are sorted, so the front
    // one is enough: due in 12 ms, it cuts the 50 to 12.
    Clock::time_point wakeAt = Clock::now() + std::chrono::milliseconds(kIdlePollMs);
    if (!delayed_.empty()) wakeAt = std::min(wakeAt, delayed_.front().due);
    for (auto& [id, link] : links_) {
      // A full socket is watched until it takes more; other waiting bytes
      // go with the next flush.
      const bool waiting = !stalled && link.sent < link.out.size();
      // A blocked link does not shorten the sleep, since EPOLLOUT wakes the loop when its socket
      // has room.
      if (waiting && !link.blocked) wakeAt = std::min(wakeAt, nextFlush);
      const std::uint32_t wanted = (stalled ? 0u : std::uint32_t{EPOLLIN}) | (waiting && link.blocked ? EPOLLOUT : 0u);
      // The set last registered is remembered to spare a system call per link and round.
      if (wanted != link.watched) {
        Watch(epollFd_, EPOLL_CTL_MOD, link.fd, wanted, static_cast<std::uint64_t>(id));
        link.watched = wanted;
      }
    }
    // Rounded up, because 0.4 ms cut to 0 would make the loop spin until the time came. The clamp
    // keeps a time already past from going negative, which epoll_wait takes as no limit.
    const auto until = std::chrono::ceil<std::chrono::milliseconds>(wakeAt - Clock::now()).count();
    const int timeout = static_cast<int>(std::clamp<long long>(until, 0, kIdlePollMs));
    const int n = epoll_wait(epollFd_, events, kEventsPerWait, timeout);
    for (int i = 0; i < n; ++i) {
      const std::uint64_t key = events[i].data.u64;
      const std::uint32_t ready = events[i].events;
      if (key == kWakeKey) {
        std::uint64_t v;
        // Resets the counter; left unread, it would end each following wait at once. The posted
        // work itself runs at the top of the next round.
        [[maybe_unused]] ssize_t r = ::read(wakeFd_, &v, sizeof v);
      } else if (key == kListenKey) {
        Accept();
      } else {
        // A link an earlier event of the batch closed is gone (sessions
        // are never numbered again).
        const int id = static_cast<int>(key);
        // The flush may close the link, which is why the next line looks it up again.
        if ((ready & EPOLLOUT) && links_.contains(id)) FlushClient(id);
        // Hangups and errors go through the read as well, where recv reports them and the session
        // is closed.
        if ((ready & (EPOLLIN | EPOLLHUP | EPOLLERR)) && links_.contains(id)) ReadClient(id);
      }
    }
  }
}

void DevGateway::Accept() {
  for (;;) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    // The listening socket does not block, so this is the normal way out once no connection is
    // left to take.
    if (fd < 0) return;
    int one = 1;
    // The flush already gathers small writes, and Nagle's algorithm would hold them back a second
    // time.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    int session;
    // The handshake is the one set when the session is counted: whoever
    // waits for the count and then changes the mode changes it for the
    // next session, never for this one.
    HandshakeMode mode;
    int delay;
    {
      std::lock_guard lock(mutex_);
      session = ++sessions_;
      Link& link = links_[session];
      link.fd = fd;
      // Matches the registration below; the loop changes it when it wants something else.
      link.watched = EPOLLIN;
      tunnels_[session] = Tunnels{};
      mode = handshake_;
      delay = handshakeDelayMs_;
    }
    Watch(epollFd_, EPOLL_CTL_ADD, fd, EPOLLIN, static_cast<std::uint64_t>(session));
    changed_.notify_all();
    Greet(session, mode, delay);
  }
}

void DevGateway::Greet(int session, HandshakeMode mode, int delay) {
  // Scheduled directly with the handshake's own delay, so the general answer delay does not apply.
  switch (mode) {
    case HandshakeMode::kStart: Schedule(session, GatewayCodec::HandshakeStart(), delay); break;
    case HandshakeMode::kWrongParam: Schedule(session, GatewayCodec::HandshakeAnswer(), delay); break;
    case HandshakeMode::kGarbage: Schedule(session, GatewayCodec::Build('X', 0, 0, 0), delay); break;
    case HandshakeMode::kNone: break;
  }
}

void DevGateway::CloseSession(int session, bool tell) {
  auto it = links_.find(session);
  if (it == links_.end()) return;
  SetNoLinger(it->second.fd);
  epoll_ctl(epollFd_, EPOLL_CTL_DEL, it->second.fd, nullptr);
  ::close(it->second.fd);
  // Answers still waiting for this session are dropped with it.
  std::erase_if(delayed_, [session](const Delayed& d) { return d.session == session; });
  SessionEndHandler handler;
  {
    std::lock_guard lock(mutex_);
    links_.erase(it);
    // CloseAll passes false, so stopping the gateway does not call the end handler. The copy is
    // run after the lock is released, as the handler may call methods that take it. By then the
    // link is gone, so sends to this session do nothing, while its tunnels can still be read.
    if (tell) handler = sessionEnd_;
  }
  // The end handler runs before the session counts as ended, so that
  // whoever waits for the end also sees what the handler did.
  if (handler) handler(session);
  {
    std::lock_guard lock(mutex_);
    tunnels_.erase(session);
  }
  changed_.notify_all();
}

void DevGateway::CloseAll() {
  while (!links_.empty()) CloseSession(links_.begin()->first, false);
  delayed_.clear();
}

// Queues the bytes for a later flush. A session already gone is passed over, so posted work may
// arrive after its link has closed.
void DevGateway::Write(int session, GatewayCodec::Bytes bytes) {
  auto it = links_.find(session);
  if (it == links_.end()) return;
  GatewayCodec::Bytes& out = it->second.out;
  out.insert(out.end(), bytes.begin(), bytes.end());
}

void DevGateway::WriteData(const std::vector<int>& sessions, std::uint8_t layer, const GatewayCodec::Bytes& frame) {
  constexpr std::size_t kSidAt = 8;  // the body's tunnel id, behind the header
  std::vector<std::uint64_t> sids(sessions.size(), 0);
  {
    // One lock covers the lookup for all the sessions; the copying below does without it.
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < sessions.size(); ++i) {
      auto it = tunnels_.find(sessions[i]);
      if (it != tunnels_.end() && layer < it->second.size()) sids[i] = it->second[layer].sid;
    }
  }
  for (std::size_t i = 0; i < sessions.size(); ++i) {
    auto it = links_.find(sessions[i]);
    if (it == links_.end()) continue;
    GatewayCodec::Bytes& out = it->second.out;
    const std::size_t at = out.size();
    out.insert(out.end(), frame.begin(), frame.end());
    // Most significant byte first: sid 0x0001000100010005 is written as 00 01 00 01 00 01 00 05.
    for (int k = 0; k < 8; ++k) out[at + kSidAt + k] = static_cast<std::uint8_t>(sids[i] >> (56 - 8 * k));
  }
}

void DevGateway::FlushAll() {
  std::vector<std::pair<int, Link*>> pending;
  for (auto& [id, link] : links_) {
    if (link.sent < link.out.size()) pending.emplace_back(id, &link);
  }
  // The loop waits inside Run, so that no link changes but by its sender.
  std::vector<SendOutcome> outcomes(pending.size(), SendOutcome::kAllSent);
  // Each task touches its own link and its own slot of the outcomes, so the helpers need no lock
  // among themselves.
  sendCrew_.Run(pending.size(), [this, &pending, &outcomes](std::size_t i) { outcomes[i] = SendOut(*pending[i].second); });
  // Links are closed after the run, on this thread, because closing erases from the map that the
  // pending pointers lead into.
  for (std::size_t i = 0; i < pending.size(); ++i) OnSendOutcome(pending[i].first, outcomes[i]);
}

void DevGateway::FlushClient(int session) {
  auto it = links_.find(session);
  if (it == links_.end()) return;
  OnSendOutcome(session, SendOut(it->second));
}

DevGateway::SendOutcome DevGateway::SendOut(Link& link) const {
  for (;;) {
    // Tested before each send, so a link over the limit is given up even if its socket would take
    // more now. With a limit of 1000 bytes, 1000 waiting pass and 1001 do not.
    if (link.out.size() - link.sent > options_.maxBacklogBytes) return SendOutcome::kOverBacklog;
    if (link.sent == link.out.size()) {
      link.out.clear();
      link.sent = 0;
      link.blocked = false;
      return SendOutcome::kAllSent;
    }
    // MSG_NOSIGNAL turns a send to a closed peer into an error instead of a SIGPIPE, which would
    // by default end the process.
    const ssize_t n = ::send(link.fd, link.out.data() + link.sent, link.out.size() - link.sent,
                             MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      link.sent += static_cast<std::size_t>(n);
      CompactSent(link);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Makes the loop watch for EPOLLOUT, and stays set until all the bytes are out.
      link.blocked = true;
      return SendOutcome::kBlocked;
    }
    return SendOutcome::kFailed;
  }
}

void DevGateway::OnSendOutcome(int session, SendOutcome outcome) {
  if (outcome == SendOutcome::kOverBacklog) {
    auto it = links_.find(session);
    const std::size_t waiting = it == links_.end() ? 0 : it->second.out.size() - it->second.sent;
    engine::Log::Warning("devgateway", "session {} reads too slowly ({} bytes waiting): its link is dropped", session,
                         waiting);
  }
  // The other two outcomes need nothing here: a blocked link waits for its socket, and an emptied
  // one is done.
  if (outcome == SendOutcome::kOverBacklog || outcome == SendOutcome::kFailed) CloseSession(session);
}

void DevGateway::CompactSent(Link& link) {
  // Dropping the sent front only once it is the larger half keeps each
  // byte's move a constant cost, however long the backlog.
  if (link.sent < link.out.size() - link.sent) return;
  // Of 1000 bytes with 400 sent nothing moves, as 400 is less than 600; at 500 sent the remaining
  // 500 go to the front.
  link.out.erase(link.out.begin(), link.out.begin() + static_cast<std::ptrdiff_t>(link.sent));
  link.sent = 0;
}

void DevGateway::Schedule(int session, GatewayCodec::Bytes bytes, int delayMs) {
  // Without a delay the bytes are queued at once, ahead of older answers still waiting, for
  // instance after the delay was lowered from 100 to 0.
  if (delayMs <= 0) {
    Write(session, std::move(bytes));
    return;
  }
  const Clock::time_point due = Clock::now() + std::chrono::milliseconds(delayMs);
  // Searched from the back and placed behind equal times, so answers due together keep their
  // order. Into waiting times 10, 20, 20 a new 15 goes second and a new 20 goes last.
  auto it = delayed_.end();
  while (it != delayed_.begin() && std::prev(it)->due > due) --it;
  delayed_.insert(it, Delayed{due, session, std::move(bytes)});
}

void DevGateway::Answer(int session, GatewayCodec::Bytes bytes) {
  int delay;
  {
    std::lock_guard lock(mutex_);
    delay = answerDelayMs_;
  }
  Schedule(session, std::move(bytes), delay);
}

void DevGateway::RunDelayed() {
  const Clock::time_point now = Clock::now();
  // The list is sorted by due time, so the first answer not yet due ends the round.
  while (!delayed_.empty() && delayed_.front().due <= now) {
    Delayed d = std::move(delayed_.front());
    delayed_.pop_front();
    Write(d.session, std::move(d.bytes));
  }
}

void DevGateway::ReadClient(int session) {
  std::uint8_t buffer[kReadChunk];
  for (;;) {
    auto it = links_.find(session);
    if (it == links_.end()) return;
    const ssize_t n = ::recv(it->second.fd, buffer, sizeof buffer, MSG_DONTWAIT);
    // The peer has closed its side. Whole frames that arrived before were handled in earlier
    // rounds.
    if (n == 0) {
      CloseSession(session);
      return;
    }
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) CloseSession(session);
      // Nothing more to read for now; the start of an unfinished frame stays in the link's stream
      // until the rest comes.
      return;
    }
    // One read may hold several frames or end inside one, so the stream collects the bytes and the
    // inner loop takes out whole frames while there are some.
    it->second.in.Append(buffer, static_cast<std::size_t>(n));
    GatewayCodec::Bytes bytes;
    FrameStream::Status s;
    for (;;) {
      it = links_.find(session);
      if (it == links_.end()) return;
      s = it->second.in.Next(bytes);
      if (s != FrameStream::Status::kFrame) break;
      GatewayCodec::Frame frame;
      // The frame's length was good, so the stream stands at the next frame and the link can go
      // on. A bad header, below, leaves no known place to continue, and the session is closed.
      if (!GatewayCodec::Parse(std::move(bytes), frame)) {
        std::lock_guard lock(mutex_);
        ++badFrames_;
        continue;
      }
      Handle(session, std::move(frame));
    }
    if (s == FrameStream::Status::kBad) {
      engine::Log::Warning("devgateway", "client sent a frame header out of range; dropping it");
      {
        std::lock_guard lock(mutex_);
        ++badFrames_;
      }
      CloseSession(session);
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

void DevGateway::Handle(int session, GatewayCodec::Frame frame) {
  {
    std::lock_guard lock(mutex_);
    log_.push_back(LoggedFrame{Clock::now(), session, frame});
    // Past the limit the oldest frame goes and the base moves up by one, so a frame's position
    // stays the same: after 20005 frames the base is 5 and the log holds positions 5 to 20004.
    if (log_.size() > kLogLimit) {
      log_.pop_front();
      ++logBase_;
    }
    if (frame.header.command == GatewayCodec::kHandshake && frame.header.param == GatewayCodec::kHandshakePlain) {
      ++handshaken_;
    }
    // A close takes effect with its log entry, so that whoever waits for the
    // frame also sees the tunnel closed.
    auto tunnels = tunnels_.find(session);
    if (IsTunnelClose(frame.header) && tunnels != tunnels_.end() && frame.header.layer < tunnels->second.size()) {
      tunnels->second[frame.header.layer].open = false;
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
    if (echo) Answer(session, GatewayCodec::Ping(frame.timestamp));
    // A ping ends here whether or not it was echoed.
    return;
  }
  // The layer check lets the three methods below index the session's tunnels without one of their
  // own.
  if (h.command != GatewayCodec::kGws || h.layer >= Tunnels{}.size()) return;
  if (h.param == GatewayCodec::kConnect && h.type == GatewayCodec::kBodyTunnel) {
    HandleOpen(session, frame);
  } else if (h.param == GatewayCodec::kData && h.type == GatewayCodec::kBodyGws) {
    HandleData(session, frame);
  } else if (h.param == GatewayCodec::kTrace && h.type == GatewayCodec::kBodyTrace) {
    HandleTrace(session, frame);
  }
}

void DevGateway::HandleOpen(int session, const GatewayCodec::Frame& frame) {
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
      Answer(session, GatewayCodec::Tunnel(GatewayCodec::kFailed, layer, frame.sid, answer.reason, answer.payload));
      return;
    case OpenAnswer::Mode::kAccept: {
      std::uint64_t sid = frame.sid;
      if (answer.sid) {
        sid = *answer.sid;
      } else if ((sid & 0xFFFF) == 0) {
        // A sid whose low 16 bits are 0 leaves that part to the gateway: 0x0001000100010000 with a
        // wildcard id of 5 becomes 0x0001000100010005.
        sid |= options_.wildcardId;
      }
      {
        std::lock_guard lock(mutex_);
        auto it = tunnels_.find(session);
        if (it == tunnels_.end()) return;
        it->second[layer].sid = sid;
        // Set before the answer is queued, so the tunnel is ready when the client reads it. With
        // reason 1 the connect answer still goes out, but the tunnel stays closed and its data
        // counts as mismatches.
        it->second[layer].open = answer.reason != 1;
      }
      Answer(session, GatewayCodec::Tunnel(GatewayCodec::kConnect, layer, sid, answer.reason, answer.payload));
      return;
    }
  }
}

void DevGateway::HandleData(int session, const GatewayCodec::Frame& frame) {
  const std::uint8_t layer = frame.header.layer;
  Handler handler;
  std::uint64_t sid;
  {
    std::lock_guard lock(mutex_);
    auto it = tunnels_.find(session);
    if (it == tunnels_.end()) return;
    sid = it->second[layer].sid;
    // Data on a closed tunnel and data with another sid are both counted and dropped before a
    // handler sees them.
    if (!it->second[layer].open || frame.sid != sid) {
      ++sidMismatches_;
      return;
    }
    // Copied so that the handler runs without the lock and can call the gateway's methods.
    if (auto h = handlers_.find(layer); h != handlers_.end()) handler = h->second;
  }
  const std::optional<std::uint16_t> msgid = frame.MessageId();
  if (!handler || !msgid) return;
  TunnelCall call;
  call.layer = layer;
  call.session = session;
  call.sid = sid;
  call.msgid = *msgid;
  call.record = frame.Record();
  // Lets the handler answer through Reply, which does nothing without it.
  call.gateway_ = this;
  // An exception that left the loop's thread would end the process, so a handler's failure is
  // logged and the session goes on.
  try {
    handler(call);
  } catch (const std::exception& e) {
    engine::Log::Error("devgateway", "handler of layer {} failed: {}", layer, e.what());
  }
}

void DevGateway::HandleTrace(int session, const GatewayCodec::Frame& frame) {
  GatewayCodec::Trace t;
  {
    std::lock_guard lock(mutex_);
    lastTrace_ = frame.trace;
    t.result_delay_tunnel = traceTunnelDelay_;
    auto it = tunnels_.find(session);
    t.result_sid_tunnel = it == tunnels_.end() ? 0 : it->second[frame.header.layer].sid;
  }
  // The client's own gateway timestamp goes back to it unchanged, beside the delay set for tests
  // and the sids of tunnel and gateway.
  t.result_timestamp_gateway = frame.trace.result_timestamp_gateway;
  t.result_sid_gateway = options_.gatewaySid;
  Answer(session, GatewayCodec::TraceFrame(frame.header.layer, t));
}

}  // namespace devgateway
