#pragma once

#include <array>
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

// One finger drags, two fingers zoom (model viewers): a drag reports the
// previous minus the current position; a pinch reports the closing of the
// fingers x 0.01; the mouse wheel 2 x frame time x -(wheel delta).
class UICommonDoubleTouchController : public engine::UIBehaviour,
                                      public engine::IBeginDragHandler,
                                      public engine::IDragHandler,
                                      public engine::IEndDragHandler,
                                      public engine::IScrollHandler {
 public:
  static constexpr int kFree = 2147483647;

  void SetOnDragListener(std::function<void(engine::Vector2)> l) { _onDragListener = std::move(l); }
  void SetOnZoomListener(std::function<void(float)> l) { _onZoomListener = std::move(l); }

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnScroll(engine::PointerEventData& eventData) override;

 protected:
  // A drag cut short by disabling frees its fingers.
  void OnDisable() override;

 private:
  int SlotOf(int pointerId) const;

  std::array<int, 2> _ctrlPointerIds{kFree, kFree};
  std::array<engine::Vector2, 2> _prevPositions{};
  std::function<void(engine::Vector2)> _onDragListener;
  std::function<void(float)> _onZoomListener;
};
