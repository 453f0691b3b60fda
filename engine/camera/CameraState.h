#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// What a virtual camera works out in one evaluation, stage by stage: the
// raw pose of its body and aim, the corrections that extensions add, and
// the point it looks at.
struct CameraState {
  Vector3 rawPosition;
  Quaternion rawOrientation = Quaternion::Identity();
  Vector3 positionCorrection;
  Quaternion orientationCorrection = Quaternion::Identity();
  Vector3 referenceLookAt;
  Vector3 referenceUp{0.0f, 1.0f, 0.0f};
  bool hasLookAt = false;

  Vector3 CorrectedPosition() const { return rawPosition + positionCorrection; }
  Quaternion CorrectedOrientation() const { return rawOrientation * orientationCorrection; }
};

}  // namespace engine
