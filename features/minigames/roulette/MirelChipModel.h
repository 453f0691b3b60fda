#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class MeshRenderer;
}

// One chip of a chip template: its renderer, whose property block carries
// the chip's see-through value, and the last non-zero rotation applied.
class MirelChipModel : public engine::Behaviour {
 public:
  static constexpr const char* kAlphaProperty = "Alpha_Control";

  engine::Ref<engine::MeshRenderer> _renderer;

  void Show();
  // The remembered rotation becomes zero, the renderer's block is cleared
  // and the object deactivated.
  void Hide();
  void Reset();
  void SetAlpha(float value);
  // The alpha the renderer's block holds (1 when none was written).
  float Alpha() const;
  // A rotation of squared length 1e-10 or more is remembered; the
  // remembered one is applied as local or world Euler angles.
  void ApplyRotation(bool isLoacal, const engine::Vector3& rotation);
  const engine::Vector3& EulerRotation() const { return _eulerRotation; }

 private:
  engine::MaterialPropertyBlock _mpb;
  engine::Vector3 _eulerRotation;
};
