/*
 * Puts three parts, worn slots, bonuses and skills, under one title and feeds them the same item.
 * Build creates the parts as children and keeps references to them; SetData hides them, passes the
 * item on only if it has a set key, and lets each part decide whether to show itself. The
 * section's own visibility follows the set key alone.
 */
#include "features/tooltips/detail/UIItemTooltipEquipSetEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/tooltips/detail/ItemSetEffectParts.h"
#include "features/tooltips/detail/UIItemTooltipEquipSetEffectAbility.h"
#include "features/tooltips/detail/UIItemTooltipEquipSetEffectSkill.h"
#include "features/tooltips/detail/UIItemTooltipEquipSetEffectSlot.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"

engine::SceneObject* UIItemTooltipEquipSetEffect::Build(engine::Transform* parent) {
  engine::SceneObject* section = UiParts::Rect(parent, "acEquipSetEffectItem", {520, 560});
  section->SetActive(false);
  auto* set = section->AddComponent<UIItemTooltipEquipSetEffect>();
  engine::Transform* t = section->transform();
  set->_richTextLabelTitle = UiParts::MarkupLabel(t, "_richTextLabelTitle", {500, 30}, {0, 265});
  engine::SceneObject* slot = UIItemTooltipEquipSetEffectSlot::Build(t);
  // The part's Build takes no offset, so its place in the section is set here afterwards.
  engine::RectTransform::Of(slot)->SetAnchoredPosition({0, 195});
  set->_uiviewEquipseteffectslot = slot->GetComponent<UIItemTooltipEquipSetEffectSlot>();
  engine::SceneObject* ability = UIItemTooltipEquipSetEffectAbility::Build(t);
  engine::RectTransform::Of(ability)->SetAnchoredPosition({0, 90});
  set->_uiviewEquipseteffectability = ability->GetComponent<UIItemTooltipEquipSetEffectAbility>();
  engine::SceneObject* skill = UIItemTooltipEquipSetEffectSkill::Build(t);
  engine::RectTransform::Of(skill)->SetAnchoredPosition({0, -130});
  set->_uiviewEquipseteffectskill = skill->GetComponent<UIItemTooltipEquipSetEffectSkill>();
  return section;
}

void UIItemTooltipEquipSetEffect::SetData(const KVNFCopyClass::InvenItem* item) {
  UIItemTooltipBaseItem* parts[] = {_uiviewEquipseteffectslot.Get(), _uiviewEquipseteffectability.Get(),
                                    _uiviewEquipseteffectskill.Get()};
  // Needed before the fill: a part that finds no set row returns without hiding itself, and would
  // keep showing the previous item's set.
  for (UIItemTooltipBaseItem* part : parts) UiParts::Show(part, false);
  const bool hasSet = item && ItemSetEffectParts::SetKey(item->record()) != 0;
  if (hasSet) {
    UiParts::SetText(_richTextLabelTitle, StringsFace::Text("comn_cosmetic_set"));
    for (UIItemTooltipBaseItem* part : parts)
      if (part) part->SetData(item);
  }
  // Shown for a nonzero key even if the parts found no set row, which leaves the title alone.
  ShowSelf(hasSet);
}
