/*
 * Sizes a grid cell and shows a costume's icon in it. Build makes the frame and the icon child;
 * SetItem can then run again on the same cell with another item.
 */
#include "ui/widgets/rewards/UICostumeRewardItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "services/ItemsFace.h"
#include "ui/framework/UiParts.h"

UICostumeRewardItem* UICostumeRewardItem::Build(engine::SceneObject& cell, float width, float height) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&cell)) frame->SetSizeDelta({width, height});
  auto* component = cell.AddComponent<UICostumeRewardItem>();
  component->_invenItem = UiParts::Rect(cell.transform(), "UIInvenItem");
  return component;
}

void UICostumeRewardItem::SetItem(const KVNFCopyClass::InvenItem& item, ItemState state, int /*changedItemKey*/) {
  _curState = state;
  engine::SceneObject* icon = _invenItem.Get();
  if (!icon) return;
  // The icon is hidden first and comes back only for the Costume state, so another state would
  // leave an empty cell while _curState still records it.
  icon->SetActive(false);
  if (state != ItemState::Costume) return;
  icon->SetActive(true);
  ItemsFace::Get().SetInvenItemData(*icon, item, InvenItemIconPreset::ClearReward, false, false);
  ItemsFace::Get().SetInvenItemUseTooltip(*icon, true);
}
