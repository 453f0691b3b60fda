/*
 * Builds the scene object that carries the post-processing volume and turns plain settings into
 * state on the volume's effects, the default pipeline asset and the main camera. Create adds the
 * effects and then the control, whose Awake registers the live instance and runs InitControl to
 * look the effects up, tune them and record what it finds. From then on the getters ask the target
 * itself, while _Default keeps a separate record. The effect pointers are borrowed from the
 * profile, so InitControl has to run again after an effect is added or removed.
 */
#include "settings/store/MirelMainPostEffectControl.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/PostProcessEffects.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/Volume.h"
#include "util/SingleInstance.h"

namespace {

// An effect's switch: its active flag, when the profile has the effect.
bool Active(const engine::VolumeComponent* effect) { return effect && effect->active; }
void SetActive(engine::VolumeComponent* effect, bool value) {
  if (effect) effect->active = value;
}
// The switch and its record.
void Switch(engine::VolumeComponent* effect, bool& record, bool value) {
  // The record changes even when the effect is missing: after switching an absent bloom on,
  // Default().s_bloom is true while IsActiveBloom still answers false.
  SetActive(effect, value);
  record = value;
}

}  // namespace

MirelMainPostEffectControl* MirelMainPostEffectControl::Create() {
  if (MirelMainPostEffectControl* live = instance()) return live;
  engine::SceneObject* object = engine::SceneObject::Create(kObjectName);
  engine::VolumeProfile* profile = object->AddComponent<engine::Volume>()->profile();
  profile->Add<engine::DepthOfField>();
  profile->Add<engine::Vignette>();
  profile->Add<engine::Bloom>();
  profile->Add<engine::ColorLookup>();
  profile->Add<engine::Tonemapping>();
  // The control goes on last, because adding it runs Awake, and InitControl there finds just the
  // effects the profile already holds.
  return object->AddComponent<MirelMainPostEffectControl>();
}

void MirelMainPostEffectControl::Awake() {
  SingleInstance<MirelMainPostEffectControl>::Set(this);
  InitControl();
}

// The effect pointers belong to the profile, so they are dropped together with the registration
// and the records; the effect getters then answer false.
void MirelMainPostEffectControl::OnDestroy() {
  SingleInstance<MirelMainPostEffectControl>::Release(this);
  volume = nullptr;
  _Dof = nullptr;
  _Vignette = nullptr;
  _Bloom = nullptr;
  _Lookup = nullptr;
  _Tonemapping = nullptr;
  _Default = DefaultPostEffectSetting{};
}

void MirelMainPostEffectControl::InitControl() {
  volume = engine::Ref<engine::Volume>(sceneObject()->GetComponent<engine::Volume>());
  // An effect the profile lacks comes back null, which the checks below and in Active and
  // SetActive turn into a no-op.
  if (engine::Volume* v = volume.Get(); v && v->profile()) {
    engine::VolumeProfile* profile = v->profile();
    _Dof = profile->Get<engine::DepthOfField>();
    _Vignette = profile->Get<engine::Vignette>();
    _Bloom = profile->Get<engine::Bloom>();
    _Lookup = profile->Get<engine::ColorLookup>();
    _Tonemapping = profile->Get<engine::Tonemapping>();
  }
  if (_Vignette) {
    _Vignette->intensity = 0.1f;
    _Vignette->smoothness = 0.8f;
  }
  if (_Bloom) {
    _Bloom->threshold = 0.9f;
    _Bloom->intensity = 0.9f;
    _Bloom->scatter = 0.7f;
  }
  if (_Tonemapping) {
    _Tonemapping->active = false;
    _Tonemapping->mode = engine::TonemappingMode::None;
  }
  if (_Lookup) _Lookup->contribution = 0.2f;
  if (_Dof) _Dof->mode = engine::DepthOfFieldMode::Gaussian;
  // The records are taken after the tuning, from live state: an asset at 4 samples and scale 0.8
  // gives s_aa 4 and s_rs 0.8. Without a main camera the pipeline and shadow fields keep the
  // values they had.
  _Default.s_volume = volume && volume->enabled();
  _Default.s_dof = Active(_Dof);
  _Default.s_vignette = Active(_Vignette);
  _Default.s_bloom = Active(_Bloom);
  _Default.s_lookup = Active(_Lookup);
  if (engine::RenderPipelineAsset* asset = GetPipelineAsset()) {
    _Default.s_hdr = asset->supportsHDR;
    _Default.s_aa = asset->msaaSampleCount;
    _Default.s_rs = asset->renderScale();
  }
  if (engine::Camera* camera = engine::Camera::main()) _Default.s_shadow = camera->renderShadows();
}

bool MirelMainPostEffectControl::IsActiveDof() const { return Active(_Dof); }
void MirelMainPostEffectControl::SetIsActiveDof(bool value) { Switch(_Dof, _Default.s_dof, value); }
bool MirelMainPostEffectControl::IsActiveVignette() const { return Active(_Vignette); }
void MirelMainPostEffectControl::SetIsActiveVignette(bool value) { Switch(_Vignette, _Default.s_vignette, value); }
bool MirelMainPostEffectControl::IsActiveColorGrading() const { return Active(_Lookup); }
void MirelMainPostEffectControl::SetIsActiveColorGrading(bool value) { Switch(_Lookup, _Default.s_lookup, value); }
bool MirelMainPostEffectControl::IsActiveBloom() const { return Active(_Bloom); }
void MirelMainPostEffectControl::SetIsActiveBloom(bool value) { Switch(_Bloom, _Default.s_bloom, value); }

bool MirelMainPostEffectControl::IsHDR() const {
  const engine::RenderPipelineAsset* asset = GetPipelineAsset();
  return asset && asset->supportsHDR;
}
void MirelMainPostEffectControl::SetIsHDR(bool value) {
  if (engine::RenderPipelineAsset* asset = GetPipelineAsset()) asset->supportsHDR = value;
  // Recorded even when no asset was reachable, unlike anti-aliasing and render scale, which return
  // before recording.
  _Default.s_hdr = value;
}

bool MirelMainPostEffectControl::IsAntiAliasing() const {
  const engine::RenderPipelineAsset* asset = GetPipelineAsset();
  return asset && asset->msaaSampleCount != 0;
}
void MirelMainPostEffectControl::SetIsAntiAliasing(bool value) {
  engine::RenderPipelineAsset* asset = GetPipelineAsset();
  if (!asset) return;
  // Switching on sets 2 samples whatever stood before, so an asset at 4 drops to 2; the getter
  // counts any value but 0 as on.
  asset->msaaSampleCount = value ? 2 : 0;
  _Default.s_aa = asset->msaaSampleCount;
}

float MirelMainPostEffectControl::RenderScale() const {
  const engine::RenderPipelineAsset* asset = GetPipelineAsset();
  return asset ? asset->renderScale() : 1.0f;
}
void MirelMainPostEffectControl::SetRenderScale(float value) {
  engine::RenderPipelineAsset* asset = GetPipelineAsset();
  if (!asset) return;
  // 1.5 becomes 1.0 and 0.0 becomes 0.1; the record below takes the clamped value, so it agrees
  // with the asset.
  const float scale = std::clamp(value, 0.1f, 1.0f);
  asset->SetRenderScale(scale);
  _Default.s_rs = scale;
}

bool MirelMainPostEffectControl::IsRenderShadow() const {
  const engine::Camera* camera = engine::Camera::main();
  return camera && camera->renderShadows();
}
void MirelMainPostEffectControl::SetIsRenderShadow(bool value) {
  if (engine::Camera* camera = engine::Camera::main()) camera->SetRenderShadows(value);
  _Default.s_shadow = value;
}

bool MirelMainPostEffectControl::IsRenderPostEffect() const {
  const engine::Camera* camera = engine::Camera::main();
  return camera && camera->renderPostProcessing();
}
void MirelMainPostEffectControl::SetIsRenderPostEffect(bool value) {
  if (engine::Camera* camera = engine::Camera::main()) camera->SetRenderPostProcessing(value);
}

engine::RenderPipelineAsset* MirelMainPostEffectControl::GetPipelineAsset() {
  // Without a main camera the HDR and anti-aliasing getters answer false and RenderScale answers
  // 1.0, even while a default asset is installed.
  if (!engine::Camera::main()) return nullptr;
  return engine::GraphicsSettings::defaultRenderPipeline();
}

void MirelMainPostEffectControl::SetCameraDistanceRate(float rate) {
  if (!enabled() || !_Dof || !_Dof->active) return;
  float r = std::clamp(rate, 0.0f, 1.0f);
  // Smoothstep, which eases in and out at both ends: 0.25 gives 0.1875 - 0.03125 = 0.15625, so the
  // focus distance is 3.8125. The outer clamp keeps rounding from leaving 0..1.
  r = std::clamp(3.0f * r * r - 2.0f * r * r * r, 0.0f, 1.0f);
  _Dof->focusDistance = 3.5f + 2.0f * r;
  _Dof->aperture = 7.0f + 5.0f * r;
  _Dof->focalLength = 90.0f;
}
