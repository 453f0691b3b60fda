#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

class BoxCollider2D;
class Rigidbody2D;

// The skimlet pack's 2D physics, on the pack's root: at every fixed step
// each body under the root falls by gravity and moves by its velocity; its
// boxes are then tested against every other box under the root. A solid
// box pushes the body out along the shorter overlap and stops it on that
// axis; contacts and trigger entries are reported once when they begin.
// Bodies and boxes on objects that are not active (boxes also when
// disabled) take no part.
//
// The scene keeps its bodies and boxes, in the root's tree order: those
// under the root when it first steps, and each that wakes under it later
// (they join through Join); destroyed ones drop out. At each step it checks
// that each is still under the root.
class Physics2DScene : public engine::Behaviour {
 public:
  float gravity = 9.81f;

  // One step of `dt` seconds (what FixedUpdate runs).
  void Step(float dt);

  // A body or box that woke joins the scene above it, if any.
  static void Join(Rigidbody2D& body);
  static void Join(BoxCollider2D& box);

 private:
  using Pair = std::pair<int, int>;

  void FixedUpdate() override;
  void FindMembers();
  void Order();
  template <class T>
  void Add(std::vector<engine::Ref<T>>& members, T& member);
  // Whether it is still known which members lie under the root: no object
  // changed parent and neither the root nor the members changed since.
  bool Placed(const engine::Transform* root) const;
  // Finds again which members lie under the root.
  void Refresh(const engine::Transform* root);
  // What a step works on: the boxes active under the root and the bodies.
  // False when destroyed members were found and dropped (gather again).
  bool Gather(const engine::Transform* root);
  // Whether the body (at `index` among the members) is active under the
  // root now (a member moved elsewhere is not the scene's).
  bool Holds(const Rigidbody2D& body, std::size_t index, const engine::Transform* root) const;
  // The body's box `mine` (centred at `centre`) touching `other` (centred
  // at `at`): pushes or reports; whether anything was done (after which
  // positions may have changed).
  bool Touch(Rigidbody2D& body, BoxCollider2D& mine, engine::Vector2 centre, BoxCollider2D& other, engine::Vector2 at,
             std::vector<Pair>& touching);

  // The pairs of boxes touching after the last step.
  std::vector<Pair> touching_;
  bool searched_ = false;
  bool unordered_ = false;
  // The count of hierarchy changes when the members were last in order.
  std::uint64_t orderedAt_ = 0;
  std::vector<engine::Ref<Rigidbody2D>> bodies_;
  std::vector<engine::Ref<BoxCollider2D>> boxes_;
  // Whether each member (same order) lay under the root when the count of
  // parent changes was `placedAt_` and the root was `placedRoot_`.
  std::vector<char> bodiesUnder_;
  std::vector<char> boxesUnder_;
  std::uint64_t placedAt_ = 0;
  const engine::Transform* placedRoot_ = nullptr;
  bool placed_ = false;
  // What a step works on, kept from step to step: the first
  // stepBoxCount_ and stepBodyCount_ of these.
  std::vector<BoxCollider2D*> stepBoxes_;
  std::vector<Rigidbody2D*> stepBodies_;
  std::size_t stepBoxCount_ = 0;
  std::size_t stepBodyCount_ = 0;
  std::vector<Pair> stepTouching_;
};
