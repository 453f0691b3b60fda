/*
 * Connects the scene lifecycle and the rest of the game to the day and weather controls. The start
 * of the main scene creates the day control and the weather event control and has the weather
 * effects loaded; its end destroys the two objects made here. The play scene's start, unload and
 * end are passed on as setup and cleanup calls. The other methods forward to whichever control is
 * present, and without one they do nothing or return a neutral value.
 */
#include "world/environment/WorldEnvironment.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "services/WorldFace.h"
#include "world/environment/MirelDayControl.h"
#include "world/environment/MirelFogSetting.h"
#include "world/environment/MirelLightSetting.h"
#include "world/environment/MirelWeatherControl_New.h"
#include "world/environment/MirelWeatherEventControl.h"
#include "world/environment/TweenValue.h"

namespace {

// May be null, for instance before the main scene has started, so callers check it or ask
// IsCheckInstance first.
MirelDayControl* Day() { return MirelDayControl::Instance(); }

// The weather control when it exists or may be made now.
MirelWeatherControl_New* Weather() { return MirelWeatherControl_New::Instance(); }

}  // namespace

// The callbacks capture this object, so the listeners are kept as members and tied to its
// lifetime.
WorldEnvironment::WorldEnvironment()
    : mainScene_(SceneLifecycle::Listen(LifecycleScene::Main, {.start = [this] { OnMainStart(); },
                                                               .end = [this] { OnMainEnd(); }})),
      playScene_(SceneLifecycle::Listen(LifecycleScene::Play, {.start = [this] { OnPlayStart(); },
                                                               .unload = [this] { OnPlayUnload(); },
                                                               .end = [this] { OnPlayEnd(); }})) {}

// Covers destruction without a main scene end. After a normal end both references are already
// null, so nothing is destroyed twice.
WorldEnvironment::~WorldEnvironment() { OnMainEnd(); }

MirelDayControl* WorldEnvironment::CreateDayControl(engine::Transform* parent) {
  engine::SceneObject* root = engine::SceneObject::Create("DayControl", parent);
  // The flash of a lightning: the light jumps up and falls back within half a second.
  TweenValue* flash = root->AddComponent<TweenValue>();
  // The value falls in a straight line from 2 to 0 over half a second, so it is 1 after a quarter
  // of a second.
  flash->from = 2.0f;
  flash->to = 0.0f;
  flash->duration = 0.5f;
  // Left disabled, so the tween does no frame work until it is enabled.
  flash->SetEnabled(false);

  engine::SceneObject* lightObject = engine::SceneObject::Create("MainLight", root->transform());
  engine::Light* mainLight = lightObject->AddComponent<engine::Light>();
  mainLight->type = engine::LightType::Directional;
  MirelLightSetting* lightSetting = lightObject->AddComponent<MirelLightSetting>();
  // The setting works on the light beside it on the same object, and the day control reaches that
  // light through the setting.
  lightSetting->mainLight = engine::Ref<engine::Light>(mainLight);

  engine::SceneObject* spotObject = engine::SceneObject::Create("FocusSpotLight", root->transform());
  engine::Light* spot = spotObject->AddComponent<engine::Light>();
  spot->type = engine::LightType::Spot;

  engine::SceneObject* sky = engine::SceneObject::Create("Sky", root->transform());
  sky->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>(nullptr, "Skybox"));

  // Added after its parts exist, so the references can be filled in straight away.
  MirelDayControl* day = root->AddComponent<MirelDayControl>();
  day->_mainLight = engine::Ref<MirelLightSetting>(lightSetting);
  day->focusSpotLight = engine::Ref<engine::Light>(spot);
  day->skyObject = engine::Ref<engine::SceneObject>(sky);
  return day;
}

// ---- lifecycle ----

void WorldEnvironment::OnMainStart() {
  // A repeated main scene start keeps a living control; a new one is made only when the reference
  // is empty.
  if (!dayControlObject_) {
    MirelDayControl* day = CreateDayControl();
    // Keeps the control across scene loads, which leaves OnMainEnd responsible for destroying it.
    engine::Object::DontDestroyOnLoad(day->sceneObject());
    dayControlObject_ = engine::Ref<engine::SceneObject>(day->sceneObject());
  }
  if (!weatherEventObject_) {
    engine::SceneObject* events = engine::SceneObject::Create("WeatherEventControl");
    events->AddComponent<MirelWeatherEventControl>();
    engine::Object::DontDestroyOnLoad(events);
    weatherEventObject_ = engine::Ref<engine::SceneObject>(events);
  }
  // Runs on each main scene start, even when both objects above were kept.
  if (MirelWeatherControl_New* weather = Weather()) weather->LoadEffects();
}

void WorldEnvironment::OnMainEnd() {
  // Read through the reference, so an object that is already gone is skipped.
  if (engine::SceneObject* day = dayControlObject_.Get()) engine::Object::Destroy(day);
  if (engine::SceneObject* events = weatherEventObject_.Get()) engine::Object::Destroy(events);
  // Emptied so that the next main scene start builds new objects.
  dayControlObject_ = nullptr;
  weatherEventObject_ = nullptr;
}

void WorldEnvironment::OnPlayStart() {
  if (MirelWeatherControl_New* weather = Weather()) weather->InitLightningPosition();
}

void WorldEnvironment::OnPlayUnload() {
  if (MirelDayControl* day = Day()) day->RemoveAllForPlayScene();
}

void WorldEnvironment::OnPlayEnd() {
  // The default fog setting is reached without the day control, so its cleanup runs even when that
  // control is gone.
  MirelFogSetting::getDefault()->OnDestroyPlayScene();
  if (MirelDayControl* day = Day(); day && day->MainLight()) day->MainLight()->OnDestroyPlayScene();
}

// ---- the day control ----

bool WorldEnvironment::HasDayControl() { return MirelDayControl::IsCheckInstance(); }

float WorldEnvironment::DayRate() {
  MirelDayControl* day = Day();
  // A rate of 1 stands in when there is no day control.
  return day ? day->DayRate() : 1.0f;
}

void WorldEnvironment::StopDayControl() {
  if (MirelDayControl* day = Day()) day->StopDayControl();
}

void WorldEnvironment::ResumeDayConrol() {
  if (MirelDayControl* day = Day()) day->ResumeDayConrol();
}

void WorldEnvironment::ClearDay(bool clearBlendQueue) {
  if (MirelDayControl* day = Day()) day->ClearDay(clearBlendQueue);
}

void WorldEnvironment::SetDay(const MirelDaySetting& setting) {
  if (MirelDayControl* day = Day()) day->SetDay(setting);
}

void WorldEnvironment::ApplyImmediate(const MirelDaySetting& setting) {
  if (MirelDayControl* day = Day()) day->ApplyImmediate(setting);
}

void WorldEnvironment::FillSkyMaterial() {
  if (MirelDayControl* day = Day()) day->FillSkyMaterial();
}

void WorldEnvironment::SetPositionByFloorHeight() {
  // The existence check comes first because the result of Day() is used here without a null test.
  if (MirelDayControl::IsCheckInstance()) Day()->SetPositionByFloorHeight();
}

void WorldEnvironment::EnableFocusSpotLight(bool on) {
  MirelDayControl* day = Day();
  if (!day) return;
  if (on) {
    day->EnableFocusSpotLight();
  } else {
    day->DisableFocusSpotLight();
  }
}

engine::Light* WorldEnvironment::MainLight() {
  MirelDayControl* day = Day();
  MirelLightSetting* setting = day ? day->MainLight() : nullptr;
  // Null when either the day control or its light setting is missing, so callers must check the
  // result.
  return setting ? setting->Light() : nullptr;
}

void WorldEnvironment::SetSkyboxFog(bool on) {
  // The two keywords are switched as a pair: on enables SKYBOX_FOG_ON and disables SKYBOX_FOG_OFF,
  // and off does the reverse. Changing only one could leave both enabled.
  engine::Shader::EnableKeyword(on ? "SKYBOX_FOG_ON" : "SKYBOX_FOG_OFF");
  engine::Shader::DisableKeyword(on ? "SKYBOX_FOG_OFF" : "SKYBOX_FOG_ON");
}

void WorldEnvironment::SetLightmapNonDirectional() {
  engine::LightmapSettings::SetLightmapsMode(engine::LightmapsMode::NonDirectional);
}

// ---- the weather ----

bool WorldEnvironment::BlockServerAction() {
  // Asks for an existing control before calling Weather(), which may create one; with no control,
  // nothing is blocked.
  return MirelWeatherControl_New::IsCheckInstance() && Weather()->BlockServerAction();
}

void WorldEnvironment::PlayWeather(int seasonSetKey, int windDirection, float windSpeed, float weatherVolume,
                                   int duration) {
  if (MirelWeatherControl_New* weather = Weather()) {
    // The whole-number duration is widened to float here, as the weather code divides it into
    // fractional firing slices.
    weather->PlayWeather(seasonSetKey, windDirection, windSpeed, weatherVolume, static_cast<float>(duration));
  }
}

void WorldEnvironment::ResetWindZone() {
  if (MirelWeatherControl_New* weather = Weather()) weather->ResetWindZone();
}

void WorldEnvironment::StopWeather() {
  if (MirelWeatherControl_New* weather = Weather()) weather->StopWeather();
}
