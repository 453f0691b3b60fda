/*
 * Runs a hop as a layered animation beside the current state, with a timer that clears the active
 * flag at its end. DoHopping starts or restarts it, OnFinishTimer ends it quietly, and CheckStop
 * cuts it when the local player enters a state that does not allow hopping.
 */
#include "actor/MirelActorHopping.h"

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "core/MirelClock.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

MirelActorHopping::MirelActorHopping(MirelActor& actor) : actor_(actor), timerHash_(MirelUtil::GetGuidHashString()) {}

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
  // With a hop length of 1 second, a hop started at 10.0 blocks a new one until 10.8.
  if (isActive_ && now - activeStartupTime_ < 0.8f * hoppingTime_) return false;
  // A restart reuses the same hash, so the running timer is stopped before a new one is played.
  MirelTimerEvent::Stop(timerHash_, false);
  isActive_ = true;
  activeStartupTime_ = now;
  // The length is read on the first hop and then kept; the negative start value marks it as not
  // yet read.
  if (hoppingTime_ < 0.0f) hoppingTime_ = actor_.Model().GetAnimationLength("hopping_run");
  actor_.Model().SetLayerWeight(kLayer, 1.0f);
  actor_.Model().CrossFadeInFixedTime("hopping", kLayer);
  // The actor watches the timer: a destroyed actor's hop ends silently.
  MirelTimerEvent::Play(&actor_, timerHash_, 0.0f, hoppingTime_, {}, MirelTimerEvent::FinishEvent([this] { OnFinishTimer(); }));
  return true;
}

void MirelActorHopping::Stop(bool isRevertAnimation) {
  MirelTimerEvent::Stop(timerHash_, false);
  isActive_ = false;
  if (isRevertAnimation) actor_.Model().SetLayerWeight(kLayer, 0.0f);
}

void MirelActorHopping::OnFinishTimer() { Stop(false); }

void MirelActorHopping::CheckStop(MirelActor& actor, const MirelState* actorState) {
  MirelControlActor* self = MirelControlActor::Get();
  // The actor is compared with the local player first, so state changes of other actors do not
  // touch the player's hop.
  if (!self || self != &actor || !self->Hopping().IsActive()) return;
  if (!actorState || !IsHopState(actorState->key)) self->Hopping().Stop(true);
}

bool MirelActorHopping::IsActiveByActor(const MirelActor& actor) {
  MirelControlActor* self = MirelControlActor::Get();
  return self && self == &actor && self->Hopping().IsActive();
}
