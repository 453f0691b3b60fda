/*
 * Answers ray and nearest-point queries for a box. The short IntersectRay drops the distance of
 * the full one, and SqrDistance measures to ClosestPoint, so each pair agrees on what counts as
 * touching.
 */
#include "engine/math/Bounds.h"

#include <utility>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"

namespace engine {

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: intersect the ray's parameter range with each axis' slab.
    const Vector3 lo = min(), hi = max();
    float tNear = Mathf::NegativeInfinity;
    float tFar = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        // The ray runs parallel to this slab, so the origin alone decides. Dividing would give 0 /
        // 0 for an origin on a face.
        if (d == 0.0f) {
            if (o < lo[axis] || o > hi[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        tNear = Mathf::Max(tNear, t0);
        tFar = Mathf::Min(tFar, t1);
    }
    // tNear is the last entry and tFar the first exit. Entering one slab after leaving another is
    // a miss, and a negative tFar puts the box behind the origin.
    if (tNear > tFar || tFar < 0.0f) {
        distance = 0.0f;
        return false;
    }
    // Only a zero direction leaves tNear unbounded: the ray is a point inside.
    distance = tNear == Mathf::NegativeInfinity ? 0.0f : tNear;
    return true;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const {
    const Vector3 lo = min(), hi = max();
    return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y), Mathf::Clamp(p.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).SqrMagnitude(); }

}  // namespace engine
