/*
 * Declares the day-or-night half of the forecast panel. A caller passes one floor's record and a
 * refresh callback, then reads the night flag and the period's times through the getters.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "net/connector/records/shared_content.pb.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
}  // namespace engine

// The day-or-night icon with a gauge that drains until the next change.
class UIWeatherForecastPanelDayNight : public engine::Behaviour {
 public:
  // The day icon comes first and the night icon third, each followed by its "_disable" form, so an
  // index into this array depends on that order.
  static constexpr const char* DayNightPaths[4] = {
      "UI/Mirel/Ingame/qb_ingame_world_map_n_weather_daytime.png",
      "UI/Mirel/Ingame/qb_ingame_world_map_n_weather_daytime_disable.png",
      "UI/Mirel/Ingame/qb_ingame_world_map_n_weather_daytime_night.png",
      "UI/Mirel/Ingame/qb_ingame_world_map_n_weather_daytime_night_disable.png"};

  static UIWeatherForecastPanelDayNight* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Image> _backImage;
  // Its fill amount carries the share of the period still left: 30 seconds remaining out of 120
  // shows as 0.25, and 0 means the period is over.
  engine::Ref<engine::Image> _frontImage;

  void SetDayNight(const KVNF::WeatherForecastOfFloor& data, std::function<void()> refreshCallback);
  void Hide();

  bool IsNight() const { return _isNight; }
  int TotalTime() const { return _totalTime; }
  int RemainTime() const { return _remainTime; }

 protected:
  void OnEnable() override;

 private:
  engine::Sprite* Icon(int index);
  void StartGauge();
  engine::Routine Gauge(float total, float remain);

  std::map<int, engine::Sprite*> cacheIconDic;
  int _totalTime = 0;
  int _remainTime = 0;
  bool _isNight = false;
  engine::RoutineHandle _routine;
  std::function<void()> EventRefreshWeather;
  std::optional<KVNF::WeatherForecastOfFloor> backupData;
};
