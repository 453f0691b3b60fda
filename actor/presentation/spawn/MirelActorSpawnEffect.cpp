/*
 * Runs one actor's spawn as a chain of routines: Start polls until the model is in, then Play
 * starts PlayRoutine, which waits out the start delay, begins the clip part-way, waits for the
 * time left and releases the actor. The actor can vanish during a wait, so it is held by a Ref and
 * looked up again afterwards. Each way out of PlayRoutine goes through End, which destroys the
 * object holding this component.
 */
#include "actor/presentation/spawn/MirelActorSpawnEffect.h"

#include <algorithm>
#include <cmath>

#include "actor/ActorCodes.h"
#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/state/MirelModel.h"
#include "data/rows/GameAnimatorClipData.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

MirelActor* MirelActorSpawnEffect::Actor() const {
  engine::Transform* t = target.Get();
  return t ? t->sceneObject()->GetComponent<MirelActor>() : nullptr;
}

MirelModel* MirelActorSpawnEffect::ModelOf(MirelActor& actor) {
  return dynamic_cast<MirelModel*>(actor.Model().Animated());
}

bool MirelActorSpawnEffect::IsModelReady(MirelActor& actor) {
  return ModelOf(actor) && actor.Model().IsLoadedBaseModel();
}

void MirelActorSpawnEffect::Start() {
  MirelActor* actor = Actor();
  if (!actor) return;
  engine::Ref<MirelActor> ref(actor);
  StartRoutine([this, ref]() -> engine::Routine {
    bool ready = false;
    while (!ready) {
      MirelActor* a = ref.Get();
      if (!a) co_return;
      ready = IsModelReady(*a);
      // The wait follows the check, so even a model that is already in costs one 0.1 s poll and a
      // frame before Play.
      co_await engine::Seconds(MODEL_POLL_SECONDS);
    }
    co_await engine::NextFrame();
    Play();
  });
}

void MirelActorSpawnEffect::Play() { StartRoutine(PlayRoutine()); }

float MirelActorSpawnEffect::GetAnimationLength(const std::string& animationName) const {
  MirelActor* actor = Actor();
  MirelModel* model = actor ? ModelOf(*actor) : nullptr;
  if (!model || !model->GetAnimationClipInfo(animationName)) return 0.0f;
  return model->GetAnimationLength(animationName, 1.0f);
}

float MirelActorSpawnEffect::GetTotalTime(const std::string& animName) const {
  return startDelay + GetAnimationLength(animName);
}

float MirelActorSpawnEffect::StartRate(float total, float delay, float played) {
  float rate = 0.0f;
  // With total 3.5, delay 0.5 and played 1.5 this is 1 - 2 / 3, a third. A played time within the
  // delay is raised to the delay and gives 0; a total equal to the delay skips the division.
  if (total - delay > 0.0f) rate = 1.0f - (total - std::max(delay, played)) / (total - delay);
  if (std::isnan(rate)) return 0.0f;
  return std::clamp(rate, 0.0f, 1.0f);
}

void MirelActorSpawnEffect::End() { engine::Object::Destroy(sceneObject()); }

engine::Routine MirelActorSpawnEffect::PlayRoutine() {
  loadWaitTick = 0.0f;
  engine::Ref<MirelActor> ref(Actor());
  if (spawnAnimName.empty()) {
    if (MirelActor* actor = ref.Get()) {
      actor->PlayDefaultSpawn();
      actor->linkSpawn = nullptr;
    }
    End();
    co_return;
  }
  if (!ref.Get()) {
    End();
    co_return;
  }
  ref.Get()->SetSpawning(true);
  while (true) {
    MirelActor* actor = ref.Get();
    if (!actor) {
      End();
      co_return;
    }
    MirelModel* model = ModelOf(*actor);
    // Stricter than the check in Start: an animator is needed too, so a loaded model without one
    // waits here until the time limit.
    if (model && actor->Model().IsLoadedBaseModel() && model->Animator()) break;
    loadWaitTick += engine::Time::deltaTime();
    if (loadWaitTick > MODEL_WAIT_SECONDS) {
      // Without its model the actor is shown as it is and spawns no more.
      actor->SetRender(true, ModelRenderType::SKILL);
      actor->SetSpawning(false);
      actor->linkSpawn = nullptr;
      End();
      co_return;
    }
    co_await engine::NextFrame();
  }

  // Read only now, because the clip's length comes from the model.
  const float total = GetTotalTime(spawnAnimName);
  // The time already gone when the actor was added: a total of 3.5 s with 2 s left gives 1.5 s.
  // More time left than the total counts as nothing gone.
  const float played = std::max(0.0f, total - remainTime);
  if (startDelay - played > 0.0f) co_await engine::Seconds(startDelay - played);
  const float rate = StartRate(total, startDelay, played);

  MirelActor* actor = ref.Get();
  if (!target.Get() || !actor || actor->Context().IsContainPool) {
    End();
    co_return;
  }
  MirelModel* model = ModelOf(*actor);
  const auto clip = model ? model->GetAnimationClipInfo(spawnAnimName) : nullptr;
  // A clip with this event shows the actor itself; without the event, the clip or the model, it
  // has to be shown here.
  if (!clip || !clip->GetContainEvent("OnVisible")) actor->SetRender(true, ModelRenderType::SKILL);
  engine::Ref<engine::Animator> animator(model ? model->Animator() : nullptr);
  bool restoreCulling = false;
  if (engine::Animator* a = animator.Get(); a && a->cullingMode() == engine::Animator::CullingMode::CullCompletely) {
    a->SetCullingMode(engine::Animator::CullingMode::AlwaysAnimate);
    // Remembered so that the end restores only an animator that was switched here.
    restoreCulling = true;
  }
  if (model) {
    model->SetAnimation(spawnAnimName.empty() ? DEFAULT_SPAWN_ANIMATION : spawnAnimName, AnimationState::SPAWN, 1.0f,
                        rate, true, false, true);
    model->UpdateModel(engine::Time::deltaTime());
  }
  actor->linkSpawn = nullptr;

  // For 1 s left and a 0.3 s delay this waits 0.7 s.
  co_await engine::Seconds(std::max(0.0f, remainTime - startDelay));

  actor = ref.Get();
  if (actor && !actor->Context().IsContainPool) {
    const bool idleAlready = actor->ActorStateMachine().IsState(MirelActorStateType::Idle) &&
                             !actor->IsDeadOrGrrogy() && !actor->IsSpawning();
    if (idleAlready || actor->IsEmptyState()) actor->DoIdle(IdleStatePlayType::None, false);
    if (engine::Animator* a = animator.Get(); restoreCulling && a) {
      a->SetCullingMode(engine::Animator::CullingMode::CullCompletely);
    }
    if (MirelActorHeadInfo* plate = MirelActorHeadInfo::Find(*actor)) plate->SetIsExternalShowControl(true);
    actor->SetSpawning(false);
  }
  End();
}

void MirelActorSpawnEffect::OnDestroy() {
  // The routines use this component, so they must stop before it goes.
  StopAllRoutines();
  target = nullptr;
}

void MirelActorSpawnEffect::UnloadAll() {
  // The argument takes in inactive objects, so effects that have not started are found too.
  for (MirelActorSpawnEffect* effect : engine::SceneManager::FindObjectsOfType<MirelActorSpawnEffect>(true)) {
    engine::Object::Destroy(effect->sceneObject());
  }
}
