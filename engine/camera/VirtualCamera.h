#pragma once

#include <vector>

#include "engine/camera/CameraState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// A virtual camera of a camera rig, as a record of its settings: priority,
// lens, follow and look-at targets, body damping, aim damping and dead zone.
// Headless nothing is composed; its pose is the follow target's position
// (its own without one), facing the look-at target (its own rotation
// without one). A CameraBrain copies the pose and lens of the live virtual
// camera to its camera. The extensions on the camera's object
// (VirtualCameraExtension) correct the pose after each stage.
class VirtualCamera : public Behaviour {
 public:
  struct Lens {
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 5000.0f;
  };

  int priority() const { return priority_; }
  void SetPriority(int value) { priority_ = value; }
  const Lens& lens() const { return lens_; }
  Lens& lens() { return lens_; }
  void SetLens(const Lens& value) { lens_ = value; }

  Transform* follow() const { return follow_.Get(); }
  void SetFollow(Transform* target);
  Transform* lookAt() const { return lookAt_.Get(); }
  void SetLookAt(Transform* target);

  const Vector3& bodyDamping() const { return bodyDamping_; }
  void SetBodyDamping(const Vector3& value) { bodyDamping_ = value; }
  const Vector2& aimDamping() const { return aimDamping_; }
  void SetAimDamping(const Vector2& value) { aimDamping_ = value; }
  const Vector2& deadZone() const { return deadZone_; }
  void SetDeadZone(const Vector2& value) { deadZone_ = value; }

  Vector3 statePosition() const;
  Quaternion stateRotation() const;
  // One evaluation of the pipeline (body, aim, noise, finalize), each
  // stage followed by the extensions' callbacks.
  CameraState Evaluate(float deltaTime);
  // The extensions hear that this camera became live; whether one placed it.
  bool OnTransitionFromCamera(VirtualCamera* fromCam, const Vector3& worldUp, float deltaTime);

  // Enabled virtual cameras on active objects, in the order they were enabled.
  static std::vector<VirtualCamera*> Active();

 private:
  void OnEnable() override;
  void OnDisable() override;

  int priority_ = 10;
  Lens lens_;
  Ref<Transform> follow_;
  Ref<Transform> lookAt_;
  Vector3 bodyDamping_;
  Vector2 aimDamping_;
  Vector2 deadZone_;
};

}  // namespace engine
