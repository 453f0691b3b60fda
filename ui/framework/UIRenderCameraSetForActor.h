#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

// The camera framing values of an actor render view, and their change
// notification type.
class UIRenderCameraSetForActor : public engine::Behaviour {
 public:
  using OnValueChanged = std::function<void(float viewportX, float viewportY, float far, float rotationY,
                                            float cameraRotationX)>;
  OnValueChanged _OnValueChanged;
  float _ViewportX = 0.5f;
  float _ViewportY = 0.05f;
  float _Far = 4.0f;
  float _RotationY = 200.0f;
  float _CameraRotationX = 0.0f;
};
