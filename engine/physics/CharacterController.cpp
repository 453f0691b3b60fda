/*
 * Moves an upright capsule among solid colliders, pushing it out of walls, up steps and onto
 * walkable ground. Move collects the colliders within reach in `nearby_`, cuts the motion into
 * sub-steps, and writes the transform once at the end. SubStep tries the direct path and, if
 * blocked, one raised by a step; both go through Slide, which advances in short pieces and calls
 * Resolve after each. Gather and GroundBeyond read `nearby_`, so the helpers find contacts only
 * while Move has it filled.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsShapes.h"

namespace engine {

namespace {
constexpr int kResolvePasses = 10;
constexpr float kPenetrationTolerance = 1e-5f;
constexpr float kCeilingY = -0.01f;
}  // namespace

CharacterController::Shape CharacterController::WorldShape() const {
  Vector3 s = transform()->lossyScale();
  Shape shape;
  shape.r = radius * std::max(std::fabs(s.x), std::fabs(s.z));
  float h = height * std::fabs(s.y);
  shape.halfLine = std::max(0.0f, h * 0.5f - shape.r);
  // The offset leads from the transform's position to the centre of the lower cap, with no
  // rotation applied. With radius 0.5, height 2, a zero centre and scale 1, halfLine is 0.5, the
  // offset is -0.5 in y, and the feet lie 1 below the position.
  shape.offset = Vector3::Scale(center, s) - Vector3(0, shape.halfLine, 0);
  return shape;
}

void CharacterController::WorldSegment(Vector3& a, Vector3& b, float& r) const {
  Shape s = WorldShape();
  a = transform()->position() + s.offset;
  b = a + Vector3(0, 2 * s.halfLine, 0);
  r = s.r;
}

bool CharacterController::Walkable(const Vector3& n) const {
  // A limit of 45 degrees asks for n.y of about 0.7071. The first test keeps vertical faces out
  // even at a limit of 90, where the cosine is near 0.
  return n.y > 1e-3f && n.y >= std::cos(slopeLimit * Mathf::Deg2Rad) - 1e-5f;
}

void CharacterController::Gather(const Shape& s, const Vector3& pos, float margin,
                                 std::vector<ShapeContact>& out) const {
  Vector3 a = pos + s.offset;
  Vector3 b = a + Vector3(0, 2 * s.halfLine, 0);
  for (Collider* c : nearby_) c->CapsuleContacts(a, b, s.r, margin, out);
}

bool CharacterController::GroundBeyond(const ShapeContact& contact) const {
  // A short ray down just past the contact point, away from the capsule:
  // it meets walkable ground beyond a step's edge, but starts under the
  // surface of a steep slope.
  constexpr float kProbe = 0.01f;
  Vector3 away(contact.point.x - contact.axisPoint.x, 0, contact.point.z - contact.axisPoint.z);
  float len = away.Magnitude();
  if (len > 1e-6f) away = away / len;
  // Starting 0.01 above the contact and reaching down 0.02, the probe meets surfaces up to 0.01
  // below it.
  Vector3 from = contact.point + away * kProbe + Vector3(0, kProbe, 0);
  for (Collider* c : nearby_) {
    float t = 0.0f;
    Vector3 n;
    if (c->Cast(from, Vector3::Down(), 2 * kProbe, 0.0f, t, n) && Walkable(n)) return true;
  }
  return false;
}

CharacterController::Kind CharacterController::Classify(const ShapeContact& contact, float feetY) const {
  const Vector3& n = contact.normal;
  if (Walkable(n)) return Kind::Ground;
  // The edge of a step within reach, under the bottom cap, supports it.
  if (contact.point.y < contact.axisPoint.y - 1e-4f && contact.point.y - feetY <= stepOffset + 1e-4f &&
      GroundBeyond(contact))
    return Kind::Ground;
  return n.y < kCeilingY ? Kind::Ceiling : Kind::Wall;
}

Vector3 CharacterController::Resolve(const Shape& s, Vector3 pos, int& flags) const {
  std::vector<ShapeContact> contacts;
  for (int pass = 0; pass < kResolvePasses; ++pass) {
    contacts.clear();
    Gather(s, pos, 0.0f, contacts);
    const ShapeContact* deepest = nullptr;
    // Only the deepest overlap is undone in a pass, since moving the capsule changes the others;
    // contacts are then gathered afresh.
    for (const auto& c : contacts)
      if (c.separation < -kPenetrationTolerance && (!deepest || c.separation < deepest->separation)) deepest = &c;
    if (!deepest) break;
    const Vector3 n = deepest->normal;
    const float depth = -deepest->separation;
    // Moving the capsule by `dir` until its surface clears the contact point.
    const Vector3 w = deepest->axisPoint - deepest->point;
    auto clearance = [&](const Vector3& dir, float fallback) {
      float b = Vector3::Dot(w, dir);
      // Solves |w + dir * x| = r for the larger x. With r 0.5 and the axis point 0.3 straight
      // above the contact, going up gives -0.3 + sqrt(0.25) = 0.2. A negative value means no such
      // move exists, so the fallback is used.
      float disc = b * b - w.SqrMagnitude() + s.r * s.r;
      return disc >= 0.0f ? std::max(-b + std::sqrt(disc), kPenetrationTolerance) : fallback;
    };
    Vector3 horizontal(n.x, 0, n.z);
    float hl = horizontal.Magnitude();
    switch (Classify(*deepest, pos.y + s.offset.y - s.r)) {
      case Kind::Ground:
        // Ground pushes straight up so that a slope does not shift the capsule sideways.
        pos.y += clearance(Vector3::Up(), depth / std::max(n.y, 1e-3f));
        flags |= CollisionBelow;
        break;
      case Kind::Ceiling:
        pos += n * depth;
        flags |= CollisionAbove;
        break;
      case Kind::Wall:
        if (hl < 1e-4f) {
          pos += n * depth;
        } else {
          // The push stays level, so a leaning wall does not lift the capsule.
          Vector3 dir = horizontal / hl;
          pos += dir * clearance(dir, depth / hl);
        }
        flags |= CollisionSides;
        break;
    }
  }
  return pos;
}

Vector3 CharacterController::Slide(const Shape& s, Vector3 pos, const Vector3& move, int& flags) const {
  // Pieces of at most half a radius make it harder to jump over thin shapes: r 0.5 and a move of
  // 0.6 give 3 pieces of 0.2. The floor avoids a division by zero.
  float maxPiece = std::max(s.r * 0.5f, 1e-3f);
  int pieces = std::max(1, static_cast<int>(std::ceil(move.Magnitude() / maxPiece)));
  Vector3 piece = move / static_cast<float>(pieces);
  for (int i = 0; i < pieces; ++i) pos = Resolve(s, pos + piece, flags);
  return pos;
}

bool CharacterController::TouchesGround(const Shape& s, const Vector3& pos) const {
  return (TouchFlags(s, pos) & CollisionBelow) != 0;
}

int CharacterController::TouchFlags(const Shape& s, const Vector3& pos) const {
  std::vector<ShapeContact> contacts;
  // The skinWidth margin lets surfaces that are close but not overlapping count as touched.
  Gather(s, pos, skinWidth, contacts);
  int flags = CollisionNone;
  for (const auto& c : contacts) {
    switch (Classify(c, pos.y + s.offset.y - s.r)) {
      case Kind::Ground: flags |= CollisionBelow; break;
      case Kind::Ceiling: flags |= CollisionAbove; break;
      case Kind::Wall: flags |= CollisionSides; break;
    }
  }
  return flags;
}

Vector3 CharacterController::SubStep(const Shape& s, const Vector3& pos, const Vector3& delta, int& flags) const {
  Vector3 horizontal(delta.x, 0, delta.z);
  float hl = horizontal.Magnitude();
  bool mayStep = stepOffset > 0.0f && hl > 1e-6f && TouchesGround(s, pos);
  // Across before down (after up when rising), so that a drop does not
  // decide how far an edge pushes the capsule back.
  Vector3 vertical(0, delta.y, 0);
  int flagsA = CollisionNone;
  Vector3 a = delta.y > 0.0f ? Slide(s, Slide(s, pos, vertical, flagsA), horizontal, flagsA)
                             : Slide(s, Slide(s, pos, horizontal, flagsA), vertical, flagsA);
  Vector3 along = hl > 1e-6f ? horizontal / hl : Vector3();
  float progressA = Vector3::Dot(a - pos, along);
  if (mayStep && progressA < hl * 0.99f) {
    int flagsB = CollisionNone;
    Vector3 up = Slide(s, pos, Vector3(0, stepOffset, 0), flagsB);
    Vector3 across = Slide(s, up, horizontal, flagsB);
    // Takes back only the height really gained: if a ceiling stopped the rise at 0.1 and delta.y
    // is -0.05, the drop is -0.15.
    Vector3 b = Slide(s, across, Vector3(0, delta.y - (up.y - pos.y), 0), flagsB);
    float progressB = Vector3::Dot(b - pos, along);
    // The raised path is kept only if it ends on ground, gets farther and climbs no more than a
    // step; otherwise its flags are dropped with it.
    if (TouchesGround(s, b) && progressB > progressA + 1e-4f && b.y - pos.y <= stepOffset + 1e-3f) {
      flags |= flagsB;
      return b;
    }
  }
  flags |= flagsA;
  return a;
}

bool CharacterController::Blocks(const Collider& collider) const {
  const int layer = collider.sceneObject()->layer();
  // The range test comes first because shifting a 32-bit value by a negative count or by 32 or
  // more is undefined.
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
  if (!isActiveAndEnabled()) return CollisionNone;
  const Shape s = WorldShape();
  const Vector3 start = transform()->position();
  // The solid colliders the move can reach.
  Bounds reach = PhysicsShapes::CapsuleBounds(start + s.offset, start + s.offset + Vector3(0, 2 * s.halfLine, 0), s.r);
  reach.Expand(2.0f * (motion.Magnitude() + stepOffset + skinWidth));
  nearby_.clear();
  for (const auto& ref : Physics::Colliders()) {
    Collider* c = ref.Get();
    if (c && c != this && !c->isTrigger && Blocks(*c) && reach.Intersects(c->bounds())) nearby_.push_back(c);
  }
  float maxPiece = std::max(s.r * 0.5f, 1e-3f);
  int steps = std::max(1, static_cast<int>(std::ceil(motion.Magnitude() / maxPiece)));
  Vector3 delta = motion / static_cast<float>(steps);
  Vector3 pos = start;
  int flags = CollisionNone;
  for (int i = 0; i < steps; ++i) pos = SubStep(s, pos, delta, flags);
  flags |= TouchFlags(s, pos);
  nearby_.clear();
  transform()->SetPosition(pos);
  float dt = Time::deltaTime();
  // Velocity comes from the distance actually covered, so a blocked move reports less than was
  // asked.
  velocity_ = dt > 0.0f ? (pos - start) / dt : Vector3();
  flags_ = static_cast<CollisionFlags>(flags);
  return flags_;
}

}  // namespace engine
