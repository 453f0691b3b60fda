/*
 * Adds, finds and switches graphic raycasters, handing them out as plain Behaviour pointers; AddTo
 * takes such a pointer back as the model to copy settings from.
 */
#include "ui/framework/UIRaycasters.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/GraphicRaycaster.h"

engine::Behaviour* UIRaycasters::AddRoot(engine::SceneObject* object) {
  if (!object) return nullptr;
  auto* raycaster = object->AddComponent<engine::GraphicRaycaster>();
  if (!raycaster) return nullptr;
  raycaster->SetIgnoreReversedGraphics(false);
  raycaster->SetBlockingObjects(engine::GraphicRaycaster::BlockingObjects::None);
  // With all bits set, the mask covers every layer.
  raycaster->SetBlockingMask(~0u);
  return raycaster;
}

engine::Behaviour* UIRaycasters::AddTo(engine::SceneObject* object, engine::Behaviour* model) {
  if (!object) return nullptr;
  auto* raycaster = object->AddComponent<engine::GraphicRaycaster>();
  if (!raycaster) return nullptr;
  // The cast gives null for a missing model and for one of another type; the new raycaster then
  // keeps its own defaults.
  if (auto* from = dynamic_cast<engine::GraphicRaycaster*>(model)) {
    raycaster->SetIgnoreReversedGraphics(from->ignoreReversedGraphics());
    raycaster->SetBlockingObjects(from->blockingObjects());
    raycaster->SetBlockingMask(from->blockingMask());
  }
  return raycaster;
}

engine::Behaviour* UIRaycasters::FindOn(engine::SceneObject* object) {
  return object ? object->GetComponent<engine::GraphicRaycaster>() : nullptr;
}

void UIRaycasters::SetEnabledUnder(engine::SceneObject* root, bool on) {
  if (!root) return;
  // Sets one value on all of them, so individual enabled states from before are not kept.
  for (engine::GraphicRaycaster* raycaster : root->GetComponentsInChildren<engine::GraphicRaycaster>(true))
    raycaster->SetEnabled(on);
}
