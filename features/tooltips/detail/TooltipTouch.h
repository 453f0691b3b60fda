#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

// The outside-touch test of the item tooltips (the press itself is
// ElementOutsideClick::PressBegan's): a touch counts only in the frame the
// primary pointer goes down; it lies outside an object when it is
// not in the object's rectangle (left and bottom edges inside, right and
// top edges outside).
class TooltipTouch {
 public:
  using Objects = std::vector<engine::Ref<engine::SceneObject>>;

  // The primary pointer (the mouse button or the first finger) was released
  // this frame, at `point` (screen pixels).
  static bool ReleasedThisFrame(engine::Vector2& point);
  // A missing object counts as `missing`; an inactive one as `inactive`.
  static bool IsOutside(const engine::SceneObject* object, engine::Vector2 point, bool missing, bool inactive);
  // Every listed object counts as outside (missing and inactive ones do);
  // none listed is satisfied.
  static bool AllOutside(const Objects* list, engine::Vector2 point);
  // The list holds the objects of the given components (absent ones
  // skipped): emptied in place, or made when there is none, and refilled.
  static void FillInsideList(std::shared_ptr<Objects>& list,
                             std::initializer_list<const engine::Component*> components);
};
