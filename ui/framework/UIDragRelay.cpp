/*
 * Turns pointer events into listener calls while following one pointer from begin to end of a
 * drag. A begin claims the pointer slot if it is free, and moves and ends from other pointers are
 * ignored until the slot is released.
 */
#include "ui/framework/UIDragRelay.h"

#include "engine/ui/PointerEventData.h"
#include "services/ClientCoreFace.h"

void UIDragRelay::OnPointerDown(engine::PointerEventData& eventData) {
  if (onPointerDown_) onPointerDown_(eventData.position);
}

void UIDragRelay::OnPointerUp(engine::PointerEventData& eventData) {
  if (onPointerUp_) onPointerUp_(eventData.position);
}

void UIDragRelay::OnBeginDrag(engine::PointerEventData& eventData) {
  int& tracked = Tracked();
  if (tracked != kFreePointer) return;
  tracked = eventData.pointerId;
  tracking_ = true;
  pressPosition_ = eventData.pressPosition;
  prevPosition_ = eventData.position;
  dragStartupTime_ = ClientCoreFace::Get().RealtimeSinceStartup();
  if (onBeginDrag_) onBeginDrag_(mode_ == Mode::Shared ? eventData.position : eventData.pressPosition);
}

void UIDragRelay::OnDrag(engine::PointerEventData& eventData) {
  if (!tracking_ || Tracked() != eventData.pointerId) return;
  // Steps count from the begin position, while the end total counts from the press: press at 100,
  // begin at 110 and end at 150 give steps adding up to 40 but a total of 50.
  const engine::Vector2 delta = eventData.position - prevPosition_;
  prevPosition_ = eventData.position;
  if (onDrag_) onDrag_(delta);
}

void UIDragRelay::OnEndDrag(engine::PointerEventData& eventData) {
  if (!tracking_ || Tracked() != eventData.pointerId) return;
  Tracked() = kFreePointer;
  tracking_ = false;
  if (onEndDrag_)
    onEndDrag_(eventData.position - pressPosition_, ClientCoreFace::Get().RealtimeSinceStartup() - dragStartupTime_);
}

int UIDragRelay::TrackedPointer() const {
  if (!tracking_) return mode_ == Mode::Shared ? sharedPointerId_ : kFreePointer;
  return mode_ == Mode::Shared ? sharedPointerId_ : pointerId_;
}

void UIDragRelay::OnDisable() {
  // Frees the slot only if this relay claimed it, since in Shared mode another relay may be
  // mid-drag. The end listener is not called.
  if (tracking_) Tracked() = kFreePointer;
  tracking_ = false;
}

void UIDragRelay::OnDestroy() {
  if (tracking_) Tracked() = kFreePointer;
  tracking_ = false;
}
