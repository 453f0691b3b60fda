/*
 * Switches the loader from one capsule's entries to the next when the player changes capsule.
 * Follow is called repeatedly and acts only on a change, with current_ holding the last capsule
 * taken over.
 */
#include "world/portal/PlayerCapsuleFollower.h"

#include <optional>

#include "services/ActorsFace.h"
#include "world/capsule/MirelCapsule.h"
#include "world/capsule/MirelCapsuleManager.h"
#include "world/portal/MirelStreamDeferredLoadRegister.h"

namespace {

MirelCapsule* LoadedCapsule(const std::string& cuid) {
  if (cuid.empty()) return nullptr;
  MirelCapsuleManager* capsules = MirelCapsuleManager::Instance();
  return capsules ? capsules->FindLoadedCapsule(cuid) : nullptr;
}

MirelStreamDeferredLoadRegister* RegisterOf(MirelCapsule* capsule) {
  return capsule ? capsule->sceneObject()->GetComponent<MirelStreamDeferredLoadRegister>() : nullptr;
}

}  // namespace

void PlayerCapsuleFollower::Follow() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor() || !actors.IsControlActorValidationCapsule()) return;
  const std::optional<MirelActorInfo> player = actors.GetActor(actors.ControlActorId());
  // Without the comparison to current_, each call would register the same entries again.
  if (!player || player->inCapsule.empty() || player->inCapsule == current_) return;
  // A capsule still loading is taken on a later frame.
  MirelCapsule* next = LoadedCapsule(player->inCapsule);
  if (next == nullptr) return;
  // The old entries leave first, since the loader places everything by one capsule pose. On the
  // first change current_ is empty and there is nothing to unregister.
  if (MirelStreamDeferredLoadRegister* old = RegisterOf(LoadedCapsule(current_))) old->UnRegist();
  current_ = player->inCapsule;
  if (MirelStreamDeferredLoadRegister* now = RegisterOf(next)) now->Regist();
  next->EnableBlendObjects();
}
