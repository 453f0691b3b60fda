#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "features/tooltips/detail/UIItemTooltipBaseItem.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class UIItemTooltipSkillItem;

// The skills a costume set's bonuses give, one skill row each.
class UIItemTooltipEquipSetEffectSkill : public UIItemTooltipBaseItem {
 public:
  static constexpr int kRows = 2;
  static engine::SceneObject* Build(engine::Transform* parent);

  void SetData(const KVNFCopyClass::InvenItem* item) override;

  std::vector<engine::Ref<UIItemTooltipSkillItem>> _uiviewSkill;
};
