/*
 * Lets a raycast through only where the screen point lies inside the padded rect; softness plays
 * no part.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera, padding_);
}

}  // namespace engine
