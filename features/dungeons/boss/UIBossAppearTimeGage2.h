#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The older boss appear gauge, with fixed texts: a minutes and a seconds
// label count the wait for a tower boss down, a help button shows why the
// player waits, and at the end of the wait the boss gauges of the floors
// it was given are asked for again. No screen of the client places it; a
// host's template may. Its parts are made under the host's object on first
// use. Main thread only.
class UIBossAppearTimeGage2 : public engine::Behaviour {
 public:
  static constexpr const char* kHelpText =
      "보스와 전투를 위해서는 공간의 균열이\n생기기를 기다려야 합니다.";
  static constexpr const char* kTitleText = "보스 출현";

  // The gauge on `host`, made with its parts on first use.
  static UIBossAppearTimeGage2& On(engine::SceneObject& host);

  engine::Ref<engine::Button> _helpMessageBtn;
  engine::Ref<engine::RichTextLabel> _helpMessageText, _minuteTimeText, _secondTimeText, _titleText;

  UIBossAppearTimeGage2();

  void Show();
  void Hide();
  // The wait runs from `cur` to `max` seconds; nothing when none is left.
  void SetHP(int cur, int max);
  void SetReReqInfo(int tower_key, int req_begin_floor, int req_end_floor);
  void OnClickHelpMessage();
  void CloseHelpMessage();
  bool IsHelpMessageShown() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Build();
  void UpdateTimer(float cur, float tot);
  engine::SceneObject* HelpGroup() const;

  std::string _bossAppearTimerHash, _helpMsgTimerHash;
  int _req_begin_floor = 0, _req_end_floor = 0, _tower_key = 0;
};
