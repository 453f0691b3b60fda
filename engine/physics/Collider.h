#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ShapeContact.h"

namespace engine {

// A shape that casts, overlap queries, triggers and character controllers
// meet. An enabled collider on an object active in the hierarchy is part of
// the physics world; its layer is its object's layer. Shapes follow their
// object's transform (position, rotation and the absolute lossy scale).
// Colliders do not move by themselves: the world has no dynamics.
class Collider : public Behaviour {
 public:
  // Entering hits only: a cast that starts inside (or, for sphere casts,
  // overlapping) the shape does not hit it. `inflate` is the radius of a
  // swept sphere (0 for rays). dir is unit length.
  virtual bool Cast(const Vector3& origin, const Vector3& dir, float maxDistance, float inflate, float& distance,
                    Vector3& normal) const = 0;
  // The point of the shape nearest to p (p itself when inside a solid shape).
  virtual Vector3 ClosestPoint(const Vector3& p) const = 0;
  // World-space axis-aligned bounds.
  virtual Bounds bounds() const = 0;

  // Appends the contacts of the capsule a-b of radius r whose gap is at most
  // `margin`: one for a solid shape, one per nearby triangle for a mesh.
  virtual void CapsuleContacts(const Vector3& a, const Vector3& b, float r, float margin,
                               std::vector<ShapeContact>& out) const;
  // The shape as a capsule (a sphere has a == b); false for other shapes.
  virtual bool AsCapsule(Vector3& a, Vector3& b, float& r) const;
  // Solid and convex (false for a triangle mesh).
  virtual bool IsConvex() const { return true; }

  // The collider's own settings its world shape follows besides its
  // transform (centre, size, radius, the triangles' version...), bit for
  // bit: the physics world keeps each collider's world bounds while these
  // and the transform's world placement stay as they were.
  struct ShapeKey {
    std::array<std::uint32_t, 6> words{};
    template <class... T>
    static ShapeKey Of(const T&... fields) {
      static_assert((... && (sizeof(T) % sizeof(std::uint32_t) == 0)) && (0 + ... + sizeof(T)) <= sizeof(words));
      ShapeKey key;
      auto* at = reinterpret_cast<unsigned char*>(key.words.data());
      ((std::memcpy(at, &fields, sizeof(T)), at += sizeof(T)), ...);
      return key;
    }
    // Whether the key holds these fields (those it was made Of) bit for bit.
    template <class... T>
    bool Holds(const T&... fields) const {
      const auto* at = reinterpret_cast<const unsigned char*>(words.data());
      bool same = true;
      ((same = same && std::memcmp(at, &fields, sizeof(T)) == 0, at += sizeof(T)), ...);
      return same;
    }
  };
  virtual ShapeKey shapeKey() const = 0;
  // Whether the shape still has the settings of a key it gave.
  virtual bool HasShape(const ShapeKey& key) const = 0;

  // A trigger is met by overlap queries and sends trigger events (see
  // TriggerListener); casts skip it unless asked, and controllers pass
  // through it.
  bool isTrigger = false;

 protected:
  // For a point inside the solid: the way out through the nearest face and
  // how deep the point lies (used by the convex contact search).
  virtual bool ExitDirection(const Vector3& inside, Vector3& normal, float& depth) const;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
