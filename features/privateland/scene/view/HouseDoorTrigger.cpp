/*
 * Narrows trigger events to the colliders that carry the control actor and reports them to the
 * door callback as open or close; without a callback nothing happens.
 */
#include "features/privateland/scene/view/HouseDoorTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/TargetInformation.h"
#include "services/ActorsFace.h"

namespace PrivateLand {

bool HouseDoorTrigger::IsControlActor(const engine::Collider* other) {
  return other != nullptr && other->sceneObject() != nullptr &&
         ActorsFace::Get().IsControlActorCarrier(other->sceneObject());
}

void HouseDoorTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!onDoor || !IsControlActor(other)) return;
  const Data::PrivateLand::TargetInformation* information = Data::PrivateLand::Main::Information();
  // Missing information counts as not editing, so the door still opens. The exit handler has no
  // such check: a door opened before editing began can still close.
  if (information != nullptr && information->IsEditing) return;
  onDoor(true);
}

void HouseDoorTrigger::OnTriggerExit(engine::Collider* other) {
  if (onDoor && IsControlActor(other)) onDoor(false);
}

}  // namespace PrivateLand
