#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "net/connector/records/shared_content.pb.h"
#include "ui/framework/UICommonPoolManager.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class UIWeatherSlot;

// The strip of weather icons: the previous leading weather, the weather now
// and the next two, sliding by one place over the current weather period.
class UIWeatherForecastPanelWeather : public engine::Behaviour {
 public:
  static constexpr int MAX_SLOT = 3;

  static UIWeatherForecastPanelWeather* BuildTemplate(engine::SceneObject& root);

  engine::Ref<UIWeatherSlot> _weatherSlot;
  engine::Ref<engine::Transform> _movingTrans;
  engine::Ref<engine::Transform> _movingTarget;

  void SetWeather(const KVNF::WeatherForecastOfFloor& data, std::function<void()> refreshCallback);
  void Hide();

  // The slots in use, in strip order.
  std::vector<UIWeatherSlot*> Slots() const;
  int TotalTime() const { return _totalTime; }
  int RemainTime() const { return _remainTime; }

 protected:
  void OnEnable() override;

 private:
  void InitControl();
  void FillSlots();
  UIWeatherSlot* TakeSlot(int id, bool isActive);
  void StartSlide();
  engine::Routine Slide(float total, float remain);

  std::unique_ptr<UICommonPoolManager<UIWeatherSlot>> _weatherSlotPoolManager;
  engine::Ref<UIWeatherSlot> _curFirstWeatherSlot;
  std::vector<int> _weatherList;
  int _weatherBackup = 0;
  int _totalTime = 0;
  int _remainTime = 0;
  engine::Vector3 _origenPos;
  engine::RoutineHandle _routine;
  std::function<void()> EventRefreshWeather;
  std::optional<KVNF::WeatherForecastOfFloor> backupData;
  bool _isInit = false;
};
