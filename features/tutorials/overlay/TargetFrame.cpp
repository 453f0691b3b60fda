/*
 * Puts a frame on a target's pivot, shifts it to the centre of the target's rectangle and sizes it
 * with a margin.
 */
#include "features/tutorials/overlay/TargetFrame.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

void TargetFrame::Cover(engine::RectTransform& frame, const engine::RectTransform& target, float margin) {
  frame.SetPosition(target.position());
  const engine::Vector2 size = target.rect().size();
  const engine::Vector2 pivot = target.pivot();
  engine::Vector3 local = frame.localPosition();
  // A target 100 wide with pivot x 0 shifts the frame by -100 * (0 - 0.5) = 50.
  local.x += -size.x * (pivot.x - 0.5f);
  local.y += -size.y * (pivot.y - 0.5f);
  local.z = 0.0f;
  frame.SetLocalPosition(local);
  const engine::Vector3 scale = target.localScale();
  // A mirrored target has a negative scale, which must not give a negative size.
  frame.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x * std::fabs(scale.x) + margin);
  frame.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y * std::fabs(scale.y) + margin);
}
