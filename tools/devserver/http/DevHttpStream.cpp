/*
 * Gives httplib's parser a socket with time-outs, reading through a 4096-byte buffer and writing
 * straight to the socket. A read refills the buffer only once it is empty, so bytes of a following
 * request stay in it, where poll no longer sees them and only Buffered() tells of them. The stream
 * has no lock and does not close the socket; both are up to its owner.
 */
#include "tools/devserver/http/DevHttpStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace devserver {

namespace {

// For another address family the text is empty and the port stays as it was.
void Address(const sockaddr_storage& addr, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = {};
  if (addr.ss_family == AF_INET) {
    const auto& in = reinterpret_cast<const sockaddr_in&>(addr);
    inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
    port = ntohs(in.sin_port);
  } else if (addr.ss_family == AF_INET6) {
    const auto& in6 = reinterpret_cast<const sockaddr_in6&>(addr);
    inet_ntop(AF_INET6, &in6.sin6_addr, text, sizeof text);
    port = ntohs(in6.sin6_port);
  }
  ip = text;
}

}  // namespace

DevHttpStream::DevHttpStream(int sock, time_t readSeconds, time_t writeSeconds)
    : sock_(sock), readSeconds_(readSeconds), writeSeconds_(writeSeconds) {}

bool DevHttpStream::Wait(short events, time_t seconds) const {
  pollfd p{sock_, events, 0};
  for (;;) {
    // A hang-up or socket error also counts as ready; the recv or send that follows then reports
    // it.
    const int n = ::poll(&p, 1, static_cast<int>(seconds * 1000));
    if (n < 0 && errno == EINTR) continue;
    return n > 0;
  }
}

bool DevHttpStream::is_readable() const { return Buffered() > 0 || Wait(POLLIN, readSeconds_); }

bool DevHttpStream::is_writable() const { return Wait(POLLOUT, writeSeconds_); }

// Returns -1 on a time-out or error and 0 when the peer has closed. It may give less than asked:
// with 100 bytes buffered, two reads of 60 return 60 and then 40.
ssize_t DevHttpStream::read(char* ptr, size_t size) {
  if (Buffered() == 0) {
    if (!Wait(POLLIN, readSeconds_)) return -1;
    ssize_t n;
    do {
      n = ::recv(sock_, buffer_.data(), buffer_.size(), 0);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return n;
    start_ = 0;
    end_ = static_cast<std::size_t>(n);
  }
  const std::size_t take = std::min(size, Buffered());
  std::memcpy(ptr, buffer_.data() + start_, take);
  start_ += take;
  return static_cast<ssize_t>(take);
}

ssize_t DevHttpStream::write(const char* ptr, size_t size) {
  if (!is_writable()) return -1;
  ssize_t n;
  do {
    // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE, which
    // by default ends the process.
    n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
  } while (n < 0 && errno == EINTR);
  return n;
}

void DevHttpStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage addr{};
  socklen_t len = sizeof addr;
  if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) Address(addr, ip, port);
}

void DevHttpStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage addr{};
  socklen_t len = sizeof addr;
  if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) Address(addr, ip, port);
}

}  // namespace devserver
