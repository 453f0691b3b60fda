/*
 * Draws a sell-list icon with the housing or the exchange preset, leaves it untouched for a null
 * item, and inherits selection and double touch from the base control.
 */
#include "features/items/inventory/ExchangeSellItemControl.h"

#include "features/items/icon/UIInvenItem.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"

void ExchangeSellItemControl::SetItem(UIInvenItem& uiItem, const Item& invenItem,
                                      UICommonInvenItemPanelContext& /*context*/) {
  if (!invenItem) return;
  uiItem.SetData(invenItem,
                 invenItem->IsHousingItemTab() ? InvenItemIconPreset::PrivateShopHousing : InvenItemIconPreset::ExchangeItem,
                 false, false);
}
