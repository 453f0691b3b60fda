/*
 * Feeds weather forecasts to a day-night part and a weather part. Show subscribes to one of two
 * events, chosen by _weatherDataType, and Hide or OnDestroy unsubscribes. Both handlers take the
 * first forecast of their message and pass it to ShowForecast, which stores a copy and hands it to
 * the two parts. Only the world map source also passes a refresh callback, which requests a new
 * forecast.
 */
#include "ui/hud/notice/UIWeatherForecastPanel.h"

#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/worldmap.pb.h"
#include "services/WorldMapFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/notice/UIWeatherForecastPanelDayNight.h"
#include "ui/hud/notice/UIWeatherForecastPanelWeather.h"

UIWeatherForecastPanel* UIWeatherForecastPanel::BuildTemplate(engine::SceneObject& root) {
  auto* panel = root.AddComponent<UIWeatherForecastPanel>();
  engine::SceneObject* visible = UiParts::Rect(root.transform(), "Root");
  panel->_rootObj = visible;
  panel->_dayNightPanel = UIWeatherForecastPanelDayNight::BuildTemplate(
      *UiParts::Rect(visible->transform(), "DayNight"));
  panel->_weatherPanel = UIWeatherForecastPanelWeather::BuildTemplate(
      *UiParts::Rect(visible->transform(), "Weather"));
  return panel;
}

// _weatherDataType has to be set before this call, since the subscription reads it only once. The
// parts that Hide switched off come back with the next forecast, not here.
void UIWeatherForecastPanel::Show() {
  if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
  if (engine::SceneObject* visible = _rootObj.Get()) visible->SetActive(true);
  SubscribeWeatherEvent();
}

void UIWeatherForecastPanel::Hide() {
  // Comes first so that no forecast can switch the parts on again once they are hidden.
  UnsubscribeWeatherEvent();
  if (UIWeatherForecastPanelDayNight* part = _dayNightPanel.Get()) part->Hide();
  if (UIWeatherForecastPanelWeather* part = _weatherPanel.Get()) part->Hide();
  if (engine::SceneObject* visible = _rootObj.Get()) visible->SetActive(false);
}

void UIWeatherForecastPanel::OnDestroy() { UnsubscribeWeatherEvent(); }

void UIWeatherForecastPanel::SubscribeWeatherEvent() {
  // Show may be called repeatedly; without this flag each call would add another listener and lose
  // the token of the one before.
  if (_isRegistryEvent) return;
  _isRegistryEvent = true;
  engine::Ref<UIWeatherForecastPanel> self(this);
  if (_weatherDataType == WeatherDataType::Worldmap) {
    _forecastToken = MirelHelper::EventWeatherForecastRes.Add([self](const KVNF::sc_weather_forecast_res& res) {
      if (self) self->OnChangeWorldMapWeatherData(res);
    });
    return;
  }
  _ecoSystemToken = MirelHelper::EventChangeEcoSystem.Add([self](const KVNF::EcoSystem& ecoSys) {
    if (self) self->OnChangeInGameWeatherData(ecoSys);
  });
}

void UIWeatherForecastPanel::UnsubscribeWeatherEvent() {
  if (!_isRegistryEvent) return;
  _isRegistryEvent = false;
  // Checks both tokens instead of the data type, so the right listener is removed even if
  // _weatherDataType changed after subscribing.
  if (_ecoSystemToken) MirelHelper::EventChangeEcoSystem.Remove(_ecoSystemToken);
  if (_forecastToken) MirelHelper::EventWeatherForecastRes.Remove(_forecastToken);
  _ecoSystemToken = {};
  _forecastToken = {};
}

// The world map's panel asks again by itself whenever the day or night or
// the weather period runs out.
void UIWeatherForecastPanel::OnChangeWorldMapWeatherData(const KVNF::sc_weather_forecast_res& res) {
  // An empty answer leaves the forecast shown so far in place.
  if (res.infos_size() == 0) return;
  ShowForecast(res.infos(0), [] { SendWeatherForecast(); });
}

void UIWeatherForecastPanel::SendWeatherForecast() { WorldMapFace::Get().SendCurrentAreaWeatherForecast(); }

void UIWeatherForecastPanel::OnChangeInGameWeatherData(const KVNF::EcoSystem& ecoSys) {
  if (ecoSys.weather_forecast_size() == 0) return;
  ShowForecast(ecoSys.weather_forecast(0), nullptr);
}

void UIWeatherForecastPanel::ShowForecast(const KVNF::WeatherForecastOfFloor& forecast,
                                          const std::function<void()>& refresh) {
  _curFloorWeatherForecastData = forecast;
  if (UIWeatherForecastPanelDayNight* part = _dayNightPanel.Get()) {
    // Activated before the data is set, because the day-night part starts its gauge only while it
    // is active in the hierarchy.
    part->sceneObject()->SetActive(true);
    part->SetDayNight(*_curFloorWeatherForecastData, refresh);
  }
  if (UIWeatherForecastPanelWeather* part = _weatherPanel.Get()) {
    part->sceneObject()->SetActive(true);
    part->SetWeather(*_curFloorWeatherForecastData, refresh);
  }
}
