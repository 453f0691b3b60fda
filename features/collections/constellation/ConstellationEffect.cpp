/*
 * Restarts an effect object by switching it off and on, then hides it after its life time through
 * a one-shot timer.
 */
#include "features/collections/constellation/ConstellationEffect.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "util/MirelTimerEvent.h"

void ConstellationEffect::Replay(engine::Behaviour* owner, engine::SceneObject* effect, float lifeSeconds) {
  if (!effect) return;
  if (effect->activeSelf()) effect->SetActive(false);
  effect->SetActive(true);
  // The timer callback checks this Ref, as the effect may be gone when it fires.
  const engine::Ref<engine::SceneObject> shown(effect);
  MirelTimerEvent::PlayOneShot(owner, 0.0f, lifeSeconds, nullptr, MirelTimerEvent::FinishEvent([shown] {
    if (engine::SceneObject* e = shown.Get()) e->SetActive(false);
  }));
}
