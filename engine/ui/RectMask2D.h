#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips the subtree to this object's rect shrunk by the padding (left,
// bottom, right, top); hits outside do not reach the graphics below.
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
 public:
  const Vector4& padding() const { return padding_; }
  void SetPadding(const Vector4& padding) { padding_ = padding; }
  Vector2 softness() const { return softness_; }
  void SetSoftness(Vector2 softness) { softness_ = softness; }
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

 private:
  Vector4 padding_;
  Vector2 softness_;
};

}  // namespace engine
