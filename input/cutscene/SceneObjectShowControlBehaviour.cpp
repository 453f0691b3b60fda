/*
 * Sets the target's active flag from the clip's type; an empty target is skipped.
 */
#include "input/cutscene/SceneObjectShowControlBehaviour.h"

#include "engine/core/SceneObject.h"

void SceneObjectShowControlBehaviour::OnClipStart(const Frame& /*frame*/) {
  if (engine::SceneObject* target = _targetObject.Get()) target->SetActive(_controlType == ShowControlType::SHOW);
}
