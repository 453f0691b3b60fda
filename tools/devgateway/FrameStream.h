/*
 * Holds received bytes between reads: Append adds at the back, and Next is called repeatedly until
 * it stops returning kFrame.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "tools/devgateway/GatewayCodec.h"

namespace devgateway {

// Collects received bytes and hands out whole frames.
class FrameStream {
 public:
  enum class Status { kFrame, kNeedMore, kBad };
  void Append(const std::uint8_t* data, std::size_t size) { buffer_.insert(buffer_.end(), data, data + size); }
  Status Next(GatewayCodec::Bytes& frame);
  std::size_t Buffered() const { return buffer_.size() - start_; }
  void Clear() {
    buffer_.clear();
    start_ = 0;
  }

 private:
  GatewayCodec::Bytes buffer_;
  // Index of the first byte not yet handed out; it stays within buffer_.size(), so Buffered cannot
  // wrap.
  std::size_t start_ = 0;
};

}  // namespace devgateway
