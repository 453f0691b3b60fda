/*
 * Cuts length-prefixed frames off the front of the buffer by moving a read offset, so that taking
 * a frame rarely shifts the bytes behind it.
 */
#include "tools/devgateway/FrameStream.h"

namespace devgateway {

FrameStream::Status FrameStream::Next(GatewayCodec::Bytes& frame) {
  const std::size_t held = buffer_.size() - start_;
  if (held < 8) return Status::kNeedMore;
  const std::uint32_t length = GatewayCodec::GetU32(buffer_.data() + start_);
  // A bad length leaves start_ in place, so later calls answer kBad too until Clear.
  if (length < 8 || length > GatewayCodec::kMaxFrame) return Status::kBad;
  if (length > held) return Status::kNeedMore;
  frame.assign(buffer_.begin() + static_cast<std::ptrdiff_t>(start_),
               buffer_.begin() + static_cast<std::ptrdiff_t>(start_ + length));
  start_ += length;
  if (start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  } else if (start_ > (1u << 16) && start_ * 2 > buffer_.size()) {
    // With 70000 of 100000 bytes consumed, this moves the 30000 left to the front.
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
  }
  return Status::kFrame;
}

}  // namespace devgateway
