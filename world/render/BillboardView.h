#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// Turns its object toward the camera every frame: toward the transform
// set on the template, else the game camera (during a cut scene, the live
// virtual camera). In grass mode it turns only about the vertical axis and
// keeps the tilt it was made with. Without a camera it keeps facing the
// last position it knew.
class BillboardView : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> _cameraTransform;
  bool _isGrassMode = false;

  const engine::Vector3& cameraPos() const { return _cameraPos; }
  const engine::Vector3& originEulerAngle() const { return _originEulerAngle; }

 private:
  void Awake() override;
  void Update() override;
  // The camera position of this frame, when one is known.
  bool FindCameraPosition(engine::Vector3& out) const;

  engine::Vector3 _cameraPos;
  engine::Vector3 _originEulerAngle;
};
