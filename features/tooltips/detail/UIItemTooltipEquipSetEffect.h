#pragma once

#include "engine/core/Ref.h"
#include "features/tooltips/detail/UIItemTooltipBaseItem.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

class UIItemTooltipEquipSetEffectAbility;
class UIItemTooltipEquipSetEffectSkill;
class UIItemTooltipEquipSetEffectSlot;

// The costume set an item belongs to: the worn parts, the set bonuses and
// the set skills; shown only for an item of a set.
class UIItemTooltipEquipSetEffect : public UIItemTooltipBaseItem {
 public:
  static engine::SceneObject* Build(engine::Transform* parent);

  void SetData(const KVNFCopyClass::InvenItem* item) override;

  engine::Ref<engine::Text> _richTextLabelTitle;
  engine::Ref<UIItemTooltipEquipSetEffectSlot> _uiviewEquipseteffectslot;
  engine::Ref<UIItemTooltipEquipSetEffectAbility> _uiviewEquipseteffectability;
  engine::Ref<UIItemTooltipEquipSetEffectSkill> _uiviewEquipseteffectskill;
};
