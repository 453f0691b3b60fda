#include "util/CanvasExtensions.h"

#include "engine/ui/RectTransform.h"
#include "util/MirelUtil.h"

engine::Vector2 CanvasExtensions::WorldToCanvas(const engine::RectTransform* canvas,
                                                const engine::Vector3& world_position, const CameraView* camera) {
  if (!camera) camera = CameraView::Main();
  if (!camera) return {};
  return MirelUtil::ConvertWorldToCanvas(*camera, canvas, world_position);
}

void CanvasExtensions::CopyRectFrame(engine::RectTransform* dst, const engine::RectTransform* src) {
  dst->SetAnchorMin(src->anchorMin());
  dst->SetAnchorMax(src->anchorMax());
  dst->SetAnchoredPosition(src->anchoredPosition());
  dst->SetSizeDelta(src->sizeDelta());
}
