#pragma once

#include <functional>

#include "engine/ui/Toggle.h"

// A toggle whose clicks pass only while its check allows them.
class UIToggle : public engine::Toggle {
 public:
  using CheckToggleDelegate = std::function<bool()>;
  CheckToggleDelegate _checkToggle;

  void OnPointerClick(engine::PointerEventData& eventData) override {
    if (_checkToggle && !_checkToggle()) return;
    engine::Toggle::OnPointerClick(eventData);
  }
};
