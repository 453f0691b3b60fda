/*
 * Tracks up to two fingers in two slots, each holding a pointer id and its last position.
 * OnBeginDrag takes a slot, OnDrag picks drag or zoom by whether the other slot is free, and
 * OnEndDrag or OnDisable gives the slot back.
 */
#include "ui/framework/UICommonDoubleTouchController.h"

#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"

int UICommonDoubleTouchController::SlotOf(int pointerId) const {
  for (int i = 0; i < 2; ++i)
    if (_ctrlPointerIds[static_cast<std::size_t>(i)] == pointerId) return i;
  return -1;
}

void UICommonDoubleTouchController::OnBeginDrag(engine::PointerEventData& eventData) {
  const int slot = SlotOf(kFree);
  // With both slots taken a third finger gets none, and OnDrag then ignores its moves.
  if (slot < 0) return;
  _ctrlPointerIds[static_cast<std::size_t>(slot)] = eventData.pointerId;
  _prevPositions[static_cast<std::size_t>(slot)] = eventData.position;
}

void UICommonDoubleTouchController::OnDrag(engine::PointerEventData& eventData) {
  const int i = SlotOf(eventData.pointerId);
  // The id kFree would match an empty slot in SlotOf, so it is refused.
  if (i < 0 || eventData.pointerId == kFree) return;
  const auto si = static_cast<std::size_t>(i);
  const auto sj = static_cast<std::size_t>(1 - i);
  if (_ctrlPointerIds[sj] == kFree) {
    if (_onDragListener) _onDragListener(_prevPositions[si] - eventData.position);
  } else if (_onZoomListener) {
    const float before = engine::Vector2::Distance(_prevPositions[sj], _prevPositions[si]);
    const float now = engine::Vector2::Distance(_prevPositions[sj], eventData.position);
    // Fingers closing from 200 to 150 apart report 0.5; opening them reports a negative value.
    _onZoomListener((before - now) * 0.01f);
  }
  // Stored on each move, so the finger left after a pinch drags on without a jump.
  _prevPositions[si] = eventData.position;
}

void UICommonDoubleTouchController::OnEndDrag(engine::PointerEventData& eventData) {
  const int i = SlotOf(eventData.pointerId);
  if (i < 0 || eventData.pointerId == kFree) return;
  _ctrlPointerIds[static_cast<std::size_t>(i)] = kFree;
  _prevPositions[static_cast<std::size_t>(i)] = {};
}

void UICommonDoubleTouchController::OnScroll(engine::PointerEventData& eventData) {
  if (_onZoomListener) _onZoomListener(2.0f * engine::Time::deltaTime() * -eventData.scrollDelta.y);
}

void UICommonDoubleTouchController::OnDisable() {
  _ctrlPointerIds = {kFree, kFree};
  _prevPositions = {};
}
