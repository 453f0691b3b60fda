#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// One flying focus effect from an actor to one target: the target's centre
// socket, the effect instance, where the flight started and aimed, and the
// curve it flies along.
class TargetFocusFlightItem {
 public:
  // Back to the pool's state: no target, the effect hidden, time and every
  // point zero.
  void Clear();

  std::int64_t targetActorID = 0;
  engine::Ref<engine::Transform> targetTransform;
  engine::Ref<engine::SceneObject> effectObj;
  engine::Vector3 targetPosition;
  engine::Vector3 startPosition;
  float curDeltaTime = 0.0f;
  engine::Vector3 bezierStart;
  engine::Vector3 bezierControl;
  engine::Vector3 bezierEnd;
};
