#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// A body of the skimlet pack's 2D physics: its object moves with its
// velocity, which gravity times the gravity scale changes at every step.
class Rigidbody2D : public engine::Component {
 public:
  engine::Vector2 velocity;
  float gravityScale = 0.0f;

 protected:
  // Joins the 2D physics of the pack it wakes in.
  void Awake() override;
};
