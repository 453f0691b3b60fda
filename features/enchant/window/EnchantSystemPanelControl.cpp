#include "features/enchant/window/EnchantSystemPanelControl.h"

#include "features/enchant/enchant/UIEnchantPanel.h"
#include "features/enchant/multi/UIMultipleEnchantPanel.h"
#include "features/enchant/multi/UIMultipleEnchantPanelControl.h"
#include "features/enchant/result/UIEnchantResultPanel.h"
#include "features/enchant/window/UIEnchantInventoryControl.h"
#include "features/enchant/window/UIEnchantSystemPanel.h"

void EnchantSystemPanelControl::OnInitialize() {
  UIEnchantInventoryControl* list = _uiEnchantSystemPanel->InventoryControl();
  if (!list) return;
  list->SetAttachItemCallbackEvent([this](const KVNFCopyClass::InvenItem& item) { return OnAttachEnchantItem(item); });
  list->SetDetachItemCallbackEvent([this](const KVNFCopyClass::InvenItem& item) { return OnDeAttachEnchantItem(item); });
  if (UIMultipleEnchantPanel* multi = _uiEnchantSystemPanel->MultipleEnchantPanel()) {
    multi->OnClearAttachEnchantItemEvent = [this] { OnClearAttachEnchantItem(); };
    multi->OnDeAttachEnchantItemEvent = [this](const KVNFCopyClass::InvenItem& item) { OnDeAttachEnchantItem(item); };
    multi->OnFinishEnchantEvent = [this] { OnFinishEnchant(); };
  }
  if (UIEnchantPanel* single = _uiEnchantSystemPanel->EnchantPanel()) {
    single->OnClearAttachEnchantItemEvent = [this] { OnClearAttachEnchantItem(); };
    single->OnRefreshInventory = [this] { RefreshInventory(); };
    single->ShowFullScreenResult = [this](const ItemChangeResCopyData& result, const KVNFCopyClass::InvenItem& item,
                                          std::function<void()> onClose) {
      ShowEnchantResult(result, item, std::move(onClose));
    };
  }
}

bool EnchantSystemPanelControl::OnAttachEnchantItem(const KVNFCopyClass::InvenItem& item) {
  if (UIMultipleEnchantPanel* multi = MultiTab()) {
    const bool attached = multi->OnAttachEnchantItem(item);
    if (attached) RefreshInventory();
    return attached;
  }
  UIEnchantPanel* single = _uiEnchantSystemPanel->EnchantPanel();
  // A tab busy with an enchant takes no other item.
  if (!single || single->IsEnchantEffectPlay()) return false;
  const bool attached = single->SetAttachItem(item);
  if (attached) RefreshInventory();
  return attached;
}

bool EnchantSystemPanelControl::OnDeAttachEnchantItem(const KVNFCopyClass::InvenItem& item) {
  if (UIMultipleEnchantPanel* multi = MultiTab()) {
    const bool detached = multi->OnDeAttachEnchantItem(&item);
    if (detached) RefreshInventory();
    return detached;
  }
  UIEnchantPanel* single = _uiEnchantSystemPanel->EnchantPanel();
  const bool detached = single && !single->IsEnchantEffectPlay() && single->OnClearAddedEnchantItem();
  if (detached) RefreshInventory();
  return detached;
}

void EnchantSystemPanelControl::OnClearAttachEnchantItem() {
  if (UIMultipleEnchantPanel* multi = MultiTab()) {
    if (multi->Control() && multi->Control()->OnClearAddedEnchantItem()) RefreshInventory();
    return;
  }
  UIEnchantPanel* single = _uiEnchantSystemPanel->EnchantPanel();
  if (single && single->OnClearAddedEnchantItem()) RefreshInventory();
}

void EnchantSystemPanelControl::OnFinishEnchant() {
  if (UIMultipleEnchantPanel* multi = MultiTab()) {
    if (multi->Control()) multi->Control()->OnFinishEnchant();
    RefreshInventory();
    return;
  }
  OnClearAttachEnchantItem();
}

UIMultipleEnchantPanel* EnchantSystemPanelControl::MultiTab() const {
  return _uiEnchantSystemPanel->IsMultiEnchantTab() ? _uiEnchantSystemPanel->MultipleEnchantPanel() : nullptr;
}

void EnchantSystemPanelControl::RefreshInventory() {
  if (UIEnchantInventoryControl* list = _uiEnchantSystemPanel->InventoryControl()) list->RefreshInventory();
}

void EnchantSystemPanelControl::ShowEnchantResult(const ItemChangeResCopyData& result,
                                                  const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) {
  UIEnchantResultPanel* screen = UIEnchantResultPanel::CreateOrGetDefault();
  if (!screen) {
    // Without the screen the answer is processed at once.
    if (onClose) onClose();
    return;
  }
  screen->OnRefreshInventory = [this] { RefreshInventory(); };
  screen->ShowEnchant(result, item, std::move(onClose));
}
