/*
 * Ties an object's entry in the hide registry to this component's lifetime, from Start to
 * OnDestroy.
 */
#include "input/MirelSceneObjectHideComponent.h"

#include "input/MirelSceneObjectHideControlManager.h"

void MirelSceneObjectHideComponent::Start() {
  MirelSceneObjectHideControlManager::Add(sceneObject(), _hideFlag, false);
}

void MirelSceneObjectHideComponent::OnDestroy() { MirelSceneObjectHideControlManager::Remove(sceneObject()); }
