#include "ui/hud/notice/UIWeatherForecastPanel.h"

#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "net/connector/records/channel.pb.h"
#include "ui/hud/notice/UIWeatherForecastPanelDayNight.h"
#include "ui/hud/notice/UIWeatherForecastPanelWeather.h"

UIWeatherForecastPanel* UIWeatherForecastPanel::BuildTemplate(engine::SceneObject& root) {
  auto* panel = root.AddComponent<UIWeatherForecastPanel>();
  engine::SceneObject* visible = engine::SceneObject::CreateWith<engine::RectTransform>("Root", root.transform());
  panel->_rootObj = visible;
  panel->_dayNightPanel = UIWeatherForecastPanelDayNight::BuildTemplate(
      *engine::SceneObject::CreateWith<engine::RectTransform>("DayNight", visible->transform()));
  panel->_weatherPanel = UIWeatherForecastPanelWeather::BuildTemplate(
      *engine::SceneObject::CreateWith<engine::RectTransform>("Weather", visible->transform()));
  return panel;
}

void UIWeatherForecastPanel::Show() {
  if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
  if (engine::SceneObject* visible = _rootObj.Get()) visible->SetActive(true);
  SubscribeWeatherEvent();
}

void UIWeatherForecastPanel::Hide() {
  UnsubscribeWeatherEvent();
  if (UIWeatherForecastPanelDayNight* part = _dayNightPanel.Get()) part->Hide();
  if (UIWeatherForecastPanelWeather* part = _weatherPanel.Get()) part->Hide();
  if (engine::SceneObject* visible = _rootObj.Get()) visible->SetActive(false);
}

void UIWeatherForecastPanel::OnDestroy() { UnsubscribeWeatherEvent(); }

void UIWeatherForecastPanel::SubscribeWeatherEvent() {
  if (_isRegistryEvent) return;
  _isRegistryEvent = true;
  // The world map's forecast answers belong to the world map, not built yet.
  if (_weatherDataType != WeatherDataType::Ingame) return;
  engine::Ref<UIWeatherForecastPanel> self(this);
  _ecoSystemToken = MirelHelper::EventChangeEcoSystem.Add([self](const KVNF::EcoSystem& ecoSys) {
    if (self) self->OnChangeInGameWeatherData(ecoSys);
  });
}

void UIWeatherForecastPanel::UnsubscribeWeatherEvent() {
  if (!_isRegistryEvent) return;
  _isRegistryEvent = false;
  if (_ecoSystemToken) MirelHelper::EventChangeEcoSystem.Remove(_ecoSystemToken);
  _ecoSystemToken = {};
}

void UIWeatherForecastPanel::OnChangeInGameWeatherData(const KVNF::EcoSystem& ecoSys) {
  if (ecoSys.weather_forecast_size() == 0) return;
  _curFloorWeatherForecastData = ecoSys.weather_forecast(0);
  if (UIWeatherForecastPanelDayNight* part = _dayNightPanel.Get()) {
    part->sceneObject()->SetActive(true);
    part->SetDayNight(*_curFloorWeatherForecastData, nullptr);
  }
  if (UIWeatherForecastPanelWeather* part = _weatherPanel.Get()) {
    part->sceneObject()->SetActive(true);
    part->SetWeather(*_curFloorWeatherForecastData, nullptr);
  }
}
