/*
 * Small canvas helpers that map a world position through the given or main camera and copy one
 * rect's frame to another.
 */
#include "util/CanvasExtensions.h"

#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "util/MirelUtil.h"

engine::Vector2 CanvasExtensions::WorldToCanvas(const engine::RectTransform* canvas,
                                                const engine::Vector3& world_position, const engine::Camera* camera) {
  if (!camera) camera = engine::Camera::main();
  if (!camera) return {};
  return MirelUtil::ConvertWorldToCanvas(*camera, canvas, world_position);
}

// Copies just these four values; neither pointer is checked, so both must be non-null.
void CanvasExtensions::CopyRectFrame(engine::RectTransform* dst, const engine::RectTransform* src) {
  dst->SetAnchorMin(src->anchorMin());
  dst->SetAnchorMax(src->anchorMax());
  dst->SetAnchoredPosition(src->anchoredPosition());
  dst->SetSizeDelta(src->sizeDelta());
}
