#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

// The skill stick: opened on a skill slot while a selectable skill is
// aimed, it turns the finger's offset from its centre (at most 64 pixels)
// into a direction and strength on the ground, camera-relative, that the
// skill-control states read as the aimed point. Releasing over the cancel
// area cancels the skill (the states ask).
class UISkillDPad : public Core::UI::BaseUIView<UISkillDPad> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UISkillDPad";
  static constexpr const char* kTemplateBuilder = "UISkillDPad";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UISkillDPad", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud, .isPool = true};
  }
  static void BuildTemplate(engine::SceneObject& root);

  static constexpr float kRadius = 64.0f;
  static constexpr float kStickScale = 1.0f / 64.0f;

  engine::Ref<engine::RectTransform> _knob;
  engine::Ref<engine::RectTransform> _cancelArea;

  // Opens the pad centred at a screen point, the knob at the centre.
  void Set(const engine::Vector3& position);
  // Touch phases of a skill finger.
  void ToucheBegin(const engine::Vector3& position);
  void ToucheMoved(const engine::Vector3& position);
  void ToucheEnded(const engine::Vector3& position);
  void Hide();
  bool IsShow() const;
  // The aimed ground point for a skill of `range`; unchanged without the
  // local player.
  void GetSkillDPadRatioPosition(float range, engine::Vector3& hitPos) const;
  bool IsCancelArea(const engine::Vector3& touchPos) const;

  const engine::Vector2& MoveDir() const { return move_dir; }
  const engine::Vector3& TotalMoveDir() const { return _totalMoveDir; }

 private:
  void MoveDrag(const engine::Vector3& position);
  // The local player may aim: present and neither dead nor groggy (the pad
  // hides when it is down).
  bool CheckPlayer();

  bool _touchStarted = false;
  engine::Vector3 _beginPos;
  engine::Vector3 _movePos;
  engine::Vector3 _totalMoveDir;
  engine::Vector2 move_dir;
};
