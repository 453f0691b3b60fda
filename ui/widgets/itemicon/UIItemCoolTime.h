#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RichTextLabel;
}  // namespace engine

// The cool-time display on an item icon: a filling overlay and the time
// left as text, driven by a frame timer of its own. Inactive while idle.
class UIItemCoolTime : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> acCoolTimeImg;
  engine::Ref<engine::RichTextLabel> acCoolTimeText;

  UIItemCoolTime();

  // Shows the display and runs it from `cur` to `target` seconds.
  void Play(float cur, float target);
  // Ends it without the finish step and hides it.
  void Stop();
  float RemainTime() const { return remainTime_; }

  void OnDestroy() override;

 private:
  void OnUpdateCoolTime(float cur, float target);
  void OnFinishCoolTime();

  std::string _timerHash;
  float remainTime_ = 0.0f;
  bool _isDestroy = false;
};
