/*
 * Gives each icon the private shop's housing or general preset, with notice and lock both off; an
 * empty item leaves the icon as it was.
 */
#include "features/items/inventory/PrivateShopItemControl.h"

#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

void PrivateShopItemControl::SetItem(UIInvenItem& uiItem, const Item& invenItem,
                                     UICommonInvenItemPanelContext& /*context*/) {
  if (!invenItem) return;
  uiItem.SetData(invenItem,
                 invenItem->IsHousingItemTab() ? InvenItemIconPreset::PrivateShopHousing : InvenItemIconPreset::PrivateShop,
                 false, false);
}
