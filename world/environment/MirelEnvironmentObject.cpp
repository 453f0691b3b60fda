/*
 * Gathers the materials of a scenery tree in Awake and then shows or hides the tree by writing one
 * alpha to them. Enable and Disable use their flags to start a fade once, and the fade routines
 * write one step per frame over MaxFadeTime seconds. The fade-out ends by releasing the scene
 * object, so the component must not be used after that.
 */
#include "world/environment/MirelEnvironmentObject.h"

#include "assets/MirelAddressables.h"
#include "data/tables/GameTowerStageData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "services/ActorsFace.h"

namespace {

void SetMaterialAlpha(engine::Material* material, float alpha) {
  if (!material) return;
  for (const char* name : {"_BaseColor", "_Color"}) {
    // Skipping a missing property keeps a colour from being added to a material that never had
    // one.
    if (!material->HasProperty(name)) continue;
    engine::Color c = material->GetColor(name);
    c.a = alpha;
    material->SetColor(name, c);
  }
}

}  // namespace

void MirelEnvironmentObject::Awake() {
  for (engine::Renderer* r : sceneObject()->GetComponentsInChildren<engine::Renderer>(true)) {
    if (r->sceneObject()->GetComponent<engine::ParticleSystem>()) {
      renderers.emplace_back(r);
      materials.push_back(r->material());
    } else if (dynamic_cast<engine::MeshRenderer*>(r)) {
      renderers2.emplace_back(r);
      materials2.push_back(r->material());
    }
  }
  SetAlpha(0.0f);
}

void MirelEnvironmentObject::OnDestroy() {
  // The copies belong to their renderers, which destroy them with themselves.
  renderers.clear();
  materials.clear();
  renderers2.clear();
  materials2.clear();
}

void MirelEnvironmentObject::SetAlpha(float alpha) {
  for (std::size_t i = 0; i < materials.size(); ++i) {
    // A destroyed renderer takes its material copy with it, so the raw pointer may be used only
    // while the Ref still holds.
    if (renderers[i]) SetMaterialAlpha(materials[i], alpha);
  }
  for (std::size_t i = 0; i < materials2.size(); ++i) {
    if (renderers2[i]) SetMaterialAlpha(materials2[i], alpha);
  }
}

void MirelEnvironmentObject::Enable(bool immediate) {
  if (immediate) {
    SetAlpha(1.0f);
    return;
  }
  if (updatingEnable) return;
  updatingEnable = true;
  StartRoutine([this]() { return DefferedEnable(); });
}

void MirelEnvironmentObject::Disable() {
  if (updatingDisable) return;
  updatingDisable = true;
  updatingEnable = false;
  StartRoutine([this]() { return DefferedDisable(); });
}

engine::Routine MirelEnvironmentObject::DefferedEnable() {
  float left = MaxFadeTime;
  while (left >= 0.0f) {
    // With a fade time of 2 and 0.5 seconds left, alpha is 1 - 0.5 / 2 = 0.75. The loop stops once
    // the time is negative, so the last value written is usually just under 1. A fade time of 0
    // writes 1 straight away.
    SetAlpha(MaxFadeTime > 0.0f ? 1.0f - left / MaxFadeTime : 1.0f);
    left -= engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
}

engine::Routine MirelEnvironmentObject::DefferedDisable() {
  float left = MaxFadeTime;
  while (left >= 0.0f) {
    SetAlpha(MaxFadeTime > 0.0f ? left / MaxFadeTime : 0.0f);
    left -= engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  MirelAddressables::ReleaseInstance(sceneObject());
}

void MirelEnvironmentObject::SetPositionByFloorHeight() {
  engine::Vector3 position;
  ActorsFace& actors = ActorsFace::Get();
  if (actors.HasControlActor()) {
    if (std::optional<MirelTowerFloor> floor = actors.ControlActorTowerFloor()) {
      if (GameTowerStageData::Ptr row = GameTowerStageData::Find_Single(floor->towerKey, floor->floor)) {
        position.y = row->computedHeight;
      }
    }
  }
  sceneObject()->transform()->SetPosition(position);
}
