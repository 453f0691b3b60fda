#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace KVNF {
class EcoSystem;
}

// The server's weather ids and times of day in its eco-system records.
enum TYPE_WEATHER_ID : int {
  TYPE_WEATHER_ID_FINE = 0,
  TYPE_WEATHER_ID_RAIN = 1,
  TYPE_WEATHER_ID_SNOW = 2,
  TYPE_WEATHER_ID_SANDSTORM = 3,
  TYPE_WEATHER_ID_PETAL = 4,
  TYPE_WEATHER_ID_ASH = 5,
  TYPE_WEATHER_ID_LEAF = 6,
  TYPE_WEATHER_ID_DARKNESS = 7,
  TYPE_WEATHER_ID_STORM = 8,
};
enum TYPE_DAYNIGHT : int {
  TYPE_DAYNIGHT_DAWN = 0,
  TYPE_DAYNIGHT_DAY = 1,
  TYPE_DAYNIGHT_SUNSET = 2,
  TYPE_DAYNIGHT_NIGHT = 3,
  TYPE_DAYNIGHT_MAX = 4,
};

// Events beyond particle weather for the server's eco-system records:
// lightning strikes again and again on rainy nights, and the darkness
// event (a darkening view with a message, and the music and ambience in a
// darkness mode until the darkness weather ends). Listens while it exists.
class MirelWeatherEventControl : public engine::Behaviour {
 public:
  static inline const char* kDarknessSound = "event:/se2d/ui/ui_darkness";
  static inline const char* kDarknessAmbience = "event:/ambience2d/amb_darkness";
  static inline const char* kNoAmbience = "event:/ambience2d/_none_";
  static inline const char* kDarknessMusic = "event:/bgm/tf_darkness_mode";
  static inline const char* kDarkStartMessage = "tf_msg_dark_start";

  void OnChangeEcoSystemListener(const KVNF::EcoSystem& eco);

  TYPE_WEATHER_ID currentWeather() const { return _CurrentWeatherId; }
  TYPE_DAYNIGHT currentDayNight() const { return _CurrentDayNight; }
  bool isLightningRunning() const { return _CheckLightningEffectTriggerRoutine.IsRunning(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine CheckLightningEffectTirgger();
  engine::Routine PlayDarknessEvent();
  void StopLightning();
  void LeaveDarkness();

  TYPE_WEATHER_ID _CurrentWeatherId = TYPE_WEATHER_ID_FINE;
  TYPE_DAYNIGHT _CurrentDayNight = TYPE_DAYNIGHT_DAWN;
  engine::RoutineHandle _CheckLightningEffectTriggerRoutine;
  // The darkness event under way, and whether it has saved the sound layers
  // yet: darkness ending mid-event stops it and restores only what it saved.
  engine::RoutineHandle _darknessRoutine;
  bool _soundLayersSaved = false;
  engine::EventToken listener_{};
  bool listening_ = false;
};
