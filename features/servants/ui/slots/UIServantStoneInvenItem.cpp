/*
 * Builds the soul-stone slot and fills it from an inventory item: the item's data row gives the
 * key kept for ItemKey() and the rarity that picks the cover, while ItemsFace draws the icon.
 * BuildTemplate has to run first, since it creates the two children that the fill writes to.
 */
#include "features/servants/ui/slots/UIServantStoneInvenItem.h"

#include "core/MirelHelper.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "ui/framework/UiParts.h"

UIServantStoneInvenItem* UIServantStoneInvenItem::BuildTemplate(engine::SceneObject& root) {
  auto* slot = root.AddComponent<UIServantStoneInvenItem>();
  engine::SceneObject* icon = engine::RectLayout::Fill().Place(UiParts::Rect(root.transform(), "UIInvenItem"));
  slot->_icon = icon;
  slot->_cover =
      engine::RectLayout::Fill().Place(UiParts::Rect(root.transform(), "RarityCover"))->AddComponent<engine::Image>();
  return slot;
}

void UIServantStoneInvenItem::SetDataItemServantStone(const KVNFCopyClass::InvenItem* item) {
  // Without an item or its data row the slot is left as it was, old key included.
  if (!item) return;
  const auto row = item->itemData();
  if (!row) return;
  _itemKey = row->Key;
  ItemsFace& items = ItemsFace::Get();
  if (engine::SceneObject* icon = _icon.Get()) {
    items.SetInvenItemData(*icon, *item, InvenItemIconPreset::ClearReward, false, false);
    items.SetInvenItemUseTooltip(*icon, true);
  }
  if (engine::Image* cover = _cover.Get()) {
    cover->SetSprite(MirelIconCache::GetSMStoneRarityCoverImageArrayIndex(MirelHelper::GetSMStoneRarityNum(&row->rarity.str())));
  }
}
