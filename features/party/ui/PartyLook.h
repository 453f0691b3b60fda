#pragma once

#include "engine/math/Color.h"

// The colours and type size of the party screens' code-built templates:
// the windows' dark backdrop, their controls and the labels on them.
class PartyLook {
 public:
  static constexpr engine::Color kBackdrop{0.08f, 0.1f, 0.16f, 0.94f};
  static constexpr engine::Color kControl{0.22f, 0.3f, 0.44f, 1.0f};
  // The lock icon of a dropdown option.
  static constexpr engine::Color kLockIcon{0.85f, 0.68f, 0.25f, 1.0f};
  static constexpr float kLabelFont = 24;
};
