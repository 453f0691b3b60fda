#include "features/items/inventory/PrivateShopItemControl.h"

#include "features/items/icon/UIInvenItem.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"

void PrivateShopItemControl::SetItem(UIInvenItem& uiItem, const Item& invenItem,
                                     UICommonInvenItemPanelContext& /*context*/) {
  if (!invenItem) return;
  uiItem.SetData(invenItem,
                 invenItem->IsHousingItemTab() ? InvenItemIconPreset::PrivateShopHousing : InvenItemIconPreset::PrivateShop,
                 false, false);
}
