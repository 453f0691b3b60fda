#pragma once

#include <functional>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace UI::Common {

// Added to a scroll list's object at run time: reports the begin and end of
// every drag on it.
class ScrollViewDragDetector : public engine::UIBehaviour,
                               public engine::IBeginDragHandler,
                               public engine::IEndDragHandler {
 public:
  std::function<void(engine::PointerEventData&)> _OnBeginDrag;
  std::function<void(engine::PointerEventData&)> _OnEndDrag;

  void OnBeginDrag(engine::PointerEventData& eventData) override {
    if (_OnBeginDrag) _OnBeginDrag(eventData);
  }
  void OnEndDrag(engine::PointerEventData& eventData) override {
    if (_OnEndDrag) _OnEndDrag(eventData);
  }
};

}  // namespace UI::Common
