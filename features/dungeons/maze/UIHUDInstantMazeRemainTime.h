#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The instant maze's remaining-time clock in minutes and seconds (hours are
// not shown), blinking through its last half minute, and a description a
// touch on the clock opens for 10 seconds.
class UIHUDInstantMazeRemainTime : public engine::Behaviour {
 public:
  static constexpr float kDescSeconds = 10.0f;
  static constexpr int kBlinkSeconds = 30;

  static UIHUDInstantMazeRemainTime* Build(engine::Transform* parent);

  engine::Ref<engine::SceneObject> _root;
  engine::Ref<engine::RichTextLabel> _timeText, _descText;
  engine::Ref<engine::Button> _button;

  UIHUDInstantMazeRemainTime();

  void PlayRemainTimer(float remainTime);
  void StopRemainTimer();
  void Clear();
  void SetTimerText(const std::string& desc);
  void OnClickRemainTime();
  // "mm:ss" of the remaining seconds as the clock shows them.
  static std::string ClockText(float remainSeconds);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void InitControl();
  void OnTick(float remain);
  void OnEnd();
  void SetAlpha(float alpha);

  std::string HASH_REMAIN_TIMER, HASH_DESC;
  float _currentDuration = 0.0f;
  bool _isInit = false;
};
