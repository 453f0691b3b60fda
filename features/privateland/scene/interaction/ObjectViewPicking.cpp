/*
 * Tests rays against objects' using spaces. GetObjectViewByRay gathers all views below a root,
 * keeps its direct children and lets Raycast measure each one, with a tie rule for boxes that are
 * hit at nearly the same distance.
 */
#include "features/privateland/scene/interaction/ObjectViewPicking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/ObjectViewUsingSpace.h"

namespace PrivateLand {

namespace {

// The tolerance grows with the distance: at 10 it is 0.00001. The tiny second bound keeps it above
// zero, so two distances of 0 still count as equal.
bool PickDistanceAboutEqual(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(a - b) < std::max(0.000001f * scale, 8.0f * std::numeric_limits<float>::denorm_min());
}

// Needs a view with a using space; a view that Raycast reported as hit has one.
float FromUsingSpaceOrigin(const ObjectView& view, const engine::Vector3& point) {
  return (point - view.UsingSpace()->transform()->position()).SqrMagnitude();
}

}  // namespace

std::optional<ObjectViewPicking::Hit> ObjectViewPicking::Raycast(const ObjectView& view, const engine::Ray& ray) {
  ObjectViewUsingSpace* space = view.UsingSpace();
  const std::optional<float> distance = space != nullptr ? space->Raycast(ray) : std::nullopt;
  if (!distance) return std::nullopt;
  return Hit{*distance, ray.GetPoint(*distance)};
}

ObjectView* ObjectViewPicking::GetObjectViewByRay(const ObjectView& root, const engine::Ray& ray) {
  std::vector<ObjectView*> views;
  root.RefreshAllChildren(views);
  ObjectView* chosen = nullptr;
  Hit chosenHit;
  for (ObjectView* view : views) {
    if (view == &root || view == nullptr || !view->ObjectData()) continue;
    // The gathered list holds deeper levels too, so a child's own children are dropped here.
    if (view->ObjectData()->ViewParentObjectId != root.ObjectId()) continue;
    const std::optional<Hit> hit = Raycast(*view, ray);
    if (!hit) continue;
    const bool nearer = chosen == nullptr || hit->distance < chosenHit.distance;
    // Lets a view that is not nearer still win. With the chosen hit at 10 and this one at
    // 10.000005, the gap is under the tolerance, and the smaller distance to the own origin
    // decides.
    const bool tieNearerOrigin = chosen != nullptr && PickDistanceAboutEqual(hit->distance, chosenHit.distance) &&
                                 FromUsingSpaceOrigin(*view, hit->point) < FromUsingSpaceOrigin(*chosen, chosenHit.point);
    if (nearer || tieNearerOrigin) {
      chosen = view;
      chosenHit = *hit;
    }
  }
  return chosen;
}

}  // namespace PrivateLand
