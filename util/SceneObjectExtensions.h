#pragma once

#include "engine/core/SceneObject.h"

class SceneObjectExtensions {
 public:
  // Switches the object's own active flag to its opposite.
  static void ToggleActive(engine::SceneObject* obj) {
    if (obj) obj->SetActive(!obj->activeSelf());
  }
};
