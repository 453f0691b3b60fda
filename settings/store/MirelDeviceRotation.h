#pragma once

#include "engine/core/Behaviour.h"

// Keeps the allowed landscape rotations in step with the system's
// automatic-rotation setting: read when it wakes (it then moves to the scene
// root and stays across scene loads) and whenever the application gains
// focus. Portrait rotations are never allowed.
class MirelDeviceRotation : public engine::Behaviour {
 public:
  bool AutoRotationOn = false;

  void ToggleAutoRotation();
  static bool DeviceAutoRotationIsOn();

 protected:
  void Awake() override;
  void OnApplicationFocus(bool focus) override;
};
