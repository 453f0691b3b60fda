/*
 * Gives each object its id and liveness block, and passes destroy requests on to Lifecycle, which
 * decides when the steps run. The static methods accept null and do nothing with it.
 */
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

int g_nextInstanceId = 0;

}  // namespace

Object::Object() : life_(new detail::Liveness(this)), id_(++g_nextInstanceId) {}

Object::~Object() {
  // Cleared before the object's own count is given up: Refs still holding the block then read
  // empty, and without any the Release deletes it.
  life_->object = nullptr;
  life_->Release();
}

void Object::Destroy(Object* obj) {
  if (obj) Lifecycle::Destroy(*obj);
}

void Object::Destroy(Object* obj, double delaySeconds) {
  if (!obj) return;
  if (delaySeconds <= 0.0) {
    Lifecycle::Destroy(*obj);
  } else {
    Lifecycle::DestroyAfter(*obj, delaySeconds);
  }
}

void Object::DestroyImmediate(Object* obj) {
  if (!obj) return;
  Lifecycle::DestroyNow(*obj);
  // Frees the memory now if nothing is running; otherwise it stays until later.
  Lifecycle::ReleaseIfIdle();
}

void Object::DontDestroyOnLoad(Object* obj) {
  if (!obj || !obj->IsAlive()) return;
  SceneObject* so = dynamic_cast<SceneObject*>(obj);
  if (!so) {
    if (auto* c = dynamic_cast<Component*>(obj)) so = c->sceneObject();
  }
  if (!so) {
    Log::Warning("engine", "DontDestroyOnLoad: only scene objects and components can be kept");
    return;
  }
  if (so->transform()->parent()) {
    Log::Warning("engine", "DontDestroyOnLoad: '{}' is not a root object; only roots can be kept", so->name());
    return;
  }
  // An object already on its way out is left where it is, without a warning.
  if (so->IsDestroying()) return;
  Scene* keep = SceneManager::DontDestroyOnLoadScene();
  if (so->scene() != keep) SceneManager::MoveToScene(*so, *keep);
}

}  // namespace engine
