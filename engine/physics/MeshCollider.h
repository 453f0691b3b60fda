#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriangleGrid.h"

namespace engine {

class Transform;

// A triangle mesh, the shape of walkable ground. The triangles are given in
// the object's local space and follow its transform. Casts hit the front
// faces only (see PhysicsShapes: clockwise seen from the front); contacts
// with capsules and spheres count both sides. A mesh has no inside: overlap
// tests meet its surface, and it overlaps spheres, capsules and controllers,
// not boxes or other meshes. Small queries (a ground ray, a controller's
// contacts) look only at the triangles of a grid's nearby cells.
class MeshCollider : public Collider {
 public:
  // `indices` holds three vertex indices per triangle. Triangles with an
  // index out of range, or with no area, are dropped.
  void SetTriangles(std::vector<Vector3> vertices, const std::vector<int>& indices);
  const std::vector<Vector3>& vertices() const { return vertices_; }
  int triangleCount() const { return static_cast<int>(triangles_.size()); }
  // The kept triangles: three indices into vertices() each.
  const std::vector<std::array<int, 3>>& triangles() const { return triangles_; }

  bool Cast(const Vector3& origin, const Vector3& dir, float maxDistance, float inflate, float& distance,
            Vector3& normal) const override;
  Vector3 ClosestPoint(const Vector3& p) const override;
  Bounds bounds() const override;
  void CapsuleContacts(const Vector3& a, const Vector3& b, float r, float margin,
                       std::vector<ShapeContact>& out) const override;
  bool IsConvex() const override { return false; }
  ShapeKey shapeKey() const override { return ShapeKey::Of(trianglesVersion_); }
  bool HasShape(const ShapeKey& key) const override { return key.Holds(trianglesVersion_); }

 private:
  struct WorldTriangle {
    Vector3 a, b, c, normal;
    Bounds box;
  };
  // World-space triangles, rebuilt when the transform changed.
  const std::vector<WorldTriangle>& World() const;
  // Calls fn for the triangles whose bounds meet the box (the grid's cells
  // when the box is small, every triangle otherwise).
  template <class F>
  void ForEachNear(const Bounds& box, F&& fn) const {
    const auto& tris = World();
    if (!box.Intersects(worldBounds_)) return;
    auto visit = [&](const WorldTriangle& w) {
      if (box.Intersects(w.box)) fn(w);
    };
    if (!grid_.ForEachNear(box, [&](int t) { visit(tris[static_cast<std::size_t>(t)]); }))
      for (const auto& w : tris) visit(w);
  }

  std::vector<Vector3> vertices_;
  std::vector<std::array<int, 3>> triangles_;
  // Counts SetTriangles calls.
  std::uint64_t trianglesVersion_ = 0;
  mutable std::vector<WorldTriangle> world_;
  mutable Bounds worldBounds_;
  mutable TriangleGrid grid_;
  // The matrix the triangles were built with, and the transform's world
  // version it was last seen at (a new version with the same matrix keeps
  // the triangles).
  mutable Matrix4x4 worldMatrix_;
  mutable const Transform* worldTransform_ = nullptr;
  mutable std::uint64_t worldVersion_ = 0;
  mutable bool worldValid_ = false;
};

}  // namespace engine
