#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// Keeps a world-space object (a bubble, a marker) beside its target as seen
// from the camera: offset sideways from the view direction and upwards,
// pushed in depth in viewport space, eased towards that place every frame
// and placed at once when the view direction turns. With the fixed scale it
// shrinks when the camera comes nearer than the view distance. The offsets,
// the scale switch and the two transforms are set on the template.
class DialogEmotionPosition : public engine::Behaviour {
 public:
  static constexpr float SPEED_LERP = 2.0f;
  // The turn of the horizontal view direction above which the object jumps.
  static constexpr float kDirectionJump = 0.015f;

  float _offsetX = 0;                    // -5..5
  float _offsetY = 0;                    // -5..5
  float _offsetZ = 0;                    // -5..5
  bool _useFixedScale = false;
  float _fixedScaleViewDistance = 3.4f;  // 1..50
  engine::Ref<engine::Transform> _viewTransform;
  engine::Ref<engine::Camera> _targetCamera;

  engine::Transform* TargetTransform() const { return _targetTransform.Get(); }
  void SetTargetTransform(engine::Transform* target) { _targetTransform = target; }
  const engine::Vector3& MoveTargetPosition() const { return _moveTargetPosition; }

  // One placement step and one scale step with this frame time.
  void Step(float frameTime);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void UpdatePosition(float frameTime);
  void UpdateScale();

  engine::Ref<engine::Transform> _targetTransform;
  engine::Vector3 _moveTargetPosition;
  engine::Vector3 _moveTargetScale = engine::Vector3::One();
  engine::Vector3 _preDir = engine::Vector3::Zero();
};
