/*
 * Fills a strip with weather slots for one floor's forecast, slides it over the current weather
 * period and then calls a refresh callback. SetWeather takes the record, refills the slots from
 * the pool and starts Slide if the object is active in the hierarchy; otherwise the record waits
 * in backupData until OnEnable plays it through SetWeather again. _weatherBackup carries the
 * current weather from one fill to the next. InitControl has to run before FillSlots, because it
 * creates the pool.
 */
#include "ui/hud/notice/UIWeatherForecastPanelWeather.h"

#include <algorithm>

#include "core/MirelClock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/notice/UIWeatherSlot.h"

UIWeatherForecastPanelWeather* UIWeatherForecastPanelWeather::BuildTemplate(engine::SceneObject& root) {
  auto* part = root.AddComponent<UIWeatherForecastPanelWeather>();
  engine::SceneObject* strip = UiParts::Rect(root.transform(), "Strip");
  part->_movingTrans = strip->transform();
  engine::SceneObject* target = UiParts::Rect(root.transform(), "Target");
  // Target is a sibling of Strip, so its local position is in the same space and Slide can use it
  // directly as the strip's end point.
  target->transform()->SetLocalPosition(engine::Vector3(-40.0f, 0.0f, 0.0f));
  part->_movingTarget = target->transform();
  part->_weatherSlot =
      UIWeatherSlot::BuildTemplate(*UiParts::Rect(strip->transform(), "Slot"));
  return part;
}

void UIWeatherForecastPanelWeather::InitControl() {
  if (_isInit) return;
  _isInit = true;
  // Read once, before a slide has moved the strip; a later read could take a shifted position for
  // the origin.
  if (engine::Transform* strip = _movingTrans.Get()) _origenPos = strip->localPosition();
  _weatherSlotPoolManager = std::make_unique<UICommonPoolManager<UIWeatherSlot>>(
      _weatherSlot.Get(), MAX_SLOT + 1, [](engine::Transform* parent) {
        return UIWeatherSlot::BuildTemplate(*UiParts::Rect(parent, "Slot"));
      });
}

void UIWeatherForecastPanelWeather::SetWeather(const KVNF::WeatherForecastOfFloor& data,
                                               std::function<void()> refreshCallback) {
  InitControl();
  EventRefreshWeather = std::move(refreshCallback);
  _weatherList.clear();
  for (const KVNF::WeatherForecast& w : data.weather()) _weatherList.push_back(w.weather_type());
  if (data.weather_size() > 0) {
    _remainTime = data.weather(0).remain_sec();
    // weather_last_sec counts the seconds already gone, so 20 remaining and 40 gone make a period
    // of 60.
    _totalTime = _remainTime + data.weather_last_sec();
  }
  FillSlots();
  if (sceneObject()->activeInHierarchy()) {
    backupData.reset();
    StartSlide();
  } else {
    backupData = data;
  }
}

void UIWeatherForecastPanelWeather::OnEnable() {
  if (!backupData) return;
  // The local copy keeps the record intact while SetWeather resets or reassigns backupData.
  const KVNF::WeatherForecastOfFloor data = *backupData;
  backupData.reset();
  SetWeather(data, EventRefreshWeather);
}

void UIWeatherForecastPanelWeather::FillSlots() {
  _weatherSlotPoolManager->ClearActivatedList();
  _curFirstWeatherSlot = nullptr;
  if (_weatherList.empty()) return;
  // A lone forecast repeats in all three places, so {5} gives 5, 5, 5; with more entries the free
  // places get id 0, so {1, 2} gives 1, 2, 0.
  const int filler = _weatherList.size() == 1 ? _weatherList.front() : 0;
  // Must come before the loop, which overwrites _weatherBackup with the new first id. A first fill
  // with {1, 2, 8} gives 0, 1, 2, 8, and the fill after it leads with 1.
  _curFirstWeatherSlot = TakeSlot(_weatherBackup, false);
  for (int place = 0; place < MAX_SLOT; ++place) {
    if (place < static_cast<int>(_weatherList.size())) {
      const int id = _weatherList[static_cast<std::size_t>(place)];
      TakeSlot(id, place == 0);
      if (place == 0) _weatherBackup = id;
    } else {
      TakeSlot(filler, false);
    }
  }
}

UIWeatherSlot* UIWeatherForecastPanelWeather::TakeSlot(int id, bool isActive) {
  UIWeatherSlot* slot = _weatherSlotPoolManager->Pop(UICommonPoolManager<UIWeatherSlot>::Sibling::Last);
  if (slot) slot->SetIcon(id, isActive);
  return slot;
}

// Walks the strip's children instead of the pool's list, so the result follows the sibling order;
// inactive children are skipped.
std::vector<UIWeatherSlot*> UIWeatherForecastPanelWeather::Slots() const {
  std::vector<UIWeatherSlot*> out;
  engine::Transform* strip = _movingTrans.Get();
  if (!strip) return out;
  for (int i = 0; i < strip->childCount(); ++i) {
    engine::SceneObject* child = strip->GetChild(i)->sceneObject();
    if (!child->activeSelf()) continue;
    if (UIWeatherSlot* slot = child->GetComponent<UIWeatherSlot>()) out.push_back(slot);
  }
  return out;
}

void UIWeatherForecastPanelWeather::Hide() {
  if (_routine.IsRunning()) StopRoutine(_routine);
  // The pool does not exist until the first SetWeather, and Hide may come before that.
  if (_weatherSlotPoolManager) _weatherSlotPoolManager->ClearActivatedList();
  _curFirstWeatherSlot = nullptr;
  EventRefreshWeather = nullptr;
  sceneObject()->SetActive(false);
}

void UIWeatherForecastPanelWeather::StartSlide() {
  if (_routine.IsRunning()) StopRoutine(_routine);
  _routine = StartRoutine(Slide(static_cast<float>(_totalTime), static_cast<float>(_remainTime)));
}

engine::Routine UIWeatherForecastPanelWeather::Slide(float total, float remain) {
  engine::Ref<UIWeatherForecastPanelWeather> self(this);
  engine::Transform* strip = _movingTrans.Get();
  if (!strip) co_return;
  strip->SetLocalPosition(_origenPos);
  const engine::Vector3 start = _origenPos;
  const engine::Vector3 end = _movingTarget ? _movingTarget->localPosition() : _origenPos;
  // The start is set back by the time already gone: with total 60 and remain 20 it lies 40 seconds
  // ago, so the slide opens at two thirds of the way.
  const float begin = MirelClock::RealtimeSinceStartup() - (total - remain);
  while (true) {
    const float elapsed = MirelClock::RealtimeSinceStartup() - begin;
    if (elapsed >= total) break;
    const float t = total > 0.0f ? engine::Mathf::Clamp01(elapsed / total) : 1.0f;
    strip->SetLocalPosition(engine::Vector3::Lerp(start, end, t));
    co_await engine::NextFrame();
  }
  strip->SetLocalPosition(end);
  // No frame passes between resetting the strip and giving up the leading slot, so the two changes
  // show together. The slot becomes the last sibling before it is pushed, which keeps the
  // remaining slots at the front in their order.
  if (UIWeatherSlot* leading = _curFirstWeatherSlot.Get()) {
    strip->SetLocalPosition(_origenPos);
    leading->transform()->SetAsLastSibling();
    _weatherSlotPoolManager->Push(leading);
    _curFirstWeatherSlot = nullptr;
  }
  // Called last, so the strip is already settled if the callback leads to another SetWeather.
  if (self && EventRefreshWeather) EventRefreshWeather();
}
