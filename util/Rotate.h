#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// Turns its object at x_, y_, z_ degrees per second of game time; the
// accumulated angle restarts at zero each time it is enabled and becomes the
// object's world euler angles.
class Rotate : public engine::Behaviour {
 public:
  float x_ = 0.0f;
  float y_ = 0.0f;
  float z_ = 0.0f;
  engine::Vector3 angle;

 protected:
  void OnEnable() override { angle = engine::Vector3::Zero(); }
  void Update() override {
    angle += engine::Vector3(x_, y_, z_) * engine::Time::deltaTime();
    transform()->SetEulerAngles(angle);
  }
};
