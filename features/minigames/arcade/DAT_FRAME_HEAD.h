#pragma once

#include <cstdint>

// The head of a frame as the action file stores it.
struct DAT_FRAME_HEAD {
  std::int16_t mFrameIndex = 0;
  std::int16_t mDelay = 0;
  std::int16_t mLayerCnt = 0;
  std::int16_t miReserved1 = 0;
  std::uint8_t mIsEmpty = 0;
  std::uint8_t mbReserved1 = 0;
  std::uint8_t mbReserved2 = 0;
  std::uint8_t mbReserved3 = 0;
};
