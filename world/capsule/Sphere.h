#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// A bounding sphere of a capsule, its centre in the capsule's local frame.
struct Sphere {
  engine::Vector3 center;
  float radius = 0;

  // Straight distance from the (untransformed) centre to `pos` is at most
  // the radius.
  bool InCheck(const engine::Vector3& pos) const { return engine::Vector3::Distance(center, pos) <= radius; }
  bool InCheck(const engine::Vector3& pos, const engine::Transform&) const { return InCheck(pos); }
  // The same with the centre taken from the capsule's frame to the world
  // (the radius is not scaled).
  bool InCheckTransform(const engine::Vector3& pos, const engine::Transform& worldTransform) const {
    return engine::Vector3::Distance(worldTransform.TransformPoint(center), pos) <= radius;
  }
};
