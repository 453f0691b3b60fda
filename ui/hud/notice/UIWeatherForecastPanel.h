#pragma once

#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "net/connector/records/shared_content.pb.h"

namespace KVNF {
class EcoSystem;
class sc_weather_forecast_res;
}  // namespace KVNF

namespace engine {
class SceneObject;
}

class UIWeatherForecastPanelDayNight;
class UIWeatherForecastPanelWeather;

// The forecast of the current floor: the day-or-night gauge and the weather
// strip. In the field HUD it follows the field's ecosystem record (the
// channel enter and the channel update pushes); in the world map it follows
// the forecast answers and asks again whenever a period runs out.
class UIWeatherForecastPanel : public engine::Behaviour {
 public:
  enum class WeatherDataType : int { Ingame = 0, Worldmap = 1 };

  static UIWeatherForecastPanel* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _rootObj;
  engine::Ref<UIWeatherForecastPanelDayNight> _dayNightPanel;
  engine::Ref<UIWeatherForecastPanelWeather> _weatherPanel;
  WeatherDataType _weatherDataType = WeatherDataType::Ingame;

  void Show();
  void Hide();
  void SubscribeWeatherEvent();
  void UnsubscribeWeatherEvent();
  void OnChangeInGameWeatherData(const KVNF::EcoSystem& ecoSys);
  void OnChangeWorldMapWeatherData(const KVNF::sc_weather_forecast_res& res);
  static void SendWeatherForecast();

  const std::optional<KVNF::WeatherForecastOfFloor>& CurrentForecast() const { return _curFloorWeatherForecastData; }
  bool IsSubscribed() const { return _isRegistryEvent; }

 protected:
  void OnDestroy() override;

 private:
  void ShowForecast(const KVNF::WeatherForecastOfFloor& forecast, const std::function<void()>& refresh);

  std::optional<KVNF::WeatherForecastOfFloor> _curFloorWeatherForecastData;
  bool _isRegistryEvent = false;
  engine::EventToken _ecoSystemToken;
  engine::EventToken _forecastToken;
};
