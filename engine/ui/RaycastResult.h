#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class GraphicRaycaster;

// One UI element under a screen point.
struct RaycastResult {
  Ref<SceneObject> sceneObject;
  Ref<GraphicRaycaster> module;
  // Along the event camera's ray (0 on overlay canvases).
  float distance = 0.0f;
  // Drawing order of the graphic within its canvas (pre-order index).
  int depth = 0;
  // The sorting order of the graphic's canvas.
  int sortingOrder = 0;
  // Screen-space overlay canvas (drawn over camera and world canvases).
  bool overlay = true;
  // Position in the sorted list of hits.
  int index = 0;
  Vector2 screenPosition;
  Vector3 worldPosition;
  Vector3 worldNormal{0.0f, 0.0f, -1.0f};

  bool isValid() const { return sceneObject.Get() != nullptr; }
  void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
