#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class LineRenderer;
class SceneObject;
class Transform;
}  // namespace engine

// One focus line from an actor to one target: the two centre sockets, the
// line's effect instance and the curve it is drawn along.
class TargetFocusEffectItem {
 public:
  // Back to the pool's state: no target, the effect hidden, the curve zero.
  void Clear();

  std::int64_t targetActorID = 0;
  engine::Ref<engine::Transform> startTransform;
  engine::Ref<engine::Transform> targetTransform;
  engine::Ref<engine::SceneObject> effectObj;
  engine::Ref<engine::LineRenderer> lineRenderer;
  float curDeltaTime = 0.0f;
  engine::Vector3 bezierStart;
  engine::Vector3 bezierControl;
  engine::Vector3 bezierEnd;
};
