#pragma once

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

// The drag relay under UICommonSingleDragController and DragController
// (the scroll selector's and the swiper's drag sources). It follows one pointer at a
// time and is timed by the client clock (the client core's realtime):
//  - pointer down and up pass the pointer position (independent of drags);
//  - the start of a drag, when no pointer is tracked, tracks this pointer
//    and passes the press position (Mode::Shared: the current position);
//  - each drag of the tracked pointer passes current - previous position;
//  - the end of its drag passes (end - press position) and the duration.
// Mode::Shared is DragController: one tracked pointer for every shared
// relay of the client, so only one of them can be dragged at a time.
class UIDragRelay : public engine::UIBehaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
 public:
  enum class Mode { Single, Shared };
  static constexpr int kFreePointer = 2147483647;

  using PointListener = std::function<void(engine::Vector2)>;
  using EndListener = std::function<void(engine::Vector2 total, float seconds)>;

  void SetMode(Mode mode) { mode_ = mode; }
  Mode GetMode() const { return mode_; }
  void SetPointerDownListener(PointListener l) { onPointerDown_ = std::move(l); }
  void SetPointerUpListener(PointListener l) { onPointerUp_ = std::move(l); }
  void SetBeginDragListener(PointListener l) { onBeginDrag_ = std::move(l); }
  void SetDragListener(PointListener l) { onDrag_ = std::move(l); }
  void SetEndDragListener(EndListener l) { onEndDrag_ = std::move(l); }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  // The pointer being tracked (kFreePointer when none).
  int TrackedPointer() const;
  // Frees the shared tracking (tests, and a relay destroyed mid-drag).
  static void ResetShared() { sharedPointerId_ = kFreePointer; }

 protected:
  // A drag cut short by disabling or destroying the relay frees its
  // tracking, so that the shared relays are not blocked for good.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int& Tracked() { return mode_ == Mode::Shared ? sharedPointerId_ : pointerId_; }

  Mode mode_ = Mode::Single;
  int pointerId_ = kFreePointer;
  bool tracking_ = false;  // this relay owns the (possibly shared) tracking
  engine::Vector2 pressPosition_;
  engine::Vector2 prevPosition_;
  float dragStartupTime_ = 0.0f;
  PointListener onPointerDown_, onPointerUp_, onBeginDrag_, onDrag_;
  EndListener onEndDrag_;
  static inline int sharedPointerId_ = kFreePointer;
};
