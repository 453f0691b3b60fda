/*
 * Resets a focus line for reuse: sockets, target, time and curve are emptied, while the hidden
 * instance and its lineRenderer stay attached.
 */
#include "combat/range/TargetFocusEffectItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

void TargetFocusEffectItem::Clear() {
  targetTransform = engine::Ref<engine::Transform>();
  startTransform = engine::Ref<engine::Transform>();
  targetActorID = 0;
  if (engine::SceneObject* obj = effectObj.Get()) obj->SetActive(false);
  curDeltaTime = 0.0f;
  bezierStart = bezierControl = bezierEnd = engine::Vector3();
}
