#include "features/enchant/window/EnchantSystemPanelControl.h"

#include "features/enchant/enchant/UIEnchantPanel.h"
#include "features/enchant/window/UIEnchantInventoryControl.h"
#include "features/enchant/window/UIEnchantSystemPanel.h"

void EnchantSystemPanelControl::OnInitialize() {
  UIEnchantInventoryControl* list = _uiEnchantSystemPanel->InventoryControl();
  if (!list) return;
  list->SetAttachItemCallbackEvent([this](const KVNFCopyClass::InvenItem& item) { return OnAttachEnchantItem(item); });
  list->SetDetachItemCallbackEvent([this](const KVNFCopyClass::InvenItem& item) { return OnDeAttachEnchantItem(item); });
  if (UIEnchantPanel* single = _uiEnchantSystemPanel->EnchantPanel()) {
    single->OnClearAttachEnchantItemEvent = [this] { OnClearAttachEnchantItem(); };
    single->OnRefreshInventory = [this] { RefreshInventory(); };
  }
}

bool EnchantSystemPanelControl::OnAttachEnchantItem(const KVNFCopyClass::InvenItem& item) {
  UIEnchantPanel* single = _uiEnchantSystemPanel->EnchantPanel();
  // A tab busy with an enchant takes no other item.
  if (!single || single->IsEnchantEffectPlay()) return false;
  const bool attached = single->SetAttachItem(item);
  if (attached) RefreshInventory();
  return attached;
}

bool EnchantSystemPanelControl::OnDeAttachEnchantItem(const KVNFCopyClass::InvenItem& /*item*/) {
  UIEnchantPanel* single = _uiEnchantSystemPanel->EnchantPanel();
  const bool detached = single && !single->IsEnchantEffectPlay() && single->OnClearAddedEnchantItem();
  if (detached) RefreshInventory();
  return detached;
}

void EnchantSystemPanelControl::OnClearAttachEnchantItem() {
  UIEnchantPanel* single = _uiEnchantSystemPanel->EnchantPanel();
  if (single && single->OnClearAddedEnchantItem()) RefreshInventory();
}

void EnchantSystemPanelControl::OnFinishEnchant() { OnClearAttachEnchantItem(); }

void EnchantSystemPanelControl::RefreshInventory() {
  if (UIEnchantInventoryControl* list = _uiEnchantSystemPanel->InventoryControl()) list->RefreshInventory();
}
