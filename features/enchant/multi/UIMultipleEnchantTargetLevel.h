#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The target level of the multi-level enchant: the level shown, min, max,
// plus and minus buttons (each enabled only where it can move the level)
// and the rate button.
class UIMultipleEnchantTargetLevel : public engine::Behaviour {
 public:
  static UIMultipleEnchantTargetLevel* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Button> _enchantPercentBtn;
  engine::Ref<engine::RichTextLabel> _enchantPercentBtnTitleText;
  engine::Ref<engine::RichTextLabel> _targetEnchantLevelTitleText;
  engine::Ref<engine::RichTextLabel> _countText;
  engine::Ref<engine::Button> _minBtn;
  engine::Ref<engine::Button> _maxBtn;
  engine::Ref<engine::Button> _plusBtn;
  engine::Ref<engine::Button> _minusBtn;
  std::function<void()> OnEnchantPercentBtnEvent;
  std::function<void()> OnMinBtnEvent;
  std::function<void()> OnMaxBtnEvent;
  std::function<void()> OnPlusBtnEvent;
  std::function<void()> OnMinusBtnEvent;

  // Shows 1 with every button disabled.
  void Reset();
  void SetCountText(int level);
  void SetMinEnchantLevel(int level) { _minEnchantLevel = level; }

 private:
  void Bind(const engine::Ref<engine::Button>& button, std::function<void()> UIMultipleEnchantTargetLevel::*event);
  int _minEnchantLevel = 1;
  int _maxEnchantLevel = 15;
};
