#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

// An axis-aligned box of the skimlet pack's 2D physics, centred on its
// object's position plus the offset. A trigger reports entering bodies and
// stops nothing; a solid box stops bodies and reports the collision.
class BoxCollider2D : public engine::Behaviour {
 public:
  engine::Vector2 size{1.0f, 1.0f};
  engine::Vector2 offset;
  bool isTrigger = false;

  engine::Vector2 Centre() const;

 protected:
  // Joins the 2D physics of the pack it wakes in.
  void Awake() override;
};
