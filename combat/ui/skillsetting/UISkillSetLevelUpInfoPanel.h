#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UISkillSetIcon;
class UISkillSetListItemContext;
namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The current and next level texts of the selected skill or CP entry on
// the skill screen, or only the condition text for a skill not learned
// yet; its level-up effect plays while the selection carries a level-up
// mark.
class UISkillSetLevelUpInfoPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> _root;
  engine::Ref<engine::SceneObject> _curInfoObj;
  engine::Ref<engine::SceneObject> _nextInfoObj;
  engine::Ref<engine::SceneObject> _arrowImage;
  engine::Ref<engine::RichTextLabel> _curNameText;
  engine::Ref<engine::RichTextLabel> _curDescText;
  engine::Ref<engine::RichTextLabel> _nextNameText;
  engine::Ref<engine::RichTextLabel> _nextDescText;
  engine::Ref<engine::RichTextLabel> _conditionText;
  std::vector<engine::Ref<UISkillSetIcon>> _icons;
  engine::Ref<engine::SceneObject> _effectLvUp;

  static UISkillSetLevelUpInfoPanel* Build(engine::Transform* parent);

  void Show(UISkillSetListItemContext& item, const std::string& name, int curLevel, const std::string& curDesc,
            int nextLevel, const std::string& nextDesc);
  void Hide();
  bool IsShow() const;

 protected:
  void Start() override;
  void OnDisable() override;
};
