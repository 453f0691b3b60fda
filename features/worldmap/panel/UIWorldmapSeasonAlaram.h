#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The season countdown of the ordeal tower's button: shown only for that
// tower while its ranking has a season status, counting down the seconds
// the ranking reports on its own named frame timer.
class UIWorldmapSeasonAlaram : public engine::Behaviour {
 public:
  static constexpr int kSeasonTowerKey = 3;
  static constexpr int kSeasonRankingType = 5;

  static UIWorldmapSeasonAlaram* Build(engine::SceneObject& object);

  void Show(int towerKey);
  void Hide();
  void PlayRemainTime();
  void OnUpdateRemainTime(float cur, float target);
  void OnFinishRemainTime();
  const std::string& TimerHash() const { return _timerHash; }

  engine::Ref<engine::Text> seasonStatusText;
  engine::Ref<engine::Text> seasonRemainTimeText;

 private:
  float _seasonRemainTime = 0.0f;
  std::string _timerHash;
};
