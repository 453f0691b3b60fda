#pragma once

#include "input/camera/MirelCameraState.h"

struct MirelHousingCameraView;

// The private-land editing camera: while edit mode is on it looks down at
// 45 degrees onto the housing view's editing rig, at the rig's distance and
// yaw; outside edit mode it keeps its last pose.
class MirelHousingCameraState : public MirelCameraState {
 public:
  MirelHousingCameraState();

  void SetOption(Option& option) override;
  bool OnCalculateCameraTransform(engine::Vector3& position, engine::Quaternion& rotation,
                                  engine::Vector3& lookTargetPosition) override;

 protected:
  explicit MirelHousingCameraState(int mode);
  // The pose over the rig of `view`.
  void RigPose(const MirelHousingCameraView& view, engine::Vector3& position, engine::Quaternion& rotation) const;
};
