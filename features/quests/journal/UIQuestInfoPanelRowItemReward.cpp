/*
 * Builds a reward cell as a list item with an icon child, and fills that icon from the cell's own
 * copy of the reward, with its tooltip switched on.
 */
#include "features/quests/journal/UIQuestInfoPanelRowItemReward.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "services/ItemsFace.h"
#include "ui/framework/UiParts.h"

engine::SceneObject* UIQuestInfoPanelRowItemReward::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, kTemplateName, {72, 72});
  root->AddComponent<engine::RecyclingListItem>();
  auto* cell = root->AddComponent<UIQuestInfoPanelRowItemReward>();
  cell->_uiInvenItem = UiParts::Rect(root->transform(), "UIInvenItem", {72, 72});
  return root;
}

void UIQuestInfoPanelRowItemReward::SetReward(const KVNF::InvenItem& item) {
  // The copy comes before the icon check, so Item() returns the new reward even when the icon is
  // gone.
  _invenItem.CopyEx(item);
  engine::SceneObject* icon = _uiInvenItem.Get();
  if (!icon) return;
  ItemsFace& items = ItemsFace::Get();
  items.SetInvenItemUseTooltip(*icon, true);
  items.SetInvenItemData(*icon, _invenItem, InvenItemIconPreset::QuestRewardItem, false, false);
}
