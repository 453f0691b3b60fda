#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "engine/core/Behaviour.h"

class BoxCollider2D;
class Rigidbody2D;

// The skimlet pack's 2D physics, on the pack's root: at every fixed step
// each body under the root falls by gravity and moves by its velocity; its
// boxes are then tested against every other box under the root. A solid
// box pushes the body out along the shorter overlap and stops it on that
// axis; contacts and trigger entries are reported once when they begin.
class Physics2DScene : public engine::Behaviour {
 public:
  float gravity = 9.81f;

  // One step of `dt` seconds (what FixedUpdate runs).
  void Step(float dt);

 private:
  using Pair = std::pair<int, int>;

  void FixedUpdate() override;
  void Touch(Rigidbody2D& body, BoxCollider2D& mine, BoxCollider2D& other, std::set<Pair>& touching);

  std::set<Pair> touching_;
};
