#include "features/privateland/scene/interaction/ObjectViewPicking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/scene/view/ObjectView.h"

namespace PrivateLand {

namespace {

bool HasUsingBox(const ObjectView& view) { return view.Size().SqrMagnitude() > 0.0f; }

bool AboutEqual(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(a - b) < std::max(0.000001f * scale, 8.0f * std::numeric_limits<float>::denorm_min());
}

float FromOrigin(const ObjectView& view, const engine::Vector3& point) {
  return (point - view.sceneObject()->transform()->position()).SqrMagnitude();
}

}  // namespace

std::optional<ObjectViewPicking::Hit> ObjectViewPicking::Raycast(const ObjectView& view, const engine::Ray& ray) {
  if (!HasUsingBox(view)) return std::nullopt;
  const engine::Transform* transform = view.sceneObject()->transform();
  const engine::Vector3 localDirection = transform->InverseTransformDirection(ray.direction);
  if (localDirection.SqrMagnitude() <= 0.0f) return std::nullopt;
  const engine::Ray local(transform->InverseTransformPoint(ray.origin), localDirection);
  float distance = 0.0f;
  if (!engine::Bounds(view.UsingCenter(), view.Size()).IntersectRay(local, distance)) return std::nullopt;
  distance = std::max(distance, 0.0f);
  const engine::Vector3 point = transform->TransformPoint(local.GetPoint(distance));
  return Hit{(point - ray.origin).Magnitude(), point};
}

ObjectView* ObjectViewPicking::GetObjectViewByRay(const ObjectView& root, const engine::Ray& ray) {
  std::vector<ObjectView*> views;
  root.RefreshAllChildren(views);
  ObjectView* chosen = nullptr;
  Hit chosenHit;
  for (ObjectView* view : views) {
    if (view == &root || view == nullptr || !view->ObjectData()) continue;
    if (view->ObjectData()->ViewParentObjectId != root.ObjectId()) continue;
    const std::optional<Hit> hit = Raycast(*view, ray);
    if (!hit) continue;
    const bool nearer = chosen == nullptr || hit->distance < chosenHit.distance;
    const bool tieNearerOrigin = chosen != nullptr && AboutEqual(hit->distance, chosenHit.distance) &&
                                 FromOrigin(*view, hit->point) < FromOrigin(*chosen, chosenHit.point);
    if (nearer || tieNearerOrigin) {
      chosen = view;
      chosenHit = *hit;
    }
  }
  return chosen;
}

}  // namespace PrivateLand
