/*
 * Picks the first animator among an object's own components, in component order; children are not
 * searched.
 */
#include "ui/framework/IUIAnimator.h"

#include "engine/core/SceneObject.h"

IUIAnimator* IUIAnimator::FindOn(engine::SceneObject* object) {
  if (!object) return nullptr;
  for (int i = 0; i < object->componentCount(); ++i)
    if (auto* animator = dynamic_cast<IUIAnimator*>(object->GetComponentAt(i))) return animator;
  return nullptr;
}
