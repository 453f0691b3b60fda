/*
 * Moves sky, lights, fog and ambient colours from one time of day to another. Queued settings
 * become shared day records that a polling routine takes one at a time: the first is shown
 * directly, later ones load their faces, become _next and are blended frame by frame until they
 * replace _current. An immediate day bypasses that path, emptying the queue and writing its values
 * at once while textures and far object arrive by callback. Load callbacks hold their day weakly,
 * so a pending load does not keep a dropped day alive. bBlending marks a day in preparation or
 * blending and also pauses the periodic spot light check.
 */
#include "world/environment/MirelDayControl.h"

#include <algorithm>

#include "assets/MirelAddressables.h"
#include "core/MirelHelper.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "services/ActorsFace.h"
#include "services/WorldFace.h"
#include "util/SingleInstance.h"
#include "world/environment/MirelEnvironmentObject.h"
#include "world/environment/MirelFogSetting.h"
#include "world/environment/MirelLightSetting.h"
#include "world/environment/TweenValue.h"

using engine::Color;
using engine::RenderSettings;

namespace {

constexpr const char* kTag = "MirelDayControl";
// Indexed by Face, as is the blend list below; both must keep the enum's order, and so must the
// faces filled in by MakeDay, or textures land on the wrong side of the sky.
constexpr const char* kDayFaces[] = {"_FrontTex", "_BackTex", "_LeftTex", "_RightTex", "_UpTex", "_DownTex"};
constexpr const char* kBlendFaces[] = {"_FrontTexN", "_BackTexN", "_LeftTexN", "_RightTexN", "_UpTexN", "_DownTexN"};
constexpr const char* kBlendFactor = "_BlendFactor";
constexpr const char* kGlobalLightFactor = "GLOBAL_LIGHT_FACTOR";
constexpr const char* kLandscapeTag = "LandscapeObject";
constexpr const char* kLandscapeColor = "_Color";

Color ColorOf(const MirelDaySetting::Color& c) { return {c.r, c.g, c.b, c.a}; }

// Eases 0..1 with a flat start and end: 0.25 gives 0.1875 - 0.03125 = 0.15625, 0.5 gives 0.5 and 1
// gives 1. Callers pass a clamped value, since the curve turns back outside that range.
float Smooth(float u) { return 3.0f * u * u - 2.0f * u * u * u; }

}  // namespace

// ---- creation, statics ----

void MirelDayControl::ClearVariables() {
  DEFAULT_GLOBAL_LIGHT_FACTOR = 1.0f;
  MAX_GLOBAL_LIGHT_FACTOR = 1.7f;
}

MirelDayControl::DayPtr MirelDayControl::MakeDay(const MirelDaySetting& s, bool clamp) {
  auto day = std::make_shared<DayInfo>();
  day->id = s.name;
  day->faces = {s.front, s.back, s.left, s.right, s.up, s.down};
  day->delayTime = s.delayTime;
  day->lightColor = ColorOf(s.lightColor);
  // With the clamp, 0.3 is raised to 0.6 and 2.5 is cut to 2; without it the setting's value
  // passes unchanged.
  day->lightIntensity = clamp ? std::clamp(s.lightIntensity, DEFAULT_LIGHT_INTENSITY, kMaxLightIntensity) : s.lightIntensity;
  day->isNight = s.isNight;
  day->focusLightColor = ColorOf(s.focusLightColor);
  day->focusLightIntensity = s.focusLightIntensity;
  day->focusLightRange = s.focusLightRange;
  day->useFog = s.useFog;
  day->fogMode = s.fogMode;
  day->fogColor = ColorOf(s.fogColor);
  day->fogDensity = s.fogDensity;
  day->fogStart = s.fogStart;
  day->fogEnd = s.fogEnd;
  day->landscapeColor = ColorOf(s.landscapeColor);
  day->environmentSkyColor = ColorOf(s.environmentSkyColor);
  day->environmentEquatorColor = ColorOf(s.environmentEquatorColor);
  day->environmentGroundColor = ColorOf(s.environmentGroundColor);
  day->environmentFarObject = s.environmentFarObject;
  day->speed = s.speed;
  return day;
}

void MirelDayControl::Awake() { SingleInstance<MirelDayControl>::Set(this); }

void MirelDayControl::Start() {
  // The three colours set next are the sky, equator and ground parts of the trilight mode; they
  // hold until a day brings its own.
  RenderSettings::SetAmbientMode(engine::AmbientMode::Trilight);
  SetAmbient({0.9f, 0.9f, 0.9f, 0.9f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0.7f, 0.7f, 0.7f, 0.7f});
  engine::Shader::SetGlobalFloat(kGlobalLightFactor, 1.0f);
  for (int f = 0; f < FaceCount; ++f) SetFace(static_cast<Face>(f), false, nullptr);
  if (engine::Light* spot = focusSpotLight.Get()) spot->SetEnabled(false);
}

void MirelDayControl::OnDestroy() {
  // The loads below are made under this same instance id, which is how MirelAddressables can tie
  // them to this object.
  if (sceneObject()) MirelAddressables::OnDestroySceneObject(sceneObject()->GetInstanceID());
  StopAllRoutines();
  blends.clear();
  ReleaseFarObject(_current);
  ReleaseFarObject(_next);
  ForgetDays();
  SingleInstance<MirelDayControl>::Release(this);
}

// ---- sky material ----

engine::Object* MirelDayControl::GetFace(Face face, bool blendTarget) const {
  if (!skyboxMaterial) return nullptr;
  return skyboxMaterial->GetTexture(blendTarget ? kBlendFaces[face] : kDayFaces[face]);
}

// Without a sky material this does nothing, so callers need not check for one. The previous
// texture is not released here; whoever replaces a loaded face releases it first.
void MirelDayControl::SetFace(Face face, bool blendTarget, engine::Object* texture) {
  if (skyboxMaterial) skyboxMaterial->SetTexture(blendTarget ? kBlendFaces[face] : kDayFaces[face], texture);
}

float MirelDayControl::BlendFactor() const { return skyboxMaterial ? skyboxMaterial->GetFloat(kBlendFactor) : 0.0f; }

void MirelDayControl::SetBlendFactor(float value) {
  if (skyboxMaterial) skyboxMaterial->SetFloat(kBlendFactor, value);
}

void MirelDayControl::FillSkyMaterial() {
  engine::Renderer* renderer = skyObject ? skyObject->GetComponent<engine::Renderer>() : nullptr;
  // The material is adopted once and kept until RemoveAllForPlayScene drops it, so a repeated call
  // does not wipe the faces of a day already shown. It is the renderer's shared material, which
  // may still carry textures from earlier use, hence the clearing of both sets.
  if (!skyboxMaterial && renderer && renderer->sharedMaterial()) {
    skyboxMaterial = renderer->sharedMaterial();
    for (int f = 0; f < FaceCount; ++f) {
      SetFace(static_cast<Face>(f), false, nullptr);
      SetFace(static_cast<Face>(f), true, nullptr);
    }
  }
  RenderSettings::SetSkybox(skyboxMaterial);
}

// ---- control ----

void MirelDayControl::SetDay(const MirelDaySetting& setting) { blends.push_back(MakeDay(setting, true)); }

// Lifts the pause set by StopDayControl, which leaves the queue and its routine in place, and
// starts the routine if none is running. Days queued during the pause are then taken in order.
void MirelDayControl::ResumeDayConrol() {
  isDayControl = true;
  if (!queueRoutine_.IsRunning()) {
    // StopQueueRoutine leaves this flag false; it has to be true before ProcBlendQueue tests it,
    // or the new routine would end without taking a day.
    bAliveRoutine = true;
    queueRoutine_ = StartRoutine([this]() { return ProcBlendQueue(); });
  }
  FillSkyMaterial();
}

void MirelDayControl::ReleaseDayFaces() {
  for (int f = 0; f < FaceCount; ++f) {
    // The material slot is where the texture is looked up for release, so the release comes before
    // the slot is emptied.
    MirelAddressables::ReleaseAsset(GetFace(static_cast<Face>(f), false));
    SetFace(static_cast<Face>(f), false, nullptr);
  }
}

// Clearing both references after the release makes a second call for the same day harmless: it
// finds no object and releases nothing.
void MirelDayControl::ReleaseFarObject(const DayPtr& day) {
  if (!day) return;
  if (engine::SceneObject* far = day->environmentFarTemplate.Get()) MirelAddressables::ReleaseInstance(far);
  day->environmentFarTemplate = nullptr;
  day->envObject = nullptr;
}

void MirelDayControl::ForgetDays() {
  _current = nullptr;
  _next = nullptr;
}

void MirelDayControl::StopQueueRoutine() {
  bAliveRoutine = false;
  StopRoutine(queueRoutine_);
  queueRoutine_ = {};
  // The queue routine carries the day it prepares or blends; with it gone
  // no day is in preparation, so the next routine may take the queue again.
  bBlending = false;
}

// The queue routine is left running. With clearBlendQueue false the waiting days survive, and
// since _current is now empty the next one taken is shown as a first day, without delay or blend.
// Far objects are released before the days are forgotten, because only the day records refer to
// them.
void MirelDayControl::ClearDay(bool clearBlendQueue) {
  if (clearBlendQueue) blends.clear();
  ReleaseFarObject(_current);
  ReleaseFarObject(_next);
  ForgetDays();
  ReleaseDayFaces();
}

void MirelDayControl::RemoveAllForPlayScene() {
  blends.clear();
  ReleaseFarObject(_current);
  ReleaseFarObject(_next);
  ForgetDays();
  StopQueueRoutine();
  // Has to come before skyboxMaterial is dropped: the faces are read from the material, so
  // afterwards there would be nothing to find and release.
  ReleaseDayFaces();
  engine::Shader::SetGlobalFloat(kGlobalLightFactor, 1.0f);
  skyboxMaterial = nullptr;
  lstLandscapeObjectRenderers.clear();
}

// Unlike RemoveAllForPlayScene, this leaves the sky material with its faces, the global light
// factor and the landscape list as they are.
void MirelDayControl::Destroy() {
  blends.clear();
  ReleaseFarObject(_current);
  ReleaseFarObject(_next);
  ForgetDays();
  StopQueueRoutine();
}

bool MirelDayControl::IsNight() const {
  // The incoming day decides as soon as it is set, so a blend from day to night reports night from
  // its start, while dayRate still moves gradually.
  if (_next) return _next->isNight;
  return _current && _current->isNight;
}

// ---- shared steps ----

void MirelDayControl::GenerateLandscapeObjectRendererList() {
  // Rebuilt for each day taken from the queue or applied at once, so landscape objects that came
  // or went with a scene since the last day are accounted for. One renderer per tagged object is
  // kept, and only if its material has the colour property.
  lstLandscapeObjectRenderers.clear();
  for (engine::Transform* t : engine::SceneManager::FindObjectsOfType<engine::Transform>()) {
    if (!t->sceneObject()->CompareTag(kLandscapeTag)) continue;
    engine::Renderer* r = t->sceneObject()->GetComponentInChildren<engine::Renderer>(true);
    if (r && r->sharedMaterial() && r->sharedMaterial()->HasProperty(kLandscapeColor)) {
      lstLandscapeObjectRenderers.emplace_back(r);
    }
  }
}

void MirelDayControl::SetLandscapeColor(const Color& color) {
  for (const auto& r : lstLandscapeObjectRenderers) {
    // The tint is written to the shared material, so it also shows on other renderers using that
    // material. The references are tested because an object may be gone since the list was built.
    if (r && r->sharedMaterial()) r->sharedMaterial()->SetColor(kLandscapeColor, color);
  }
}

void MirelDayControl::SetDefaultFog(const DayInfo& day) {
  MirelFogSetting::getDefault()->Set({day.useFog, static_cast<engine::FogMode>(day.fogMode), kPreparedFogDensity,
                                      day.fogStart, day.fogEnd, day.fogColor},
                                     MirelFogSetting::STATUS_DEFAULT);
}

void MirelDayControl::SetAmbient(const Color& sky, const Color& equator, const Color& ground) {
  RenderSettings::SetAmbientSkyColor(sky);
  RenderSettings::SetAmbientEquatorColor(equator);
  RenderSettings::SetAmbientGroundColor(ground);
}

void MirelDayControl::SetMainLight(float intensity, const Color& color) {
  if (MirelLightSetting* light = _mainLight.Get()) light->Set({intensity, color}, MirelLightSetting::STATUS_DEFAULT);
}

// Switching off leaves intensity, colour and range untouched; they are written only when switching
// on with a day given.
void MirelDayControl::SetSpotLight(bool on, const DayInfo* day) {
  engine::Light* spot = focusSpotLight.Get();
  if (!spot) return;
  spot->SetEnabled(on);
  if (on && day) {
    spot->intensity = day->focusLightIntensity;
    spot->color = day->focusLightColor;
    spot->range = day->focusLightRange;
  }
}

// The day must already be _current or _next when this is called, because the callback releases an
// object whose day is neither. A day that names no far object loads nothing and `arrived` is not
// called.
void MirelDayControl::LoadFarObject(const DayPtr& day, std::function<void(DayInfo&, engine::SceneObject&)> arrived) {
  if (!day || day->environmentFarObject.empty()) return;
  MirelAddressables::InstantiateAsync(
      sceneObject()->GetInstanceID(), day->environmentFarObject,
      [this, weak = std::weak_ptr<DayInfo>(day), arrived = std::move(arrived)](engine::SceneObject* obj) {
        if (!obj) return;
        DayPtr live = weak.lock();
        // A day cleared or replaced meanwhile keeps nothing in the scene.
        if (!IsLive(live)) {
          MirelAddressables::ReleaseInstance(obj);
          return;
        }
        live->environmentFarTemplate = engine::Ref<engine::SceneObject>(obj);
        live->envObject = engine::Ref<MirelEnvironmentObject>(obj->GetComponent<MirelEnvironmentObject>());
        arrived(*live, *obj);
      });
}

void MirelDayControl::SetPositionByFloorHeight() {
  // Both days are visited because far objects arrive in their own time, and during a blend either
  // day may hold one.
  for (const DayPtr* day : {&_current, &_next}) {
    if (*day && (*day)->envObject) (*day)->envObject->SetPositionByFloorHeight();
  }
}

// ---- the queue ----

engine::Routine MirelDayControl::ProcBlendQueue() {
  while (bAliveRoutine) {
    // Polls ten times a second; a day queued while another blends waits until bBlending is
    // cleared.
    co_await MirelHelper::WaitForSeconds(0.1f);
    if (!isDayControl || blends.empty() || bBlending) continue;
    // Set before the first wait, so the flag covers the day's delay and texture loading as well as
    // the visible blend. Each path below has to clear it again: the duplicate case does so here,
    // ShowFirstDay at its end, and BlendToDay through UpdateBlend or FinishBlend.
    bBlending = true;
    DayPtr day = blends.front();
    blends.pop_front();
    GenerateLandscapeObjectRendererList();
    if (!_current) {
      co_await ShowFirstDay(day);
      continue;
    }
    // Compared with the shown day only. With A shown and A, B queued, A is dropped at once and B
    // goes on to its delay and blend.
    if (_current->id == day->id) {
      bBlending = false;
      continue;
    }
    co_await MirelHelper::WaitForSeconds(day->delayTime);
    co_await BlendToDay(day);
  }
}

engine::Routine MirelDayControl::AsyncLoadSkyboxTextures(DayPtr day, std::function<void(bool)> result) {
  // Needs a shown day, which is why ShowFirstDay sets _current before it waits for this routine.
  if (!_current) co_return;
  // Shared with the callbacks, since one may still run after this routine has ended and must have
  // a counter to write to.
  auto arrived = std::make_shared<int>(0);
  for (int f = 0; f < FaceCount; ++f) {
    const std::string& address = day->faces[static_cast<std::size_t>(f)];
    if (_current != day && _current->faces[static_cast<std::size_t>(f)] == address &&
        _current->textures[static_cast<std::size_t>(f)]) {
      day->textures[static_cast<std::size_t>(f)] = _current->textures[static_cast<std::size_t>(f)];
      ++*arrived;
      continue;
    }
    MirelAddressables::LoadAssetAsync<engine::Texture2D>(
        sceneObject()->GetInstanceID(), address,
        [weak = std::weak_ptr<DayInfo>(day), arrived, f](engine::Texture2D* texture) {
          if (DayPtr live = weak.lock()) live->textures[static_cast<std::size_t>(f)] = engine::Ref<engine::Object>(texture);
          // Counts even when the texture is null, so a face that arrives empty does not hold the
          // day back until the timeout.
          ++*arrived;
        });
  }
  int* count = arrived.get();
  float clock = 0.0f;
  while (true) {
    if (*count >= FaceCount) {
      if (result) result(true);
      co_return;
    }
    // The clock adds up frame times. Both callers pass no result callback and carry on afterwards,
    // so a day that timed out is still shown or blended, with empty faces.
    if (clock >= kFaceLoadTimeout) {
      for (auto& texture : day->textures) {
        MirelAddressables::ReleaseAsset(texture.Get());
        texture = nullptr;
      }
      if (result) result(false);
      co_return;
    }
    co_await engine::NextFrame();
    clock += engine::Time::deltaTime();
  }
}

engine::Routine MirelDayControl::ShowFirstDay(DayPtr day) {
  // Set before the load: the loader returns at once without a current day, and LoadFarObject gives
  // its object only to a live one.
  _current = day;
  dayRate = day->isNight ? 0.0f : 1.0f;
  _next = nullptr;
  SetLandscapeColor(day->landscapeColor);
  co_await AsyncLoadSkyboxTextures(day, nullptr);
  for (int f = 0; f < FaceCount; ++f) {
    MirelAddressables::ReleaseAsset(GetFace(static_cast<Face>(f), false));
    SetFace(static_cast<Face>(f), false, day->textures[static_cast<std::size_t>(f)].Get());
  }
  LoadFarObject(day, [this](DayInfo& shown, engine::SceneObject&) {
    if (!shown.envObject) {
      engine::Log::Error(kTag, "NOT FOUND MirelEnvironmentObject : {}", shown.environmentFarObject);
      return;
    }
    shown.envObject->Enable(true);
    shown.envObject->SetPositionByFloorHeight();
  });
  SetDefaultFog(*day);
  SetAmbient(day->environmentSkyColor, day->environmentEquatorColor, day->environmentGroundColor);
  SetMainLight(day->lightIntensity, day->lightColor);
  SetSpotLight(day->isNight, day.get());
  dayRate = day->isNight ? 0.0f : 1.0f;
  SetBlendFactor(0.0f);
  bBlending = false;
}

engine::Routine MirelDayControl::BlendToDay(DayPtr day) {
  co_await AsyncLoadSkyboxTextures(day, nullptr);
  // The day becomes _next only after its faces are loaded, so IsNight and the blend do not see it
  // earlier, but before LoadFarObject, whose callback would otherwise release the object.
  _next = day;
  SetDefaultFog(*day);
  for (int f = 0; f < FaceCount; ++f) SetFace(static_cast<Face>(f), true, day->textures[static_cast<std::size_t>(f)].Get());
  LoadFarObject(day, [](DayInfo& blending, engine::SceneObject& obj) {
    if (!blending.envObject) {
      obj.SetActive(true);
      return;
    }
    blending.envObject->Enable(false);
    blending.envObject->SetPositionByFloorHeight();
  });
  // The outgoing far object goes at the start of the blend: one with an environment object is told
  // to Disable, a plain one is released. Both references are then dropped, so ReleaseFarObject
  // does not handle it a second time.
  if (_current && _current->environmentFarTemplate) {
    if (_current->envObject) {
      _current->envObject->Disable();
    } else {
      MirelAddressables::ReleaseInstance(_current->environmentFarTemplate.Get());
    }
    _current->environmentFarTemplate = nullptr;
    _current->envObject = nullptr;
  }
  co_await UpdateBlend();
}

// ---- the blend ----

engine::Routine MirelDayControl::UpdateBlend() {
  float r = 0.0f;
  if (_next) {
    // Fog switch, mode and density change in one step here; the loop below blends only the fog's
    // colour and distances.
    RenderSettings::SetFog(_next->useFog);
    RenderSettings::SetFogMode(static_cast<engine::FogMode>(_next->fogMode));
    RenderSettings::SetFogDensity(_next->fogDensity);
  }
  co_await engine::NextFrame();
  bool first = true;
  while (true) {
    // Taken before r advances, so the pass that brings r to 1 is followed by one more that applies
    // the end values. From r = 0.99 with a step of 0.02, r is clamped to 1, the next pass writes
    // everything with t = 1, and then the loop ends.
    const bool last = r >= 1.0f;
    // ClearDay may drop the days between two frames, so they are tested before this pass
    // dereferences them. Leaving here clears bBlending, which lets the queue go on.
    if (!_current || !_next) {
      bBlending = false;
      co_return;
    }
    if (first) {
      PrepareBlendSpotLight();
      first = false;
    }
    const float t = engine::Mathf::Clamp01(r);
    const DayInfo& a = *_current;
    const DayInfo& b = *_next;
    RenderSettings::SetFogColor(Color::Lerp(a.fogColor, b.fogColor, t));
    RenderSettings::SetFogStartDistance(engine::Mathf::Lerp(a.fogStart, b.fogStart, t));
    RenderSettings::SetFogEndDistance(engine::Mathf::Lerp(a.fogEnd, b.fogEnd, t));
    SetAmbient(Color::Lerp(a.environmentSkyColor, b.environmentSkyColor, t),
               Color::Lerp(a.environmentEquatorColor, b.environmentEquatorColor, t),
               Color::Lerp(a.environmentGroundColor, b.environmentGroundColor, t));
    SetLandscapeColor(Color::Lerp(a.landscapeColor, b.landscapeColor, t));
    SetMainLight(engine::Mathf::Lerp(a.lightIntensity, b.lightIntensity, t), Color::Lerp(a.lightColor, b.lightColor, t));
    SetBlendFactor(r);
    BlendSpotLight(t, r);
    // Progress is per second, whatever the frame rate: a blend to night takes about 3 seconds (1 /
    // 0.3333), one to day 2 seconds (1 / 0.5).
    r = engine::Mathf::Clamp01(r + engine::Time::deltaTime() * (b.isNight ? 0.3333f : 0.5f));
    co_await engine::NextFrame();
    if (last) break;
  }
  FinishBlend();
}

// Runs in the first pass, just before BlendSpotLight. From day to night the light is switched on
// with the night's full values, which BlendSpotLight scales down to 0 in the same pass, so it
// fades in instead of flashing. Both days must be set.
void MirelDayControl::PrepareBlendSpotLight() {
  if (_current->isNight) {
    SetSpotLight(true, _current.get());
  } else if (_next->isNight) {
    SetSpotLight(true, _next.get());
  } else if (engine::Light* spot = focusSpotLight.Get()) {
    spot->SetEnabled(false);
    spot->intensity = 0.0f;
  }
}

void MirelDayControl::BlendSpotLight(float t, float r) {
  const DayInfo& a = *_current;
  const DayInfo& b = *_next;
  // dayRate is 1 by day and 0 by night. It follows the blend even without a spot light, and stays
  // put between two days or two nights. At r = 0.25 it is 0.25 towards day and 0.75 towards night.
  if (a.isNight && !b.isNight) dayRate = r;
  if (!a.isNight && b.isNight) dayRate = 1.0f - r;
  engine::Light* spot = focusSpotLight.Get();
  if (!spot) return;
  const float s = Smooth(t);
  if (a.isNight && b.isNight) {
    spot->intensity = a.focusLightIntensity * (1.0f - s) + b.focusLightIntensity * s;
    spot->color = Color::Lerp(a.focusLightColor, b.focusLightColor, t);
    spot->range = a.focusLightRange * (1.0f - s) + b.focusLightRange * s;
  } else if (a.isNight) {
    // At t = 0.25 the eased weight is 0.15625, so a night intensity of 2 has fallen to 2 * 0.84375
    // = 1.6875. The colour is left alone while the light fades out.
    spot->intensity = a.focusLightIntensity * (1.0f - s);
    spot->range = a.focusLightRange * (1.0f - s);
  } else if (b.isNight) {
    spot->intensity = b.focusLightIntensity * s;
    spot->color = Color::LerpUnclamped(Color::White(), b.focusLightColor, t);
    spot->range = b.focusLightRange * s;
  } else {
    spot->intensity = 0.0f;
    spot->color = Color::White();
    spot->range = 0.0f;
  }
}

// Needs _next, which becomes _current and whose isNight is read at the end. The blend slots are
// the source for the day slots, so they are emptied only after the copy, once the blend factor is
// back at 0.
void MirelDayControl::FinishBlend() {
  for (int f = 0; f < FaceCount; ++f) {
    const Face face = static_cast<Face>(f);
    MirelAddressables::ReleaseAsset(GetFace(face, false));
    SetFace(face, false, GetFace(face, true));
  }
  SetBlendFactor(0.0f);
  for (int f = 0; f < FaceCount; ++f) SetFace(static_cast<Face>(f), true, nullptr);
  _current = _next;
  _next = nullptr;
  bBlending = false;
  if (engine::Light* spot = focusSpotLight.Get()) spot->SetEnabled(_current->isNight);
}

// ---- immediate day ----

void MirelDayControl::ApplyImmediate(const MirelDaySetting& setting) {
  ClearDay(true);
  dayRate = setting.isNight ? 0.0f : 1.0f;
  DayPtr day = MakeDay(setting, true);
  // Set before the loads start, since the callbacks ignore a day that is not current. Unlike a
  // queued day, the six faces are not waited for as a set; each replaces its own slot when it
  // arrives.
  _current = day;
  for (int f = 0; f < FaceCount; ++f) {
    MirelAddressables::LoadAssetAsync<engine::Texture2D>(
        sceneObject()->GetInstanceID(), day->faces[static_cast<std::size_t>(f)],
        [this, weak = std::weak_ptr<DayInfo>(day), f](engine::Texture2D* texture) {
          DayPtr live = weak.lock();
          // A face of a day no longer shown does not reach the sky.
          if (!live || live != _current) return;
          const Face face = static_cast<Face>(f);
          MirelAddressables::ReleaseAsset(GetFace(face, false));
          SetFace(face, false, texture);
          live->textures[static_cast<std::size_t>(f)] = engine::Ref<engine::Object>(texture);
        });
  }
  LoadFarObject(day, [](DayInfo& shown, engine::SceneObject& obj) {
    if (!shown.envObject) {
      // A far object without an environment object is hidden here, whereas BlendToDay activates
      // it.
      obj.SetActive(false);
      return;
    }
    shown.envObject->Enable(true);
    shown.envObject->SetPositionByFloorHeight();
  });
  SetDefaultFog(*day);
  SetAmbient(day->environmentSkyColor, day->environmentEquatorColor, day->environmentGroundColor);
  SetMainLight(setting.lightIntensity, day->lightColor);
  SetBlendFactor(0.0f);
  GenerateLandscapeObjectRendererList();
  SetLandscapeColor(day->landscapeColor);
  if (engine::Light* spot = focusSpotLight.Get()) {
    spot->SetEnabled(day->isNight);
    spot->color = day->focusLightColor;
    spot->intensity = focusSpotLightIntensity;
    spot->range = day->focusLightRange;
    // Lets the check in FixedUpdate switch the light on again at night, and keeps it from doing so
    // by day.
    bActiveFocusSpotLight = day->isNight;
  }
}

// ---- the focus spot light ----

void MirelDayControl::FixedUpdate() {
  engine::Light* spot = focusSpotLight.Get();
  if (!spot || !spot->enabled()) {
    // The periodic check below still runs for a disabled light.
  } else if (ActorsFace::Get().HasControlActor()) {
    ActorsFace& actors = ActorsFace::Get();
    // Keeps the light 7 units above the controlled actor; without such an actor it stays where it
    // was.
    spot->transform()->SetPosition(actors.Position(actors.ControlActorId()) + engine::Vector3(0.0f, 7.0f, 0.0f));
  }
  // The blend owns the light's intensity while it runs. The timer stands still meanwhile and
  // resumes from its old value.
  if (bBlending) return;
  _FixedFocusSpotLightTime += engine::Time::fixedDeltaTime();
  if (_FixedFocusSpotLightTime < 2.0f) return;
  _FixedFocusSpotLightTime = 0.0f;
  // Every 2 seconds of fixed time, a light found disabled at night is switched back on unless
  // DisableFocusSpotLight asked for it to stay off. Its strength follows dayRate: 0 gives the full
  // intensity, 0.5 half, and 0.75 a share of 0.15625.
  if (_current && _current->isNight && bActiveFocusSpotLight && spot && !spot->enabled()) {
    const float u = engine::Mathf::Clamp01(1.0f - dayRate);
    spot->intensity = _current->focusLightIntensity * Smooth(u);
    spot->SetEnabled(true);
  }
}

void MirelDayControl::EnableFocusSpotLight() {
  engine::Light* spot = focusSpotLight.Get();
  if (!spot) return;
  // Asking for the light by day counts as switching it off, which also clears the flag the
  // periodic check relies on.
  if (!_current || !_current->isNight) {
    DisableFocusSpotLight();
    return;
  }
  bActiveFocusSpotLight = true;
  spot->intensity = _current->focusLightIntensity;
  spot->range = _current->focusLightRange;
  spot->color = _current->focusLightColor;
  spot->SetEnabled(true);
}

void MirelDayControl::DisableFocusSpotLight() {
  // Without clearing this flag, the periodic check would enable the light again within about 2
  // seconds at night.
  bActiveFocusSpotLight = false;
  if (engine::Light* spot = focusSpotLight.Get()) {
    spot->SetEnabled(false);
    spot->transform()->SetParent(transform());
  }
}

// ---- lightning ----

void MirelDayControl::PlayLightning() {
  if (isPlayingLightning) return;
  StartRoutine([this]() { return PlayLightningRoutine(); });
}

engine::Routine MirelDayControl::PlayLightningRoutine() {
  if (!_current) co_return;
  // Looked up until found: a tween added later still flashes.
  if (!lightningTween_) lightningTween_ = engine::Ref<TweenValue>(sceneObject()->GetComponent<TweenValue>());
  if (!lightningTween_) co_return;
  // Raised only after the early exits, so a call without a day or tween does not block later
  // flashes.
  isPlayingLightning = true;
  lightningTween_->ResetToBeginning();
  lightningTween_->SetEnabled(true);
  lightningTween_->PlayForward();
  while (true) {
    // Fetched anew in each pass because the tween or the day may go away between frames; the flag
    // is then lowered so that lightning can be played again.
    TweenValue* tween = lightningTween_.Get();
    if (!_current || !tween) {
      isPlayingLightning = false;
      co_return;
    }
    const Color color = _mainLight ? _mainLight->GetContext(MirelLightSetting::STATUS_DEFAULT).color : Color::White();
    if (tween->tweenFactor() < 1.0f) {
      // The flash does not go below the day's own light: with a day at 0.9, a tween value of 0.3
      // keeps 0.9 and one of 1.8 gives 1.8. Only the intensity changes, as the colour is read back
      // from the light.
      SetMainLight(std::max(tween->value(), _current->lightIntensity), color);
      co_await engine::NextFrame();
      continue;
    }
    SetMainLight(_current->lightIntensity, color);
    co_await engine::NextFrame();
    if (TweenValue* done = lightningTween_.Get()) done->SetEnabled(false);
    isPlayingLightning = false;
    co_return;
  }
}
