/*
 * Keeps a timed block flag in step with the main scene's block image.
 */
#include "input/MirelGameBlock.h"

#include "core/MirelClock.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"

namespace {

void ShowBlockImage(bool value) {
  if (auto* main = dynamic_cast<MirelMainScene*>(MirelHelper::mirelMainScene.Get())) main->ActiveBlockImage(value);
}

}  // namespace

bool MirelGameBlock::BlockImage() {
  if (!_blockImage) return false;
  // Set at 100 s, a block still holds at 109.9 s and ends on a read at 110 s. Setting it again
  // restarts the time.
  if (MirelClock::RealtimeSinceStartup() - _startUpTime < kExpireSeconds) return true;
  ShowBlockImage(false);
  _blockImage = false;
  return false;
}

void MirelGameBlock::SetBlockImage(bool value) {
  _blockImage = value;
  _startUpTime = MirelClock::RealtimeSinceStartup();
  ShowBlockImage(value);
}
