#pragma once

#include "engine/core/Behaviour.h"
#include "features/minigames/skimlet/Collision2D.h"

// A behaviour told of the 2D contacts of its object's boxes: a solid box
// touched, or a trigger entered (the other box is given).
class Physics2DBehaviour : public engine::Behaviour {
 public:
  virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
  virtual void OnTriggerEnter2D(BoxCollider2D* other) { (void)other; }
};
