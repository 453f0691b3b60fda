#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The target level of the multi-level enchant: the level shown, min, max,
// plus and minus buttons (each enabled only where it can move the level)
// and the rate button. The multi-level panel it is part of wires the
// buttons to its control.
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

  // Shows 1 with every button disabled.
  void Reset();
  void SetCountText(int level);
  void SetMinEnchantLevel(int level) { _minEnchantLevel = level; }

 private:
  int _minEnchantLevel = 1;
  int _maxEnchantLevel = 15;
};
