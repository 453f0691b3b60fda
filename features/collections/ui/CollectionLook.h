#pragma once

#include "engine/math/Color.h"

// The colours and type size of the collection screens' code-built
// templates: panels of a blue-grey shade, their labels and captions.
class CollectionLook {
 public:
  static constexpr engine::Color Panel(float shade = 0.2f) { return {shade, shade + 0.03f, shade + 0.08f, 0.95f}; }
  static constexpr float kButtonShade = 0.3f;
  static constexpr float kLabelFont = 22;
};
