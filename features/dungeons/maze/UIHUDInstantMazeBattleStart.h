#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Animator;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The battle start countdown of a maze room: given the seconds until the
// battle starts, it shows its animation for the last four of them, played
// at the speed that fits its longest clip into those four seconds.
class UIHUDInstantMazeBattleStart : public Core::UI::BaseUIView<UIHUDInstantMazeBattleStart> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/InstantMaze/UIHUDInstantMazeBattleStart";
  static constexpr const char* kBuilder = "UIHUDInstantMazeBattleStart";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHUDInstantMazeBattleStart", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Animator> _animatorRoot;
  engine::Ref<engine::RichTextLabel> _countText;
  // The clip lengths of the animator's controller, in seconds.
  std::vector<float> _clipLengths;
  int _countDownRemainTime = 4;

  UIHUDInstantMazeBattleStart* SetTime(std::int64_t remain_sec);
  std::int64_t RemainSec() const { return _remainSec; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Play();

  std::int64_t _remainSec = 0;
};
