#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
}  // namespace engine

// One value row of the enchant comparison: the stat's title, its value
// before and after, the difference with an up or down arrow, and the marks
// of a new option.
class UIEnchantAbility : public engine::Behaviour {
 public:
  static UIEnchantAbility* BuildTemplate(engine::SceneObject& root, bool isSubAbility);

  engine::Ref<engine::RichTextLabel> _textTitle;
  engine::Ref<engine::RichTextLabel> _textPreviousValue;
  engine::Ref<engine::RichTextLabel> _textNextValue;
  engine::Ref<engine::RichTextLabel> _textUpValue;
  engine::Ref<engine::RichTextLabel> _textDownValue;
  engine::Ref<engine::SceneObject> _objUpArrow;
  engine::Ref<engine::SceneObject> _objDownArrow;
  engine::Ref<engine::SceneObject> _objNewMark;
  engine::Ref<engine::SceneObject> _objNoneMark;
  engine::Ref<engine::SceneObject> _objEffectEnchantInfoAbilityGlow;
  // The arrow between the previous and the next value.
  engine::Ref<engine::SceneObject> _objArrowIcon;
  // The row's own object, shown and hidden as a whole.
  engine::Ref<engine::SceneObject> _abilRoot;
  bool isSubAbility = false;
  bool isInit = false;

  engine::SceneObject* newEffect() const { return _objEffectEnchantInfoAbilityGlow.Get(); }
  // Once, when the row is made: the row's root, and the arrow shown on
  // sub-ability rows only.
  void InitControl();

  void SetTexts(const std::string& title, const std::string& prev, const std::string& next);
  // Hides the arrows, the new and none marks and the glow.
  void HideMarks();
  void ShowUp(const std::string& difference);
  void ShowDown(const std::string& difference);
  void SetShown(bool shown);
};
