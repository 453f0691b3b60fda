/*
 * Drives the whole press from one coroutine: OnPointerDown starts it, and OnPointerUp merely
 * clears a flag that the routine notices on a later frame, then sending the end signal itself.
 */
#include "ui/framework/ElementLongPressButton.h"

#include "engine/core/Time.h"
#include "services/ClientCoreFace.h"

namespace Core::UI::View::Element {

void ElementLongPressButton::OnPointerDown(engine::PointerEventData&) {
  if (!IsInteractable) return;
  if (_routine.IsRunning()) StopRoutine(_routine);
  _routine = StartRoutine(Press());
}

void ElementLongPressButton::OnPointerUp(engine::PointerEventData&) { _pressed = false; }

engine::Routine ElementLongPressButton::Press() {
  Invoke(PressState::OnStart);
  _pressed = true;
  float interval = RequiredHoldInitialTime;
  float start = ClientCoreFace::Get().RealtimeSinceStartup();
  while (true) {
    while (_pressed && ClientCoreFace::Get().RealtimeSinceStartup() - start < interval) {
      // The same loop times the repeats, so progress runs up from near 0 again in every interval.
      _progress.Invoke((ClientCoreFace::Get().RealtimeSinceStartup() - start) / interval);
      co_await engine::NextFrame();
    }
    if (!_pressed) break;
    Invoke(PressState::OnPress);
    // A one-shot press still reaches the wait below, so its end signal comes on release.
    if (IsTriggerOnlyOnce) break;
    interval = interval > 0.05f ? interval - engine::Time::deltaTime() : 0.05f;
    if (!_pressed) break;
    start = ClientCoreFace::Get().RealtimeSinceStartup();
  }
  while (_pressed) co_await engine::NextFrame();
  Invoke(PressState::OnEnd);
  _routine = engine::RoutineHandle();
}

}  // namespace Core::UI::View::Element
