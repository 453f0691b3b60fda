/*
 * Opens the tooltip of a private shop item, preceded by the registration window when the shop is
 * not selling and the item is unlocked.
 */
#include "features/tooltips/controls/ToolTipControl_PrivateShop.h"

#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ExchangeFace.h"

void ToolTipControl_PrivateShop::OpenTooltip(const Item& item, const Item& /*equippedItem*/,
                                             engine::Transform* /*parent*/, bool /*isDisableButtons*/) {
  ExchangeFace& exchange = ExchangeFace::Get();
  if (!item || !exchange.HasPrivateShop()) return;
  // A selling shop or a locked item skips only the window; the tooltip below opens in either case.
  if (!exchange.IsPrivateShopSellStatus() && !IsLocked(*item)) {
    exchange.ShowPrivateShopRegisterWnd(*item, RegistrationClose());
  }
  OpenPlain(item);
}
