/*
 * Shows the skills among a set's bonuses, using a few prebuilt skill rows. SetData hides the rows,
 * then goes through the bonuses and gives each skill to the first free row; a row's active flag is
 * what marks it as taken.
 */
#include "features/tooltips/detail/UIItemTooltipEquipSetEffectSkill.h"

#include "data/rows/GameEquipSetEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/tooltips/detail/ItemSetEffectParts.h"
#include "features/tooltips/detail/UIItemTooltipSkillItem.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UiParts.h"

engine::SceneObject* UIItemTooltipEquipSetEffectSkill::Build(engine::Transform* parent) {
  engine::SceneObject* section = UiParts::Rect(parent, "_uiviewEquipseteffectskill", {520, 150.0f * kRows});
  section->SetActive(false);
  auto* skills = section->AddComponent<UIItemTooltipEquipSetEffectSkill>();
  for (int i = 0; i < kRows; ++i) {
    engine::SceneObject* row = UIItemTooltipSkillItem::Build(section->transform(), "_uiviewSkill");
    engine::RectTransform::Of(row)->SetAnchoredPosition({0, 75.0f - 150.0f * i});
    skills->_uiviewSkill.emplace_back(row->GetComponent<UIItemTooltipSkillItem>());
  }
  return section;
}

void UIItemTooltipEquipSetEffectSkill::SetData(const KVNFCopyClass::InvenItem* item) {
  for (const auto& row : _uiviewSkill) UiParts::Show(row.Get(), false);
  const std::int32_t setKey = item ? ItemSetEffectParts::SetKey(item->record()) : 0;
  std::shared_ptr<GameEquipSetEffect> found = setKey ? GameEquipSetEffect::FindSingle(setKey) : nullptr;
  if (!found) return;
  const GameEquipSetEffect row = *found;
  const std::size_t count = row.setEffectTypeArray ? row.setEffectTypeArray->size() : 0;
  bool any = false;
  for (std::size_t i = 0; i < count; ++i) {
    // The array can be read without a null check here, since count is 0 when it is null.
    if ((*row.setEffectTypeArray)[i].str() != "skill") continue;
    any = true;
    const int key = row.typeValueArray && i < row.typeValueArray->size() ? (*row.typeValueArray)[i] : 0;
    const float level = row.effectValueArray && i < row.effectValueArray->size() ? (*row.effectValueArray)[i] : 0;
    for (const auto& ref : _uiviewSkill) {
      UIItemTooltipSkillItem* skill = ref.Get();
      // Rows already showing a skill are passed over, so with both rows taken a third skill is not
      // shown.
      if (!skill || skill->sceneObject()->activeSelf()) continue;
      // The level is stored as a float and cut to an int, so 2.9 becomes 2.
      skill->SetData(key, static_cast<int>(level));
      // A row that stayed hidden did not take the skill, so the same skill is tried on the next
      // free row, and this one stays free for a later bonus.
      if (skill->sceneObject()->activeSelf()) break;
    }
  }
  ShowSelf(any);
}
