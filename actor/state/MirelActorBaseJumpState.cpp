/*
 * Holds the steps that jump states share around a flight. EnterState marks the actor as jumping in
 * its transform and context and hides its nickname; LeaveState undoes this and ends a flight that
 * is still moving. In between, derived states can look up the capsules at both ends, start the
 * trail and the arrival sound, and call OnArrive at the destination. The flight control is shared
 * state that may be absent, so each use checks it first.
 */
#include "actor/state/MirelActorBaseJumpState.h"

#include "actor/MirelActor.h"
#include "actor/MirelActorTransform.h"
#include "actor/presentation/BodySocketType.h"
#include "data/rows/GameNpcType.h"
#include "engine/core/SceneObject.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorPresentationFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "world/capsule/MirelCapsule.h"
#include "world/capsule/MirelCapsuleIdentifier.h"
#include "world/capsule/MirelCapsuleManager.h"
#include "world/portal/MirelCapsuleFlyMoveControl.h"
#include "world/portal/MirelPortalIdentifier.h"

void MirelActorBaseJumpState::EnterState() {
  MirelActorState::EnterState();
  _skipJumpAfterAction = false;
  if (_actorTransform) _actorTransform->SetStatus(MirelActorTransform::STATUS_PORTAL_JUMP);
  _actor->Context().IsJumpState = true;
  // Kept for LeaveState: with 7 here and 7 on leaving, the play start is sent; with 8 on leaving,
  // another entry came in between and it is not.
  _playStartReqSeq = MirelEnterPacketContext::getDefault()->Seq();
  ActorPresentationFace::Get().SetActiveNickName(_actor->InstanceID(), false);
}

void MirelActorBaseJumpState::PlayJumpTrailEffect(std::function<bool()> stillFlying) {
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  engine::Transform* centre = presentation.GetSocketTransform(*_actor, BodySocketType::CENTER, false);
  if (!centre) return;
  ActorPresentationFace::EffectRequest request;
  request.isCheckIgnoreMaxCnt = _actor->IsControlActor();
  request.effectPath = kJumpTrailEffect;
  request.parent = centre;
  request.isLocalPos = true;
  request.isLocalRot = true;
  request.isParentScale = true;
  // The load finishes later, so the callback takes this flag by value instead of reaching for an
  // actor that may be gone by then.
  const bool local = _actor->IsControlActor();
  request.loaded = [local, stillFlying = std::move(stillFlying)](engine::SceneObject* trail) {
    if (local && trail && !stillFlying()) engine::SceneObject::Destroy(trail);
  };
  presentation.PlayAsync(std::move(request));
}

void MirelActorBaseJumpState::DestroyJumpTrailEffect(MirelActor& actor) {
  engine::Transform* centre = ActorPresentationFace::Get().GetSocketTransform(actor, BodySocketType::CENTER, true);
  if (!centre) return;
  // The name is matched as a substring, so additions around it do not hide the trail. Returning
  // right after the destroy means the child list is not walked further once it may have changed.
  for (int i = 0; i < centre->childCount(); ++i) {
    engine::SceneObject* child = centre->GetChild(i)->sceneObject();
    if (child->name().find(kJumpTrailName) == std::string::npos) continue;
    engine::SceneObject::Destroy(child);
    return;
  }
}

void MirelActorBaseJumpState::PlayArriveSound() {
  PlatformFace::Get().Play3dShot(kArriveSound, _actor->Position(), 1.0f, 20.0f);
}

MirelPortalIdentifier* MirelActorBaseJumpState::DestPortal() const {
  return _flyMove ? _flyMove->DestPortalIdent() : nullptr;
}

// Both ends are cleared first, so a lookup that fails leaves null and not the capsule of an
// earlier jump; DestCapsuleType then answers -1 and InTownFrom false.
void MirelActorBaseJumpState::FindCapsules() {
  _fromCapsuleIdentifier = nullptr;
  _destCapsuleIdentifier = nullptr;
  if (MirelCapsuleManager::IsCheckInstance() && _actor->Context().InCapsule()) {
    if (MirelCapsule* from = MirelCapsuleManager::Instance()->FindLoadedCapsule(_actor->Context().InCapsule()->cuid)) {
      _fromCapsuleIdentifier = engine::Ref<MirelCapsuleIdentifier>(from->CapsuleIdentifier());
    }
  }
  if (MirelPortalIdentifier* portal = DestPortal()) {
    _destCapsuleIdentifier =
        engine::Ref<MirelCapsuleIdentifier>(portal->sceneObject()->GetComponentInParent<MirelCapsuleIdentifier>(true));
  }
}

bool MirelActorBaseJumpState::InTownFrom() const {
  const MirelCapsuleIdentifier* from = _fromCapsuleIdentifier.Get();
  return from && from->capsuleTypeInt() == 2;
}

int MirelActorBaseJumpState::DestCapsuleType() const {
  const MirelCapsuleIdentifier* dest = _destCapsuleIdentifier.Get();
  return dest ? dest->capsuleTypeInt() : -1;
}

// An unknown end counts as no difference, so false does not prove that both types are equal.
bool MirelActorBaseJumpState::IsDifferentCapsuleType() const {
  const MirelCapsuleIdentifier* from = _fromCapsuleIdentifier.Get();
  const MirelCapsuleIdentifier* dest = _destCapsuleIdentifier.Get();
  return from && dest && from->capsuleTypeInt() != dest->capsuleTypeInt();
}

// Without a portal the capsule and the effect are skipped, but the position and the physics are
// still set. A portal found here implies a flight control, as DestPortal reads it from there, so
// the effect may use `_flyMove` unchecked.
void MirelActorBaseJumpState::OnArrive(bool portalJump) {
  MirelPortalIdentifier* portal = portalJump ? DestPortal() : nullptr;
  if (portal) {
    _actor->SetupCurrentCapsule(portal->capsuleUid);
    ActorPresentationFace::Get().PlayAsync(kPortalMovingEffect, _flyMove->DestPos(), 1.5f);
  }
  // Where the flight ended is where the actor stands once the jump is over.
  if (_actorTransform && _flyMove) {
    _actorTransform->SetPosition(_flyMove->DestPos(), MirelActorTransform::STATUS_DEFAULT, false);
  }
  _actor->SetEnablePhysics(true);
}

void MirelActorBaseJumpState::LeaveState() {
  MirelActorState::LeaveState();
  // The finish event comes before the stop and only for a flight still moving, so one that has
  // already stopped does not raise it again here.
  if (_flyMove && _flyMove->IsMoving()) {
    _flyMove->CallFinishEvent();
    _flyMove->SetMove(false);
  }
  _actor->Context().IsJumpState = false;
  ActorPresentationFace::Get().SetActiveNickName(_actor->InstanceID(), true);
  // Only the jump's own status is taken back; another status set in the meantime stays.
  if (_actorTransform && _actorTransform->Status() == MirelActorTransform::STATUS_PORTAL_JUMP) {
    const auto& npcType = _actor->NpcType();
    if (npcType && npcType->npcTypeGroup == GameNpcType::TYPE_GROUP_STONE_MONSTER) {
      _actorTransform->SetPosition(_actor->Position(), MirelActorTransform::STATUS_DEFAULT, true);
    }
    _actorTransform->SetStatus(MirelActorTransform::STATUS_DEFAULT);
  }
  // Three conditions must hold: the local player, the same entry number as at the start, and no
  // camera sync pending after the jump.
  if (_actor->IsControlActor() && MirelEnterPacketContext::getDefault()->Seq() == _playStartReqSeq &&
      !InputCameraFace::Get().IsSyncAfter()) {
    MirelNetworkFieldServer::SendChannelPlayStart();
  }
}
