#pragma once

#include "engine/ui/RectTransform.h"

namespace Core {

class ExtensionRectFrame {
 public:
  // Copies anchored position, anchor maximum, anchor minimum, offset
  // maximum, offset minimum, pivot and size delta, in that order; nothing
  // unless both are live.
  static engine::RectTransform* ValueCopy(engine::RectTransform* self, const engine::RectTransform* source) {
    if (!self || !source) return self;
    self->SetAnchoredPosition(source->anchoredPosition());
    self->SetAnchorMax(source->anchorMax());
    self->SetAnchorMin(source->anchorMin());
    self->SetOffsetMax(source->offsetMax());
    self->SetOffsetMin(source->offsetMin());
    self->SetPivot(source->pivot());
    self->SetSizeDelta(source->sizeDelta());
    return self;
  }
  // Stretched over the parent with a centred pivot; placement kept.
  static engine::RectTransform* SetStretchDefault(engine::RectTransform* self) {
    self->SetAnchorMin({0, 0});
    self->SetAnchorMax({1, 1});
    self->SetPivot({0.5f, 0.5f});
    self->SetOffsetMin({0, 0});
    self->SetOffsetMax({0, 0});
    return self;
  }
};

}  // namespace Core
