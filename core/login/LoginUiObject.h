#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

// A UI object of the login scene's built templates: a rect-transform object
// under `parent`, active or not.
inline engine::SceneObject* LoginUiObject(const std::string& name, engine::Transform* parent, bool active = true) {
  engine::SceneObject* o = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  o->SetActive(active);
  return o;
}
