#pragma once

#include "engine/core/Ref.h"
#include "services/SceneLifecycle.h"

namespace engine {
class Light;
class SceneObject;
class Transform;
}  // namespace engine
struct MirelDaySetting;
class MirelDayControl;

// The world's environment in the running client: makes the day control
// (with its main light, focus spot light and sky) and the weather events on
// the main scene's start, loads the weather effects, readies the lightning
// strikes when the play scene starts and clears the day when it unloads;
// and carries out the environment operations of the world's face. Main
// thread only.
class WorldEnvironment {
 public:
  WorldEnvironment();
  ~WorldEnvironment();
  WorldEnvironment(const WorldEnvironment&) = delete;
  WorldEnvironment& operator=(const WorldEnvironment&) = delete;

  // The day control's object as the main scene holds it: "DayControl" with
  // the lightning flash tween, "MainLight", "FocusSpotLight" and "Sky".
  static MirelDayControl* CreateDayControl(engine::Transform* parent = nullptr);

  // ---- MirelDayControl ----
  bool HasDayControl();
  float DayRate();
  void StopDayControl();
  void ResumeDayConrol();
  void ClearDay(bool clearBlendQueue);
  void SetDay(const MirelDaySetting& day);
  void ApplyImmediate(const MirelDaySetting& day);
  void FillSkyMaterial();
  void EnableFocusSpotLight(bool on);
  // The day controller's main light; none without one.
  engine::Light* MainLight();
  void SetSkyboxFog(bool on);
  void SetLightmapNonDirectional();
  // The day's environment objects stand at the local player's floor height.
  void SetPositionByFloorHeight();

  // ---- MirelWeatherControl_New ----
  bool BlockServerAction();
  void PlayWeather(int seasonSetKey, int windDirection, float windSpeed, float weatherVolume, int duration);
  void ResetWindZone();
  void StopWeather();

 private:
  void OnMainStart();
  void OnMainEnd();
  void OnPlayStart();
  void OnPlayUnload();
  void OnPlayEnd();

  engine::Ref<engine::SceneObject> dayControlObject_;
  engine::Ref<engine::SceneObject> weatherEventObject_;
  SceneLifecycle::Subscription mainScene_;
  SceneLifecycle::Subscription playScene_;
};
