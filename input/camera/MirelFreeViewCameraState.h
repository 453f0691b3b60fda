#pragma once

#include "input/camera/MirelCameraState.h"

// A keyboard camera: it stays where it is and moves by the "Horizontal"
// and "Vertical" axes over the ground, E raising it and Q lowering it by
// four units a second.
class MirelFreeViewCameraState final : public MirelCameraState {
 public:
  static constexpr float kSpeed = 4.0f;

  MirelFreeViewCameraState();

  void SetOption(Option& option) override;
  void LateUpdateState(float fDelta) override;

 private:
  bool _isPageUpBtn = false;
  bool _isPageDownBtn = false;
};
