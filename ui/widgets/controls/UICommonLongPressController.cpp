/*
 * Separates clicks from long presses by the time between pointer down and up, with a routine that
 * fires the long press while the pointer is still held.
 */
#include "ui/widgets/controls/UICommonLongPressController.h"

#include "engine/core/Time.h"
#include "services/ClientCoreFace.h"

namespace {

float Clock() { return ClientCoreFace::Get().RealtimeSinceStartup(); }

}  // namespace

void UICommonLongPressController::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  _pressStartupTime = Clock();
  if (_onLongPressListener) StartTimeCountRoutine();
}

void UICommonLongPressController::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  // With a threshold of 1 second, a release after 0.4 is a click and one after 1.2 is not. Without
  // a long-press listener any release counts as a click.
  if (!_onLongPressListener || Clock() - _pressStartupTime < _LongPressTimeCount) {
    if (_onClickListener) _onClickListener();
  }
  StopTimeCountRoutine();
}

void UICommonLongPressController::StartTimeCountRoutine() {
  // Stopping first keeps at most one count running per press.
  StopTimeCountRoutine();
  _timeCountRoutine = StartRoutine(TimeCount());
}

void UICommonLongPressController::StopTimeCountRoutine() {
  if (_timeCountRoutine.IsRunning()) StopRoutine(_timeCountRoutine);
  _timeCountRoutine = {};
}

engine::Routine UICommonLongPressController::TimeCount() {
  while (true) {
    const float elapsed = Clock() - _pressStartupTime;
    if (elapsed >= _LongPressTimeCount) {
      if (_onLongPressListener) _onLongPressListener(elapsed - _LongPressTimeCount);
      if (_Mode == Mode::Once) co_return;
    }
    float countdown = _LongPressTerm;
    while (countdown > 0.0f) {
      countdown -= engine::Time::deltaTime();
      co_await engine::NextFrame();
    }
    // Yields even when the term is 0; otherwise Loop mode would spin here without ever ending the
    // frame.
    co_await engine::NextFrame();
  }
}
