/*
 * Resets a flying focus item for reuse: target, time and points are zeroed, and the instance is
 * hidden but stays attached.
 */
#include "combat/range/TargetFocusFlightItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

void TargetFocusFlightItem::Clear() {
  targetTransform = engine::Ref<engine::Transform>();
  targetActorID = 0;
  if (engine::SceneObject* obj = effectObj.Get()) obj->SetActive(false);
  curDeltaTime = 0.0f;
  targetPosition = startPosition = engine::Vector3();
  bezierStart = bezierControl = bezierEnd = engine::Vector3();
}
