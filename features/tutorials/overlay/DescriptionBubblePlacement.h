#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
}

// Where a description bubble goes beside its target: on the side its sort
// names, slid along that side in proportion to where the target lies in
// the view, so that the bubble stays inside the view.
class DescriptionBubblePlacement {
 public:
  enum class Sort : int { Horizontal = 1, Vertical = 2, Diagonal = 3, Left = 4, Right = 5, Top = 6, Bottom = 7 };

  // The integer of the text; Vertical when it is not one.
  static int ParseSort(const std::string& sort);
  // The bubble body's local position in the view for a body of `bubbleSize`.
  static engine::Vector3 Place(const engine::RectTransform& target, const engine::RectTransform& view,
                               engine::Vector2 bubbleSize, int sort);
  // lx / (Vw - Tw): 0 when either is 0 (a target as wide as the view).
  static float Ratio(float local, float viewSize, float targetSize);
};
