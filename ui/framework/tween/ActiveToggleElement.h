#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// An object that a timed switch turns on or off; with endRevert_ the switch
// is undone when the span ends.
struct ActiveToggleElement {
  engine::Ref<engine::SceneObject> sceneObject_;
  bool endRevert_ = true;
};
