/*
 * Finds two direct references by child name in Awake and clears them in OnDestroy; a name that is
 * not found leaves its reference null.
 */
#include "settings/debug/DebugSightCircle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

engine::SceneObject* Named(engine::Transform* root, const char* name) {
  engine::Transform* found = root ? root->Find(name) : nullptr;
  return found ? found->sceneObject() : nullptr;
}

}  // namespace

void DebugSightCircle::Awake() {
  sight = Named(transform(), "sight");
  battleSight = Named(transform(), "battleSight");
}

void DebugSightCircle::OnDestroy() {
  sight = nullptr;
  battleSight = nullptr;
}
