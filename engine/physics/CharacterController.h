#pragma once

#include <vector>

#include "engine/physics/CapsuleShapedCollider.h"
#include "engine/physics/CollisionFlags.h"

namespace engine {

// A kinematic character: an upright capsule that moves only when told to
// (Move) and is kept out of the world's solid colliders, sliding along what
// it meets. It is a collider itself, so casts and triggers meet it.
// - The capsule stands at the object's position plus `center` (scaled, not
//   rotated); the radius scales with the larger horizontal scale, the height
//   with the vertical one.
// - Ground is a contact whose normal is within `slopeLimit` degrees of up
//   (a vertical wall never is), or the edge of walkable ground under the
//   bottom cap at most `stepOffset` above the capsule's bottom. The controller is pushed straight up out of
//   ground, so it stands still on a slope; out of anything steeper it is
//   pushed sideways only, so it cannot climb it and slides down under a
//   downward move; a ceiling pushes it back down.
// - So edges lower than the bottom cap's centre are walked over; when a
//   horizontal move is blocked by a higher one while standing on ground, the
//   controller tries to step: up by `stepOffset`, across, and down again. The
//   step is taken when it gets further and lands on ground at most
//   `stepOffset` higher.
// - Contacts within `skinWidth` of the capsule's surface count as touching:
//   they set the collision flags and the grounded state.
// - Only colliders on the layers of `layerMask` (bit 1 << layer) keep it
//   out; it passes through the others.
// Moves are cut into pieces of at most half the radius, so thin walls and
// single-sided ground meshes are not passed through.
class CharacterController : public CapsuleShapedCollider {
 public:
  Vector3 center;
  float radius = 0.5f;
  float height = 2.0f;
  float slopeLimit = 45.0f;
  float stepOffset = 0.3f;
  float skinWidth = 0.08f;
  int layerMask = ~0;  // every layer

  // Moves by `motion` (world units) and returns where it touched. Does
  // nothing (and returns no flags) while the controller is not active and
  // enabled.
  CollisionFlags Move(const Vector3& motion);
  bool isGrounded() const { return (flags_ & CollisionBelow) != 0; }
  CollisionFlags collisionFlags() const { return flags_; }
  // The last move's displacement over the frame's delta time.
  Vector3 velocity() const { return velocity_; }

  void WorldSegment(Vector3& a, Vector3& b, float& r) const override;
  ShapeKey shapeKey() const override { return ShapeKey::Of(center, radius, height); }
  bool HasShape(const ShapeKey& key) const override { return key.Holds(center, radius, height); }

 private:
  struct Shape {
    Vector3 offset;  // from the object's position to the segment's bottom end
    float halfLine = 0.0f;
    float r = 0.0f;
  };
  enum class Kind { Ground, Wall, Ceiling };
  Shape WorldShape() const;
  bool Blocks(const Collider& collider) const;
  bool GroundBeyond(const ShapeContact& contact) const;
  Kind Classify(const ShapeContact& contact, float feetY) const;
  void Gather(const Shape& s, const Vector3& pos, float margin, std::vector<ShapeContact>& out) const;
  bool Walkable(const Vector3& normal) const;
  Vector3 Resolve(const Shape& s, Vector3 pos, int& flags) const;
  Vector3 Slide(const Shape& s, Vector3 pos, const Vector3& move, int& flags) const;
  Vector3 SubStep(const Shape& s, const Vector3& pos, const Vector3& delta, int& flags) const;
  bool TouchesGround(const Shape& s, const Vector3& pos) const;
  int TouchFlags(const Shape& s, const Vector3& pos) const;

  std::vector<Collider*> nearby_;  // the solid colliders near the current move
  CollisionFlags flags_ = CollisionNone;
  Vector3 velocity_;
};

}  // namespace engine
