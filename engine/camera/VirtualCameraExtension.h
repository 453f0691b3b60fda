#pragma once

#include "engine/camera/CameraState.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class VirtualCamera;

// A component beside a virtual camera that the camera calls while it works
// out its pose (after each stage of its pipeline, with the state record of
// the evaluation) and when a camera brain makes it the live camera.
class VirtualCameraExtension : public Behaviour {
 public:
  enum class Stage { Body = 0, Aim = 1, Noise = 2, Finalize = 3 };

  // After `stage` of `vcam`'s evaluation; the state may be corrected.
  virtual void PostPipelineStageCallback(VirtualCamera& vcam, Stage stage, CameraState& state, float deltaTime);
  // `vcam` became live, taking over from `fromCam` (none for the first);
  // whether the extension placed the camera itself.
  virtual bool OnTransitionFromCamera(VirtualCamera& vcam, VirtualCamera* fromCam, const Vector3& worldUp,
                                      float deltaTime);

  // The screen angles (pitch, yaw in degrees) by which the direction to
  // `target` from `position` lies off the orientation's forward axis, about
  // `up`; and the orientation turned by such angles.
  static Vector2 GetCameraRotationToTarget(const Quaternion& orientation, const Vector3& position,
                                           const Vector3& target, const Vector3& up);
  static Quaternion ApplyCameraRotation(const Quaternion& orientation, const Vector2& angles, const Vector3& up);
};

}  // namespace engine
