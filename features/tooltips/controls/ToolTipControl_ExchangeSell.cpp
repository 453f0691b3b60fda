/*
 * Opens an item's tooltip without buttons on the sell tab and, for an unlocked item, the sale
 * registration before it. RegistrationClose goes to that popup and undoes both: toggles off,
 * tooltips hidden.
 */
#include "features/tooltips/controls/ToolTipControl_ExchangeSell.h"

#include "features/tooltips/single/ItemSingleTooltip.h"
#include "features/tooltips/twin/ItemDetailTwinTooltip.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ExchangeFace.h"

std::function<void()> ToolTipControl_ExchangeSell::RegistrationClose() {
  std::weak_ptr<bool> life = alive();
  return [this, life] {
    // The popup can outlive this control, and the calls below would then use a dead this.
    if (life.expired()) return;
    TogglesOff();
    Twin().Hide();
    Single().Hide();
  };
}

void ToolTipControl_ExchangeSell::OpenPlain(const Item& item) {
  if (IsEquipment(item->GetSecondTabName())) {
    ClearedTwin().SetRightInvenItem(item).SetRightEventCallBack(EventEntry()).SetCloseEventCallBack(_setAllTogglesOffEvent).Show();
  } else {
    ClearedSingle().SetInvenItem(item).SetCloseCallback(_setAllTogglesOffEvent).Show();
  }
}

void ToolTipControl_ExchangeSell::OpenTooltip(const Item& item, const Item& /*equippedItem*/,
                                              engine::Transform* /*parent*/, bool /*isDisableButtons*/) {
  ExchangeFace& exchange = ExchangeFace::Get();
  if (!item || !exchange.HasExchangePanel()) return;
  // A locked item, or another exchange tab, skips the registration and goes straight to the plain
  // tooltip.
  if (exchange.IsExchangeSellTab() && !IsLocked(*item)) exchange.ExchangeSellShowRegistPopup(*item, RegistrationClose());
  OpenPlain(item);
}
