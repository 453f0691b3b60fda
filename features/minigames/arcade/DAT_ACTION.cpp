/*
 * Makes an action with empty frame slots, looks frames up within bounds and copies an action frame
 * by frame.
 */
#include "features/minigames/arcade/DAT_ACTION.h"

#include <algorithm>

// A negative count becomes 0. The member mFrameCount is declared before mDatFrame, so it is
// already set when the slots are sized.
DAT_ACTION::DAT_ACTION(std::int32_t id, std::int32_t frameCount)
    : mActID(id), mFrameCount(std::max(frameCount, 0)), mDatFrame(static_cast<std::size_t>(mFrameCount)) {}

DAT_FRAME* DAT_ACTION::GetFrame(int index) const {
  if (index < 0 || index >= mFrameCount) return nullptr;
  return mDatFrame[index].get();
}

std::unique_ptr<DAT_ACTION> DAT_ACTION::Clone() const {
  auto c = std::make_unique<DAT_ACTION>(mActID, mFrameCount);
  for (int i = 0; i < mFrameCount; ++i) {
    if (mDatFrame[i]) c->mDatFrame[i] = mDatFrame[i]->Clone();
  }
  return c;
}
