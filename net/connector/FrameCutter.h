#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/connector/Flag.h"
#include "net/connector/PipeStream.h"

// Cuts whole frames out of a receive stream. A frame is acceptable when its
// header's length lies between 8 (the header alone) and the largest packet
// size; anything else is an error and the bytes are left in the stream, so
// the caller drops the link. Nothing is allocated before the whole frame is
// there, and at most one frame's worth of bytes is ever read out.
class FrameCutter {
 public:
  // Looks at the front of the stream. OK: a whole frame of `length` bytes is
  // held; SKIP: wait for more bytes; ERROR: the header is not acceptable.
  static Flag::HEADERSTATUS Check(const PipeStream& stream, std::uint32_t& length);

  // Takes the whole frame at the front out of the stream when there is one.
  static Flag::HEADERSTATUS Next(PipeStream& stream, std::vector<std::uint8_t>& frame);

  // Cuts frames until the stream runs short, an error shows, or max frames
  // were taken; onFrame(std::vector<std::uint8_t>&&) gets each one in order.
  template <typename OnFrame>
  static Flag::HEADERSTATUS CutAll(PipeStream& stream, OnFrame&& onFrame, std::size_t max = SIZE_MAX) {
    for (std::size_t n = 0; n < max; ++n) {
      std::vector<std::uint8_t> frame;
      const Flag::HEADERSTATUS s = Next(stream, frame);
      if (s != Flag::HEADERSTATUS::OK) return s;
      onFrame(std::move(frame));
    }
    return Flag::HEADERSTATUS::OK;
  }
};
