#pragma once

#include "engine/ui/ScrollRect.h"
#include "ui/framework/IScrollable.h"

// A scroll view that reports dragging from the start of a drag to its end.
class UIPullToScrollRect : public engine::ScrollRect, public IScrollable {
 public:
  bool Dragging() const override { return _Dragging; }
  void OnBeginDrag(engine::PointerEventData& eventData) override {
    engine::ScrollRect::OnBeginDrag(eventData);
    _Dragging = true;
  }
  void OnEndDrag(engine::PointerEventData& eventData) override {
    engine::ScrollRect::OnEndDrag(eventData);
    _Dragging = false;
  }

 private:
  bool _Dragging = false;
};
