/*
 * Looks up the marker's effect child once at start; without one, portalEffect stays empty.
 */
#include "world/portal/MirelPortal.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

void MirelPortal::Start() {
  if (engine::Transform* effect = transform()->Find(kEffectName)) {
    portalEffect = engine::Ref<engine::SceneObject>(effect->sceneObject());
  }
}
