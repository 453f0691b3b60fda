#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// Shows or hides a part of a boss HUD view, touching only a part whose
// state differs; a missing part is skipped.
class BossHudParts {
 public:
  static void Toggle(engine::SceneObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
  }
  static void Toggle(const engine::Ref<engine::SceneObject>& part, bool active) { Toggle(part.Get(), active); }
  template <class T>
  static void Toggle(const engine::Ref<T>& part, bool active) {
    if (T* p = part.Get()) Toggle(p->sceneObject(), active);
  }
};
