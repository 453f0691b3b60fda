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

  engine::Ref<engine::RichTextLabel> titleText;
  engine::Ref<engine::RichTextLabel> prevText;
  engine::Ref<engine::RichTextLabel> nextText;
  engine::Ref<engine::RichTextLabel> upText;
  engine::Ref<engine::RichTextLabel> downText;
  engine::Ref<engine::SceneObject> upArrow;
  engine::Ref<engine::SceneObject> downArrow;
  engine::Ref<engine::SceneObject> newMark;
  engine::Ref<engine::SceneObject> noneMark;
  engine::Ref<engine::SceneObject> glow;
  engine::Ref<engine::SceneObject> arrowMark;

  void SetTexts(const std::string& title, const std::string& prev, const std::string& next);
  // Hides the arrows, the new and none marks and the glow.
  void HideMarks();
  void ShowUp(const std::string& difference);
  void ShowDown(const std::string& difference);
  void SetShown(bool shown);
};
