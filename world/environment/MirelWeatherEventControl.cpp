/*
 * Turns eco-system records into lightning and darkness events. Each record updates the remembered
 * time of day and weather; entering or leaving darkness is found by comparing the new weather id
 * with the stored one, while night together with rain starts the lightning loop. Both events run
 * as routines whose handles are kept here, so that a later record or the component's end can stop
 * the lightning, and a later record can cut the darkness short.
 */
#include "world/environment/MirelWeatherEventControl.h"

#include "core/MirelHelper.h"
#include "engine/math/Random.h"
#include "net/connector/records/channel.pb.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "world/environment/MirelWeatherControl_New.h"

void MirelWeatherEventControl::Awake() {
  // Bound to this component: dropped by the event once the component is gone.
  listener_ = MirelHelper::EventChangeEcoSystem.Add(this, &MirelWeatherEventControl::OnChangeEcoSystemListener);
  listening_ = true;
}

void MirelWeatherEventControl::OnDestroy() {
  StopLightning();
  // The flag keeps an unset or already removed token from being handed to the event.
  if (listening_) MirelHelper::EventChangeEcoSystem.Remove(listener_);
  listening_ = false;
}

void MirelWeatherEventControl::StopLightning() {
  if (_CheckLightningEffectTriggerRoutine.IsRunning()) StopRoutine(_CheckLightningEffectTriggerRoutine);
  _CheckLightningEffectTriggerRoutine = {};
}

// A darkness event still running is stopped first: its later steps would
// otherwise start the darkness music after the layers came back.
void MirelWeatherEventControl::LeaveDarkness() {
  if (_darknessRoutine.IsRunning()) StopRoutine(_darknessRoutine);
  _darknessRoutine = {};
  // Still false when the event was stopped before its backup step, in which case there is no saved
  // state to bring back.
  if (!_soundLayersSaved) return;
  _soundLayersSaved = false;
  PlatformFace& platform = PlatformFace::Get();
  platform.RestoreBGMStatus(PlatformFace::MainBGM);
  platform.RestoreBGMStatus(PlatformFace::MainSE);
}

void MirelWeatherEventControl::OnChangeEcoSystemListener(const KVNF::EcoSystem& eco) {
  // A record without a time of day leaves the last one standing, so a rain record alone can still
  // count as a rainy night.
  if (eco.daynight_type_size() > 0) _CurrentDayNight = static_cast<TYPE_DAYNIGHT>(eco.daynight_type(0));
  if (eco.weather_size() > 0) {
    const auto id = static_cast<TYPE_WEATHER_ID>(eco.weather(0).id());
    if (id == TYPE_WEATHER_ID_DARKNESS) {
      // Only the change into darkness starts the event; a repeated darkness record leaves the
      // running or finished one alone.
      if (_CurrentWeatherId != TYPE_WEATHER_ID_DARKNESS)
        _darknessRoutine = StartRoutine([this]() { return PlayDarknessEvent(); });
    } else if (_CurrentWeatherId == TYPE_WEATHER_ID_DARKNESS) {
      LeaveDarkness();
    }
    // Stored after the comparisons above, which need the previous weather.
    _CurrentWeatherId = id;
    if (_CurrentDayNight == TYPE_DAYNIGHT_NIGHT && id == TYPE_WEATHER_ID_RAIN) {
      // The old loop goes before its handle is overwritten, or two loops would strike side by
      // side.
      StopLightning();
      _CheckLightningEffectTriggerRoutine = StartRoutine([this]() { return CheckLightningEffectTirgger(); });
      return;
    }
  } else {
    if (_CurrentWeatherId == TYPE_WEATHER_ID_DARKNESS) LeaveDarkness();
    _CurrentWeatherId = TYPE_WEATHER_ID_FINE;
  }
  StopLightning();
}

engine::Routine MirelWeatherEventControl::CheckLightningEffectTirgger() {
  while (true) {
    if (MirelWeatherControl_New* weather = MirelWeatherControl_New::Instance()) weather->PlayLightningOneShot();
    co_await MirelHelper::WaitForSeconds(engine::Random::Range(2.0f, 10.0f));
    // Checked again after the wait, as the weather or time of day may have changed meanwhile.
    if (_CurrentDayNight != TYPE_DAYNIGHT_NIGHT || _CurrentWeatherId != TYPE_WEATHER_ID_RAIN) {
      _CheckLightningEffectTriggerRoutine = {};
      co_return;
    }
  }
}

engine::Routine MirelWeatherEventControl::PlayDarknessEvent() {
  PlatformFace& platform = PlatformFace::Get();
  co_await MirelHelper::WaitForSeconds(0.2f);
  if (MirelHelper::mirelMainScene) {
    TutorialsFace::Get().ChangeDarkPlay(StringsFace::Get().Find2(kDarkStartMessage));
    platform.Play2dShot(kDarknessSound);
  }
  co_await MirelHelper::WaitForSeconds(0.5f);
  platform.Play2dShot(kDarknessAmbience);
  platform.BackupBGMStatus(PlatformFace::MainBGM);
  platform.BackupBGMStatus(PlatformFace::MainSE);
  // Set once both layers are backed up and before either is changed, so that LeaveDarkness knows
  // there is something to restore.
  _soundLayersSaved = true;
  platform.StopBGMLayer(PlatformFace::MainBGM);
  platform.PlayBGMLayer(PlatformFace::MainSE, kNoAmbience);
  co_await MirelHelper::WaitForSeconds(2.0f);
  // Reached 0.2 + 0.5 + 2.0 = 2.7 seconds after the start, unless LeaveDarkness stops the routine
  // first.
  platform.PlayBGMLayer(PlatformFace::MainBGM, kDarknessMusic);
  _darknessRoutine = {};
}
