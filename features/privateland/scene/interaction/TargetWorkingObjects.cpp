/*
 * Copies each reported actor's guid and instance id onto the placed object it serves, looked up by
 * capsule id and then object id. It holds no state of its own.
 */
#include "features/privateland/scene/interaction/TargetWorkingObjects.h"

#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/StructureCapsule.h"
#include "features/privateland/data/TargetPrivateLandCapsules.h"

namespace Data::PC {

namespace {

void Apply(const DataPrivateLandActor& actor) {
  Data::PrivateLand::TargetPrivateLandCapsules* capsules = Data::PrivateLand::Main::Capsules();
  const auto capsule = capsules ? capsules->GetCapsuleById(actor.CapsuleId) : nullptr;
  const auto object = capsule ? capsule->GetObjectByObjectId(actor.ObjectId) : nullptr;
  // If the capsules, the capsule or the object is not there yet, the actor is skipped and not
  // remembered for later.
  if (object) object->Set(Data::PrivateLand::PrivateLandActorRef{actor.ActorGuid, actor.ActorId}, nullptr);
}

}  // namespace

void TargetWorkingObjects::OnUpdate(SourcePrivateLandActor& source) {
  for (const DataPrivateLandActor& actor : source.List()) Apply(actor);
}

}  // namespace Data::PC
