/*
 * A blocking socket client on 127.0.0.1. Received bytes collect in in_, and Next takes one frame
 * per call, so frames that arrived together come out of later calls without another read.
 * Handshake consumes a frame and therefore goes before other reads.
 */
#include "tools/devgateway/testing/GatewayTestClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace devgateway {

GatewayTestClient::GatewayTestClient(std::uint16_t port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
  connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
}

GatewayTestClient::~GatewayTestClient() {
  if (fd_ >= 0) ::close(fd_);
}

bool GatewayTestClient::Send(const GatewayCodec::Bytes& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // A send may take only part of the bytes, so the loop goes on from there; MSG_NOSIGNAL turns a
    // broken link into an error instead of a signal.
    const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<GatewayCodec::Frame> GatewayTestClient::Next(int ms) {
  GatewayCodec::Bytes frame;
  while (in_.Next(frame) != FrameStream::Status::kFrame) {
    pollfd p{fd_, POLLIN, 0};
    // The time bounds each wait for more bytes, not the whole call.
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

// Meant for when no more frames are due: a byte still waiting gives false and is taken from the
// stream.
bool GatewayTestClient::Closed(int ms) {
  pollfd p{fd_, POLLIN, 0};
  if (::poll(&p, 1, ms) <= 0) return false;
  std::uint8_t b;
  return ::recv(fd_, &b, 1, 0) <= 0;
}

bool GatewayTestClient::Handshake(int ms) {
  const std::optional<GatewayCodec::Frame> start = Next(ms);
  if (!start || start->header.command != 'H' || start->header.param != 0) return false;
  return Send(GatewayCodec::HandshakeAnswer());
}

}  // namespace devgateway
