#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// A small gauge of a host panel (the skill HUD, the world map panel): while
// the player waits for a tower boss it fills towards the boss's appearance
// and counts the waiting time down; on an ordeal tower floor it shows the
// boss's health ratio and the time left in the boss's status. When its
// timer ends it asks the server again for the boss gauges of the floors it
// was given. Its parts are made under the host's object on first use.
// Main thread only.
class UIBossAppearTimeGage : public engine::Behaviour {
 public:
  enum class BossGaugeType : int { Boss_Appear_Gauge = 0, Boss_Hp_Gauge = 1 };
  // The boss statuses the look depends on.
  static constexpr int kStatusAppear = 0;
  static constexpr int kStatusOpen = 1;
  static constexpr int kStatusCoolTime = 2;
  static constexpr int kStatusDead = 3;

  // The gauge on `host`, made with its parts on first use.
  static UIBossAppearTimeGage& On(engine::SceneObject& host);

  engine::Ref<engine::Button> _helpMessageBtn, _helpMessgaeCloseBtn, _buttonMessage;
  engine::Ref<engine::RichTextLabel> _helpMessageText, _titleText, _timerText;
  engine::Ref<engine::Image> _bossGauge, _bossIcon, _bossDeathIcon;
  engine::Ref<engine::SceneObject> _inactiveObj;
  engine::Ref<engine::Transform> _messagePosition;

  UIBossAppearTimeGage();

  void Show(int status, int ttowerKey);
  void SetTimer(int cur, int max);
  void SetGauge(int cur, int max);
  void SetGauge(float ratio);
  void SetReReqInfo(int tower_key, int req_begin_floor, int req_end_floor);
  void Hide();
  void OnClickHelpMessage();
  void OnClickHelpMessageCloseBtn();
  void OnClickMessage();

  BossGaugeType CurGaugeType() const { return _curGaugeType; }
  int CurStatus() const { return _curStatus; }
  bool IsHelpMessageShown() const;
  // The description lines shown.
  std::vector<std::string> DescLines() const;
  // The remaining-time message of the last tick.
  std::string RemainTimeMessage();
  // The timer text of `seconds` left.
  static std::string TimerText(int seconds);
  // Asks the server again for the boss gauges of the tower's floors from
  // `beginFloor` to `endFloor`; a begin floor of 0 or below asks nothing.
  static void AskGaugesAgain(int towerKey, int beginFloor, int endFloor);

 protected:
  void OnDestroy() override;

 private:
  void Build();
  void InitControl();
  void SetState(int status);
  void SetBossIcons();
  void SetTitle();
  void SetDesc();
  engine::RichTextLabel* TakeLine();
  void UpdateTimer(float cur, float tot);
  void FinishTimer();

  std::string _bossAppearTimerHash, _helpMsgTimerHash;
  int _req_begin_floor = 0, _req_end_floor = 0, _tower_key = 0;
  BossGaugeType _curGaugeType = BossGaugeType::Boss_Appear_Gauge;
  int _curStatus = 0;
  int _curStartTime = 0, _maxTime = 0;
  int _day = 0, _hour = 0, _minute = 0, _second = 0;
  std::vector<engine::Ref<engine::RichTextLabel>> _messagePool, _activatedMessageList;
  std::string STR_PREFIX_MESSAGE_REMAINTIME_TO_END, STR_PREFIX_MESSAGE_REMAINTIME_TO_START;
  bool _isInit = false;
};
