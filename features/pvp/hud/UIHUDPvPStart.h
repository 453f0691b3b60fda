#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class RichTextLabel;
class SceneObject;
}  // namespace engine

namespace UI::HUD::Pvp {

// The count down to a fight's start, shared by the arena and the alliance
// battle: its animated root stays hidden until the last four seconds,
// then shows the whole seconds left. Main thread only.
class UIHUDPvPStart : public Core::UI::BaseUIView<UIHUDPvPStart> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/Pvp/UIHUDPvPStart";
  static constexpr const char* kBuilder = "UIHUDPvPStart";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHUDPvPStart", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // Seconds until the fight starts, counted from now.
  UIHUDPvPStart* SetTime(std::int64_t remain_sec);
  std::int64_t RemainSec() const { return _remainSec; }
  bool IsCountingDown() const;
  static constexpr int kCountDownRemainTime = 4;

  engine::Ref<engine::SceneObject> _animatorRoot;
  engine::Ref<engine::RichTextLabel> _countLabel;

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::int64_t _remainSec = 0;
  int _countDownRemainTime = kCountDownRemainTime;
  float _elapsed = 0;
};

}  // namespace UI::HUD::Pvp
