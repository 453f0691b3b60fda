/*
 * Runs one TCP connection at a time without blocking: Connect starts it directly or through name
 * resolution, OnPoll finishes it and moves bytes, and Service reports what no descriptor can
 * signal. The current number in _connect_seq is compared with the id a piece of work began under,
 * which is how late results are recognised as stale. Callbacks run inside these methods and may
 * call back in, so state is settled before a report and checked again after it.
 */
#include "net/connector/DEZSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "net/connector/IKVNSocketInterface.h"

namespace {

constexpr std::size_t kReceiveBufferSize = 8192;
// Reads per readiness report: bounds the bytes one pass takes in, so a
// flooding peer cannot make a single pass grow without limit.
constexpr int kReadsPerPoll = 8;

std::string EndpointText(const sockaddr_storage& addr) {
  char host[INET6_ADDRSTRLEN] = {};
  int port = 0;
  if (addr.ss_family == AF_INET) {
    const auto* a = reinterpret_cast<const sockaddr_in*>(&addr);
    inet_ntop(AF_INET, &a->sin_addr, host, sizeof host);
    port = ntohs(a->sin_port);
    return fmt::format("{}:{}", host, port);
  }
  if (addr.ss_family == AF_INET6) {
    const auto* a = reinterpret_cast<const sockaddr_in6*>(&addr);
    inet_ntop(AF_INET6, &a->sin6_addr, host, sizeof host);
    port = ntohs(a->sin6_port);
    return fmt::format("[{}]:{}", host, port);
  }
  return {};
}

}  // namespace

// The resolver works on cb in the background and follows its pointers to host and hints, so this
// object must stay at one address until the request has ended. Hence it lives on the heap, and
// moving its unique_ptr is harmless.
struct DEZSocket::Resolution {
  gaicb cb{};
  addrinfo hints{};
  std::string host;
  int id = 0;
  int port = 0;

  ~Resolution() {
    if (cb.ar_result != nullptr) freeaddrinfo(cb.ar_result);
  }
};

DEZSocket::DEZSocket(IKVNSocketInterface& callback) : _callback(callback), _addrFamily(AF_INET) {}

// ClearSocket may move a running resolution to abandoned_, so the waiting reap has to come second.
DEZSocket::~DEZSocket() {
  ClearSocket();
  ReapResolutions(true);
}

int DEZSocket::NextConnectSeq() { return ++_connect_seq; }

int DEZSocket::Connect(const std::string& address, int port) {
  const int id = NextConnectSeq();
  // Also resets failedToStart_, so it must run before anything below can set that field.
  ClearSocket();
  in_addr a4{};
  in6_addr a6{};
  if (inet_pton(AF_INET, address.c_str(), &a4) == 1 || inet_pton(AF_INET6, address.c_str(), &a6) == 1) {
    StartConnect(address, port, id);
    return id;
  }
  auto r = std::make_unique<Resolution>();
  r->host = address;
  r->id = id;
  r->port = port;
  r->hints.ai_family = AF_UNSPEC;
  r->hints.ai_socktype = SOCK_STREAM;
  r->cb.ar_name = r->host.c_str();
  r->cb.ar_request = &r->hints;
  gaicb* list[1] = {&r->cb};
  // No notification is requested; Service finds the result by asking gai_error.
  if (getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr) != 0) {
    engine::Log::Warning("DEZ", "name resolution of {} could not start", address);
    failedToStart_ = id;
    return id;
  }
  resolving_ = std::move(r);
  return id;
}

int DEZSocket::Disconnect() {
  const int closed = _connect_seq;
  NextConnectSeq();
  ClearSocket();
  return closed;
}

// Leaves _connect_seq alone; the callers advance it themselves.
void DEZSocket::ClearSocket() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  connecting_ = false;
  connected_ = false;
  receiveSuspended_ = false;
  failedToStart_ = 0;
  _stream.Clear();
  sendQueue_.clear();
  sendOffset_ = 0;
  sendQueuedBytes_ = 0;
  if (resolving_) {
    const int rc = gai_cancel(&resolving_->cb);
    // The resolver is still using this request, so it is parked until ReapResolutions sees it
    // finished. In the other cases the reset below frees it at once.
    if (rc == EAI_NOTCANCELED) abandoned_.push_back(std::move(resolving_));
    resolving_.reset();
  }
}

bool DEZSocket::OpenSocket(int family) {
  fd_ = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return false;
  int one = 1;
  setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  // Close at once, without waiting for unsent data.
  linger lg{1, 0};
  setsockopt(fd_, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
  _addrFamily = family;
  return true;
}

void DEZSocket::StartConnect(const std::string& address, int port, int id) {
  sockaddr_storage ss{};
  socklen_t len = 0;
  auto* a4 = reinterpret_cast<sockaddr_in*>(&ss);
  auto* a6 = reinterpret_cast<sockaddr_in6*>(&ss);
  if (inet_pton(AF_INET, address.c_str(), &a4->sin_addr) == 1) {
    a4->sin_family = AF_INET;
    a4->sin_port = htons(static_cast<std::uint16_t>(port));
    len = sizeof(sockaddr_in);
  } else if (inet_pton(AF_INET6, address.c_str(), &a6->sin6_addr) == 1) {
    a6->sin6_family = AF_INET6;
    a6->sin6_port = htons(static_cast<std::uint16_t>(port));
    len = sizeof(sockaddr_in6);
  } else {
    failedToStart_ = id;
    return;
  }
  // The range check keeps a port cut to 16 bits from being used: 65616 would otherwise connect to
  // port 80.
  if (port <= 0 || port > 65535 || !OpenSocket(ss.ss_family)) {
    failedToStart_ = id;
    return;
  }
  fdSeq_ = id;
  const int rc = ::connect(fd_, reinterpret_cast<sockaddr*>(&ss), len);
  if (rc == 0 || errno == EINPROGRESS) {
    // Even a connect that completed at once is reported from the poll, so
    // that nothing is read before the connection is announced.
    connecting_ = true;
  } else {
    ::close(fd_);
    fd_ = -1;
    failedToStart_ = id;
  }
}

// True means the bytes were accepted, not that the peer has them. With the default limit, exactly
// 16777216 waiting bytes pass and one more ends the connection, which calls OnDisconnected from
// inside this call.
bool DEZSocket::Send(std::vector<std::uint8_t> data) {
  if (!connected_ || fd_ < 0 || data.empty()) return false;
  sendQueuedBytes_ += data.size();
  sendQueue_.push_back(std::move(data));
  if (sendQueuedBytes_ > sendLimit_) {
    engine::Log::Warning("DEZ", "peer does not take what is sent ({} bytes waiting); dropping the link",
                         sendQueuedBytes_);
    EndConnection(fdSeq_);
    return false;
  }
  FlushSend();
  return true;
}

void DEZSocket::FlushSend() {
  const int id = fdSeq_;
  while (!sendQueue_.empty() && fd_ >= 0) {
    const std::vector<std::uint8_t>& front = sendQueue_.front();
    const ssize_t n = ::send(fd_, front.data() + sendOffset_, front.size() - sendOffset_, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      EndConnection(id);
      return;
    }
    // A partial write leaves the buffer at the front: if 600 of 1000 bytes go out, the next send
    // starts at byte 600, and OnSent reports 1000 once the rest is gone.
    sendOffset_ += static_cast<std::size_t>(n);
    sendQueuedBytes_ -= static_cast<std::size_t>(n);
    if (sendOffset_ == front.size()) {
      // Taken before the pop, which destroys the buffer that front refers to.
      const int count = static_cast<int>(front.size());
      sendQueue_.pop_front();
      sendOffset_ = 0;
      _callback.OnSent(id, count);
    }
  }
}

int DEZSocket::PollFd() const { return fd_; }

short DEZSocket::PollEvents() const {
  if (fd_ < 0) return 0;
  if (connecting_) return POLLOUT;
  short ev = 0;
  if (connected_ && !receiveSuspended_) ev |= POLLIN;
  // Asked for just while bytes wait; an idle socket is usually writable, and the poll would return
  // at once again and again.
  if (connected_ && !sendQueue_.empty()) ev |= POLLOUT;
  return ev;
}

void DEZSocket::FinishConnect() {
  connecting_ = false;
  // Set before the callback, since Send refuses data until the connection counts as up.
  connected_ = true;
  sockaddr_storage peer{};
  socklen_t len = sizeof peer;
  std::string text;
  if (getpeername(fd_, reinterpret_cast<sockaddr*>(&peer), &len) == 0) text = EndpointText(peer);
  _callback.OnConnected(fdSeq_, text);
}

void DEZSocket::OnPoll(short revents) {
  if (fd_ < 0 || revents == 0) return;
  const int id = fdSeq_;
  if (connecting_) {
    int err = 0;
    socklen_t len = sizeof err;
    // Writability tells that the attempt ended, not how; SO_ERROR holds the outcome.
    if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
    if (err == EINPROGRESS || err == EALREADY) return;
    if (err == 0) {
      FinishConnect();
    } else {
      ::close(fd_);
      fd_ = -1;
      connecting_ = false;
      _callback.OnConnectFailed(id);
    }
    return;
  }
  if (!connected_) return;
  if (revents & POLLOUT) FlushSend();
  // Flushing may have ended this connection, and a callback may have opened another; the remaining
  // events belong to the old one.
  if (fd_ < 0 || _connect_seq != id) return;
  if (receiveSuspended_) {
    // The poll reports these two even when they are not requested, so a suspended connection still
    // notices its end.
    if (revents & (POLLHUP | POLLERR)) EndConnection(id);
    return;
  }
  // A hang-up also goes through reading, so bytes that arrived before it are delivered first.
  if (revents & (POLLIN | POLLHUP | POLLERR)) HandleReadable();
}

void DEZSocket::HandleReadable() {
  const int id = fdSeq_;
  if (_buffer.empty()) _buffer.resize(kReceiveBufferSize);
  // One pass takes at most 8 × 8192 = 65536 bytes. The callback may close the link or suspend
  // reading, so both are checked before the next read.
  for (int i = 0; i < kReadsPerPoll && fd_ >= 0 && !receiveSuspended_; ++i) {
    const ssize_t n = ::recv(fd_, _buffer.data(), _buffer.size(), MSG_DONTWAIT);
    if (n > 0) {
      _stream.Write(_buffer.data(), static_cast<std::size_t>(n));
      _callback.OnReceived(id, _stream);
      continue;
    }
    // Zero bytes mean the peer has finished sending.
    if (n == 0) {
      EndConnection(id);
      return;
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return;
    EndConnection(id);
    return;
  }
}

void DEZSocket::EndConnection(int id) {
  if (_connect_seq != id) return;
  // Advanced before the report, so a connection ends once: for id 5 the sequence becomes 6, and a
  // second call with 5 returns above. The state is already cleared when the callback runs, so it
  // can connect anew.
  _connect_seq = id + 1;
  ClearSocket();
  _callback.OnDisconnected(id);
}

bool DEZSocket::Service() {
  if (failedToStart_ != 0) {
    const int id = failedToStart_;
    // Cleared first, because the callback may start a connect that sets it again.
    failedToStart_ = 0;
    if (id == _connect_seq) _callback.OnConnectFailed(id);
  }
  if (resolving_) {
    const int rc = gai_error(&resolving_->cb);
    if (rc == EAI_INPROGRESS) {
      ReapResolutions(false);
      return true;
    }
    // Moved out before any callback, which may begin a new resolution in resolving_.
    std::unique_ptr<Resolution> r = std::move(resolving_);
    const addrinfo* chosen = nullptr;
    if (rc == 0) {
      // Takes the first IPv4 or IPv6 entry; later ones are not tried if it fails.
      for (const addrinfo* ai = r->cb.ar_result; ai != nullptr; ai = ai->ai_next) {
        if (ai->ai_family == AF_INET || ai->ai_family == AF_INET6) {
          chosen = ai;
          break;
        }
      }
    }
    if (r->id == _connect_seq) {
      if (chosen == nullptr) {
        engine::Log::Warning("DEZ", "name resolution of {} failed", r->host);
        _callback.OnConnectFailed(r->id);
      } else {
        char text[INET6_ADDRSTRLEN] = {};
        const void* src = chosen->ai_family == AF_INET
                              ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(chosen->ai_addr)->sin_addr)
                              : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(chosen->ai_addr)->sin6_addr);
        inet_ntop(chosen->ai_family, src, text, sizeof text);
        // The address goes back to text so that names and literals share one connect path.
        StartConnect(text, r->port, r->id);
        if (failedToStart_ == r->id) {
          failedToStart_ = 0;
          _callback.OnConnectFailed(r->id);
        }
      }
    }
  }
  ReapResolutions(false);
  return resolving_ != nullptr;
}

// The destructor passes true and blocks here, because the resolver may still write to these
// requests; Service passes false and removes just the finished ones.
void DEZSocket::ReapResolutions(bool wait) {
  for (auto it = abandoned_.begin(); it != abandoned_.end();) {
    if (wait) {
      const gaicb* list[1] = {&(*it)->cb};
      while (gai_error(&(*it)->cb) == EAI_INPROGRESS) gai_suspend(list, 1, nullptr);
    }
    if (gai_error(&(*it)->cb) != EAI_INPROGRESS) {
      it = abandoned_.erase(it);
    } else {
      ++it;
    }
  }
}
