/*
 * Finds where an actor begins its move onto a seat: the seat's active descendants are gathered
 * once, then measured against the controlled actor on each request.
 */
#include "features/privateland/scene/interaction/InteractionSocket.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/ActorsFace.h"

namespace Interaction {

namespace {

// Depth first, without the parent itself. An inactive child is skipped together with everything
// below it.
void CollectActive(engine::Transform& parent, std::vector<engine::Ref<engine::Transform>>& out) {
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::Transform* child = parent.GetChild(i);
    if (child == nullptr || !child->sceneObject()->activeSelf()) continue;
    out.emplace_back(child);
    CollectActive(*child, out);
  }
}

}  // namespace

const std::vector<engine::Ref<engine::Transform>>& InteractionSocket::StartPositions() {
  // The flag, not an empty list, marks the search as done. Descendants added or activated later
  // are not picked up.
  if (!_startFound) {
    _startFound = true;
    CollectActive(*transform(), _startPosition);
  }
  return _startPosition;
}

engine::Transform* InteractionSocket::GetNearStartPoint() {
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t self = actors.ControlActorId();
  if (self == -1) return nullptr;
  const engine::Vector3 at = actors.Position(self);
  engine::Transform* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const auto& point : StartPositions()) {
    engine::Transform* t = point.Get();
    // A kept reference can be empty by now, so it is tested on each pass.
    if (t == nullptr) continue;
    const float d = (t->position() - at).SqrMagnitude();
    // Squared distances order the same way as real ones and need no root.
    if (d < best) {
      best = d;
      nearest = t;
    }
  }
  return nearest;
}

}  // namespace Interaction
