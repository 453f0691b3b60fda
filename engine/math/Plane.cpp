/*
 * Derives a plane from three points and finds where a ray meets a plane.
 */
#include "engine/math/Plane.h"

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"

namespace engine {

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(Vector3::Cross(b - a, c - a).Normalized()), distance(-Vector3::Dot(normal, a)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    // An origin at y = 7 above the plane y = 2 gives -7 + 2 = -5; a ray going straight down has
    // along = -1, so enter is 5.
    const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
}

}  // namespace engine
