/*
 * Shows how much of the current day or night is left as a filled image that shrinks in real time.
 * SetDayNight works out the times and icons and starts the Gauge routine, which calls the refresh
 * callback when the time runs out. Data that arrives while the part is inactive waits in
 * backupData until OnEnable applies it. Sprites are cached by index and held until Hide releases
 * them.
 */
#include "ui/hud/notice/UIWeatherForecastPanelDayNight.h"

#include "assets/MirelAddressables.h"
#include "core/MirelClock.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"

UIWeatherForecastPanelDayNight* UIWeatherForecastPanelDayNight::BuildTemplate(engine::SceneObject& root) {
  auto* part = root.AddComponent<UIWeatherForecastPanelDayNight>();
  part->_backImage = UiParts::Rect(root.transform(), "Back")
                         ->AddComponent<engine::Image>();
  auto* front = UiParts::Rect(root.transform(), "Front")
                    ->AddComponent<engine::Image>();
  front->SetType(engine::Image::Type::Filled);
  part->_frontImage = front;
  return part;
}

void UIWeatherForecastPanelDayNight::SetDayNight(const KVNF::WeatherForecastOfFloor& data,
                                                 std::function<void()> refreshCallback) {
  // Stored before the empty check, so the new callback replaces the old one even when no day-night
  // data came.
  EventRefreshWeather = std::move(refreshCallback);
  if (data.daynight_size() == 0) return;
  const KVNF::WeatherForecastDayNight& now = data.daynight(0);
  _remainTime = now.remain_sec();
  // With 300 seconds remaining and daynight_last_sec at 900, the total is 1200 and the gauge
  // starts at 0.25.
  _totalTime = _remainTime + data.daynight_last_sec();
  _isNight = now.daynight_type() == 2 || now.daynight_type() == 3;
  // The icons come in pairs, front then back: 0 and 1 for day, 2 and 3 for night.
  if (engine::Image* front = _frontImage.Get()) front->SetSprite(Icon(_isNight ? 2 : 0));
  if (engine::Image* back = _backImage.Get()) back->SetSprite(Icon(_isNight ? 3 : 1));
  if (sceneObject()->activeInHierarchy()) {
    backupData.reset();
    StartGauge();
  } else {
    backupData = data;
  }
}

void UIWeatherForecastPanelDayNight::OnEnable() {
  if (!backupData) return;
  // Works on a copy, since SetDayNight can reset or reassign backupData while it still reads its
  // argument.
  const KVNF::WeatherForecastOfFloor data = *backupData;
  backupData.reset();
  SetDayNight(data, EventRefreshWeather);
}

void UIWeatherForecastPanelDayNight::Hide() {
  // Stops the gauge first, so that it cannot ask for a refresh after hiding.
  if (_routine.IsRunning()) StopRoutine(_routine);
  EventRefreshWeather = nullptr;
  for (auto& [index, sprite] : cacheIconDic) {
    if (sprite) MirelAddressables::ReleaseAsset(sprite);
  }
  cacheIconDic.clear();
  if (engine::Image* front = _frontImage.Get()) front->SetSprite(nullptr);
  if (engine::Image* back = _backImage.Get()) back->SetSprite(nullptr);
  sceneObject()->SetActive(false);
}

engine::Sprite* UIWeatherForecastPanelDayNight::Icon(int index) {
  auto it = cacheIconDic.find(index);
  if (it != cacheIconDic.end()) return it->second;
  engine::Sprite* sprite = MirelAddressables::LoadAsset<engine::Sprite>(DayNightPaths[index]);
  // A null result is cached too, so a failed load is not repeated until Hide clears the cache.
  cacheIconDic[index] = sprite;
  return sprite;
}

void UIWeatherForecastPanelDayNight::StartGauge() {
  // A new forecast replaces the running gauge; two at once would both set the fill and both call
  // the refresh.
  if (_routine.IsRunning()) StopRoutine(_routine);
  _routine = StartRoutine(Gauge(static_cast<float>(_totalTime), static_cast<float>(_remainTime)));
}

engine::Routine UIWeatherForecastPanelDayNight::Gauge(float total, float remain) {
  const float start = MirelClock::RealtimeSinceStartup();
  engine::Ref<UIWeatherForecastPanelDayNight> self(this);
  while (true) {
    // Measured from the start time and not summed per frame, so skipped frames add no error: 60
    // seconds into the example of 300 out of 1200, 240 are left and the fill is 0.2.
    const float left = remain - (MirelClock::RealtimeSinceStartup() - start);
    // A total of zero gives an empty gauge and ends the loop on its first pass.
    const float fill = total > 0.0f ? left / total : 0.0f;
    if (engine::Image* front = _frontImage.Get()) front->SetFillAmount(fill);
    if (fill <= 0.0f) break;
    co_await engine::NextFrame();
  }
  if (self && EventRefreshWeather) EventRefreshWeather();
}
