#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RichTextLabel;
class SceneObject;
}  // namespace engine

class GameSkillData;

namespace KVNF {
class TextItem;
}

// One skill row of the enchant screens: the orb skill an item carries at
// its level, with its name and level, its description and, on the first
// row, the skill kind and its cool time.
class UIEnchantSkill : public engine::Behaviour {
 public:
  static UIEnchantSkill* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _title;
  engine::Ref<engine::RichTextLabel> _skillTitle;
  engine::Ref<engine::RichTextLabel> _skillCooltime;
  engine::Ref<engine::Image> _skillIcon;
  engine::Ref<engine::RichTextLabel> _skillName;
  engine::Ref<engine::RichTextLabel> _skillDesc;

  // Hidden for no skill, for a skill at the same level as the row before,
  // or when the skill or its orb level has no row.
  void SetSkill(const KVNF::TextItem* skill, bool isSameLv, bool isShowTitle);

  // The item skill before and after: `skills` shows only when both exist;
  // the first row shows `before` with its title part, the second `after`
  // and hides itself when both have the same level.
  static void ShowPair(engine::SceneObject* skills, const std::vector<engine::Ref<UIEnchantSkill>>& rows,
                       const KVNF::TextItem* before, const KVNF::TextItem* after);

 protected:
  // The assets loaded for the row go with it.
  void OnDestroy() override;

 private:
  // The skill's picture, loaded in the background; it takes the place of
  // the previous one when it arrives.
  void LoadIcon(const GameSkillData& skillRow);
};
