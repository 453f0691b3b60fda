#pragma once

#include <cstdint>
#include <optional>

#include "tools/devgateway/FrameStream.h"
#include "tools/devgateway/GatewayCodec.h"

namespace devgateway {

// A blocking loopback client of the gateway for tests: whole frames in and
// out, over a plain socket.
class GatewayTestClient {
 public:
  explicit GatewayTestClient(std::uint16_t port);
  ~GatewayTestClient();
  GatewayTestClient(const GatewayTestClient&) = delete;
  GatewayTestClient& operator=(const GatewayTestClient&) = delete;

  bool Connected() const { return connected_; }
  // False when the bytes could not all be sent.
  bool Send(const GatewayCodec::Bytes& bytes);
  // The next whole frame, or nothing within the time.
  std::optional<GatewayCodec::Frame> Next(int ms = 1000);
  // Whether the gateway closed the link within the time.
  bool Closed(int ms = 1000);
  // Reads the gateway's handshake start and answers it.
  bool Handshake(int ms = 1000);

 private:
  int fd_ = -1;
  bool connected_ = false;
  FrameStream in_;
};

}  // namespace devgateway
