#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace KVNF {
class InstanceDungeonInfo;
}  // namespace KVNF
namespace engine {
class Button;
class RichTextLabel;
class Transform;
}  // namespace engine

// The maze season on the information screen: its status and its time
// left, counted down from the moment the floor's details are drawn ("-"
// once stopped or run out, and without a season); the season reward
// button raises the screen's reward event.
class UIInstantMazeInfoSeasonInfo : public engine::Behaviour {
 public:
  using Event = std::function<void()>;
  static constexpr int kStatusOpen = 2;

  static UIInstantMazeInfoSeasonInfo* Build(engine::Transform* parent, engine::Vector2 position);

  engine::Ref<engine::RichTextLabel> _titleLabel, _seasonRemainTimeLabel, _seasonStatusLabel;
  engine::Ref<engine::Button> _seasonRewardButton;

  UIInstantMazeInfoSeasonInfo();

  void SetData(const KVNF::InstanceDungeonInfo& record, Event reward);
  // The status text of the status; the time left is the stored one.
  void SetSeasonStatus(int status, std::int64_t remainTime);
  void StopTimer();
  std::int64_t RemainTime() const { return _remainTime; }
  int CurSeason() const { return _curSeason; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Init();
  void PlayTimer(float targetTime);

  bool _isInit = false;
  int _curSeason = 1;
  int _seasonStatus = 0;
  int _myRank = 0;
  int _myGrade = 0;
  std::int64_t _remainTime = 0;
  std::string TIMER_HASH;
  Event _rankRewardEvent;
};
