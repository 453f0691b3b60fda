#pragma once

#include <optional>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace PrivateLand {

class ObjectView;

// Touch rays against placed objects: an object is hit inside its pick box
// (the part of its using box its model, or its server actor, fills), and a
// tap inside an edited object picks the nearest of its direct children.
class ObjectViewPicking {
 public:
  struct Hit {
    float distance = 0.0f;
    engine::Vector3 point;
  };

  // Where the ray meets the object's pick box, at any distance; none for a
  // miss or an object without a using space.
  static std::optional<Hit> Raycast(const ObjectView& view, const engine::Ray& ray);
  static bool CollisionByRay(const ObjectView& view, const engine::Ray& ray) { return Raycast(view, ray).has_value(); }
  // Among the views whose shown parent is `root` (not `root` itself) and
  // that have a using space, the nearest hit on a pick box; at about equal
  // distance the one whose hit lies nearer its own using space's origin.
  // None when the ray hits none.
  static ObjectView* GetObjectViewByRay(const ObjectView& root, const engine::Ray& ray);
};

}  // namespace PrivateLand
