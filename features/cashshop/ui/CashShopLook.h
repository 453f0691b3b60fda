#pragma once

#include "engine/math/Color.h"

// The colours and type size of the cash shop's code-built templates:
// panels of a shade of slate blue, their labels and button captions.
class CashShopLook {
 public:
  static constexpr engine::Color Panel(float shade) { return {shade, shade * 1.1f, shade * 1.4f, 1.0f}; }
  static constexpr float kButtonShade = 0.3f;
  static constexpr float kLabelFont = 20;
};
