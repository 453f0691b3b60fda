#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

// The input raycasters of the UI canvases the framework makes: the root's
// (reversed graphics hit, nothing blocking, every object layer) and the
// layers' (the root's settings).
class UIRaycasters {
 public:
  UIRaycasters() = delete;
  static engine::Behaviour* AddRoot(engine::SceneObject* object);
  // A raycaster with the settings of `model` (the defaults without one).
  static engine::Behaviour* AddTo(engine::SceneObject* object, engine::Behaviour* model);
  // The raycaster on the object, or none.
  static engine::Behaviour* FindOn(engine::SceneObject* object);
  // Every raycaster at or below `root`, inactive ones included.
  static void SetEnabledUnder(engine::SceneObject* root, bool on);
};
