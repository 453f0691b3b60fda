/*
 * Holds one callback and runs it when the primary mouse button or the first touch is released,
 * tested at the start and at each manual update.
 */
#include "features/tutorials/overlay/ClickScreenWait.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/input/Touch.h"

void ClickScreenWait::Start(std::function<void()> onEnd) {
  onEnd_ = std::move(onEnd);
  ManualUpdate();
}

void ClickScreenWait::ManualUpdate() {
  if (!onEnd_ || !PrimaryReleased()) return;
  // Emptied before the call, so that the callback can start a new wait.
  std::function<void()> onEnd = std::move(onEnd_);
  onEnd_ = nullptr;
  onEnd();
}

bool ClickScreenWait::PrimaryReleased() {
  if (engine::Input::GetMouseButtonUp(0)) return true;
  if (engine::Input::touchCount() == 0) return false;
  const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
  return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}
