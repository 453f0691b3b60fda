#include "actor/MirelActorHopping.h"

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "core/MirelClock.h"

bool MirelActorHopping::IsHopState(int key) {
  return key == MirelActorStateType::Move || key == MirelActorStateType::MoveTarget || key == MirelActorStateType::Idle;
}

bool MirelActorHopping::IsCan() const {
  const MirelState* current = actor_.ActorStateMachine().CurrentState();
  return current && IsHopState(current->key);
}

bool MirelActorHopping::DoHopping() {
  const float now = MirelClock::RealtimeSinceStartup();
  if (!IsCan()) return false;
  if (isActive_ && now - activeStartupTime_ < 0.8f * hoppingTime_) return false;
  isActive_ = true;
  activeStartupTime_ = now;
  if (hoppingTime_ < 0.0f) hoppingTime_ = actor_.Model().GetAnimationLength("hopping_run");
  actor_.Model().SetLayerWeight(kLayer, 1.0f);
  actor_.Model().CrossFadeInFixedTime("hopping", kLayer);
  return true;
}

void MirelActorHopping::Stop(bool isRevertAnimation) {
  isActive_ = false;
  if (isRevertAnimation) actor_.Model().SetLayerWeight(kLayer, 0.0f);
}

void MirelActorHopping::Update() {
  if (isActive_ && MirelClock::RealtimeSinceStartup() - activeStartupTime_ >= hoppingTime_) Stop(false);
}

void MirelActorHopping::CheckStop(MirelActor& actor, const MirelState* actorState) {
  MirelControlActor* self = MirelControlActor::Get();
  if (!self || self != &actor || !self->Hopping().IsActive()) return;
  if (!actorState || !IsHopState(actorState->key)) self->Hopping().Stop(true);
}

bool MirelActorHopping::IsActiveByActor(const MirelActor& actor) {
  MirelControlActor* self = MirelControlActor::Get();
  return self && self == &actor && self->Hopping().IsActive();
}
