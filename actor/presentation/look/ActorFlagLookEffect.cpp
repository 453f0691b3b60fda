/*
 * Loads a flag object for an actor, hangs it on the model's head socket and drives its gauge and
 * backdrop through per-renderer property overrides. OnPushed resolves the actor and starts the
 * load, and OnInstantiated finishes the setup once the object arrives. Gauge calls go to the
 * renderers that PrepareGauge found; a backdrop state set before then is stored and applied there.
 * Gauge playback runs on a timer keyed by this effect's own hash.
 */
#include "actor/presentation/look/ActorFlagLookEffect.h"

#include <cstdint>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/presentation/BodySocketType.h"
#include "actor/presentation/MirelActorPresentation.h"
#include "actor/presentation/MirelModelAssets.h"
#include "assets/MirelAddressables.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

// Reads the current block before changing it, because setting a block replaces the whole of it:
// writing a fresh one would lose the "_fillamount" that SetGauge stored.
void SetColorOn(engine::MeshRenderer& renderer, const engine::Color& color) {
  engine::MaterialPropertyBlock block;
  renderer.GetPropertyBlock(block);
  block.SetColor("_maincolor", color);
  renderer.SetPropertyBlock(block);
}

// Hangs the flag under the model's head socket, keeping its local placement.
void HangUnderHead(MirelModelAssets& model, engine::SceneObject& flag) {
  if (engine::Transform* head = model.GetSocketTransform(BodySocketType::HEAD, false)) {
    flag.transform()->SetParent(head, false);
  }
}

}  // namespace

// A key of its own for each effect keeps one flag's StopGauge from stopping another flag's timer.
ActorFlagLookEffect::ActorFlagLookEffect() : _timerHash(MirelUtil::GetGuidHashString()) {}

void ActorFlagLookEffect::OnPushed(float, int key, const std::any& intput_param0, const std::any&, const std::any&) {
  const auto* id = std::any_cast<std::int64_t>(&intput_param0);
  MirelActor* actor = nullptr;
  if (!id || !MirelActorManager::TryGetActor(*id, actor) || !actor) {
    // The entry is marked rather than erased, so the next Update removes it and runs OnEnd as for
    // other entries.
    if (LookEffectData* data = Find(key)) data->isRemove = true;
    return;
  }
  const std::int64_t actorId = *id;
  std::weak_ptr<bool> alive = Alive();
  MirelAddressables::InstantiateAsync(
      actor->sceneObject()->GetInstanceID(), FLAG_TEMPLATE, key,
      [this, alive, actorId](const std::any& returned, engine::SceneObject* instance) {
        const int* k = std::any_cast<int>(&returned);
        // The alive token is tested before this is touched, as the effect may have been destroyed
        // during the load. The object then has no owner and is released here.
        if (alive.expired() || !k) {
          if (instance) MirelAddressables::ReleaseInstance(instance);
          return;
        }
        OnInstantiated(*k, actorId, instance);
      });
}

void ActorFlagLookEffect::OnInstantiated(int key, std::int64_t actorId, engine::SceneObject* instance) {
  LookEffectData* data = TakeLoaded(key, instance);
  if (!data) return;
  // Looked up again by id, since a pointer kept from OnPushed could be stale by now.
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  MirelModelAssets* model = actor ? MirelActorPresentation::FindModel(*actor) : nullptr;
  if (!model) {
    // The actor left while the flag loaded: nothing to hang it on.
    MirelAddressables::ReleaseInstance(instance);
    data->isRemove = true;
    return;
  }
  // Without the model's sockets the flag waits for the loaded event. The callback checks model and
  // flag again, as either can be gone by then.
  if (!model->ModelAssetBundle().modelSocket()) {
    engine::Ref<MirelModelAssets> modelRef(model);
    engine::Ref<engine::SceneObject> flagRef(instance);
    model->ModelAssetBundle().AddLoadedEvent([modelRef, flagRef] {
      MirelModelAssets* m = modelRef.Get();
      engine::SceneObject* f = flagRef.Get();
      if (m && f) HangUnderHead(*m, *f);
    });
  } else {
    HangUnderHead(*model, *instance);
  }
  PrepareGauge(*instance);
  // Safe to set before a delayed hang: HangUnderHead keeps the local placement, so this rotation
  // survives the change of parent.
  instance->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  data->data0 = instance;
  data->isStart = true;
}

void ActorFlagLookEffect::PrepareGauge(engine::SceneObject& flag) {
  engine::SceneObject* fill = MirelUtil::FindChildSceneObjectByContainName(flag.transform(), "fill");
  engine::SceneObject* back = MirelUtil::FindChildSceneObjectByContainName(flag.transform(), "ocupancyBack");
  _progressRenderer = fill ? fill->GetComponent<engine::MeshRenderer>() : nullptr;
  _ocupancyRenderer = back ? back->GetComponent<engine::MeshRenderer>() : nullptr;
  // Empty blocks drop earlier overrides. This has to come before the stored backdrop colour is
  // applied, or that colour would be wiped.
  if (engine::MeshRenderer* r = _progressRenderer.Get()) r->SetPropertyBlock(engine::MaterialPropertyBlock());
  if (engine::MeshRenderer* r = _ocupancyRenderer.Get()) r->SetPropertyBlock(engine::MaterialPropertyBlock());
  if (_ocupancyColorState != -1) SetOcupancyColor(_ocupancyColorState);
}

void ActorFlagLookEffect::SetGauge(float fillAmount) {
  engine::MeshRenderer* r = _progressRenderer.Get();
  if (!r) return;
  engine::MaterialPropertyBlock block;
  r->GetPropertyBlock(block);
  block.SetFloat("_fillamount", fillAmount);
  r->SetPropertyBlock(block);
}

void ActorFlagLookEffect::PlayGauge(float cur, float target) {
  std::weak_ptr<bool> alive = Alive();
  MirelTimerEvent::Play(
      _timerHash, cur, target,
      MirelTimerEvent::UpdateEvent([this, alive](float t, float total) {
        // With t at 30 and total at 120 the fill is 0.25. A total of zero counts as full, which
        // avoids the division.
        if (!alive.expired()) SetGauge(total > 0.0f ? t / total : 1.0f);
      }),
      MirelTimerEvent::FinishEvent([this, alive] {
        if (!alive.expired()) SetGauge(1.0f);
      }));
}

void ActorFlagLookEffect::StopGauge() { MirelTimerEvent::Stop(_timerHash, false); }

// Unlike the backdrop state, a colour set before the renderer is found is not kept.
void ActorFlagLookEffect::SetGaugeColor(int state) {
  const engine::Color color = state == 2   ? engine::Color(1.0f, 0.0f, 0.0f, 1.0f)
                              : state == 1 ? engine::Color(0.0f, 0.0f, 1.0f, 1.0f)
                                           : _defaultColor;
  if (engine::MeshRenderer* r = _progressRenderer.Get()) SetColorOn(*r, color);
}

void ActorFlagLookEffect::SetOcupancyColor(int state) {
  engine::MeshRenderer* r = _ocupancyRenderer.Get();
  if (!r) {
    _ocupancyColorState = state;
    return;
  }
  // -1 means that nothing is waiting, so a later PrepareGauge does not apply an old state again.
  _ocupancyColorState = -1;
  if (state != 1 && state != 2) {
    r->sceneObject()->SetActive(false);
    return;
  }
  // An earlier state may have hidden the backdrop, so it is shown again before being coloured.
  r->sceneObject()->SetActive(true);
  SetColorOn(*r, state == 1 ? engine::Color(0.0f, 0.0f, 1.0f, 1.0f) : engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

void ActorFlagLookEffect::OnEnd(LookEffectData& data) {
  // The timer belongs to the effect and not to an entry, so the end of any entry stops the gauge.
  StopGauge();
  if (engine::SceneObject* flag = data.data0.Get()) MirelAddressables::ReleaseInstance(flag);
}
