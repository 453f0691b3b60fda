#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Animator;
class RichTextLabel;
class SceneObject;
}  // namespace engine

namespace UI::HUD::Pvp {

// The count down to a fight's start, shared by the arena and the alliance
// battle. Its animated root stays hidden until the last four seconds: a
// delayed call on the view (scaled time) then shows it and plays the
// countdown animation at the speed that makes its longest clip last those
// four seconds. The label draws the whole seconds the animation has left.
// Main thread only.
class UIHUDPvPStart : public Core::UI::BaseUIView<UIHUDPvPStart> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/Pvp/UIHUDPvPStart";
  static constexpr const char* kBuilder = "UIHUDPvPStart";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHUDPvPStart", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // Seconds until the fight starts, counted from the view's start (or from
  // now, when it has started already).
  UIHUDPvPStart* SetTime(std::int64_t remain_sec);
  std::int64_t RemainSec() const { return _remainSec; }
  bool IsCountingDown() const;
  static constexpr int kCountDownRemainTime = 4;
  // The countdown animation's state and clip length; the longest clip of
  // its controller.
  static constexpr const char* kCountDownState = "PvpCountDown";
  static constexpr float kCountDownClipSeconds = 3.0f;
  static float LongestClipLength();

  engine::Ref<engine::SceneObject> _animatorRoot;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::RichTextLabel> _countLabel;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ScheduleCountDown();
  engine::Routine WaitAndPlay(float seconds);
  void PlayCountDown();

  std::int64_t _remainSec = 0;
  int _countDownRemainTime = kCountDownRemainTime;
  bool _started = false;
  engine::RoutineHandle _wait;
};

}  // namespace UI::HUD::Pvp
