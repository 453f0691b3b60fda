#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/minigames/arcade/DAT_FRAME.h"

// An action: a short animation of mFrameCount frame slots.
class DAT_ACTION {
 public:
  DAT_ACTION(std::int32_t id, std::int32_t frameCount);

  // The frame at index, or none.
  DAT_FRAME* GetFrame(int index) const;
  std::unique_ptr<DAT_ACTION> Clone() const;

  std::int32_t mActID = 0;
  std::int32_t mFrameCount = 0;
  std::vector<std::unique_ptr<DAT_FRAME>> mDatFrame;
  std::int32_t mMaxLayer = 0;
};
