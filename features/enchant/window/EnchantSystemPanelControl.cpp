#include "features/enchant/window/EnchantSystemPanelControl.h"

#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/enchant/UIEnchantPanel.h"
#include "features/enchant/list/UIEnchantInventoryControl.h"
#include "features/enchant/result/UIEnchantResultPanel.h"
#include "features/enchant/window/UIEnchantMainPanel.h"
#include "features/enchant/window/UIEnchantSystemPanel.h"

void EnchantSystemPanelControl::OnInitialize() {
  UIEnchantInventoryControl* list = _uiEnchantSystemPanel->InventoryControl();
  if (!list) return;
  EnchantContext::getDefault()->ItemListChanged.Add(list, &UIEnchantInventoryControl::RefreshInventory);
  list->SetAttachItemCallbackEvent([this](const KVNFCopyClass::InvenItem& item) { return OnAttachEnchantItem(item); });
  list->SetDetachItemCallbackEvent([this](const KVNFCopyClass::InvenItem& item) { return OnDeAttachEnchantItem(item); });
  EnchantContext& state = *EnchantContext::getDefault();
  ObserveTabs(state, *list);
  ObserveResults(state);
}

void EnchantSystemPanelControl::ObserveTabs(EnchantContext& state, UIEnchantInventoryControl& list) {
  // The window's control lives as long as the window.
  engine::Ref<UIEnchantSystemPanel> window(_uiEnchantSystemPanel);
  const auto control = [window]() { return window ? window->Control() : nullptr; };
  state.AttachedItemsCleared.Add([control] {
    if (EnchantSystemPanelControl* c = control()) c->OnClearAttachEnchantItem();
  });
  state.ItemDetachRequested.Add([control](const KVNFCopyClass::InvenItem& item) {
    if (EnchantSystemPanelControl* c = control()) c->OnDeAttachEnchantItem(item);
  });
  state.MultiEnchantFinished.Add([control] {
    if (EnchantSystemPanelControl* c = control()) c->OnFinishEnchant();
  });
  // The single enchant's test marks the items it can take.
  engine::Ref<UIEnchantInventoryControl> shownList(&list);
  const auto markSingleEnchantable = [shownList] {
    if (UIEnchantInventoryControl* items = shownList.Get()) {
      items->SetVisibleIconCallback(
          [](const KVNFCopyClass::InvenItem& item) { return UIEnchantPanel::OnCheckVisibleItemIcon(&item); });
    }
  };
  state.SingleEnchantShown.Add(markSingleEnchantable);
  UIEnchantPanel* single = _uiEnchantSystemPanel->EnchantPanel();
  if (single && single->sceneObject()->activeInHierarchy()) markSingleEnchantable();
}

void EnchantSystemPanelControl::ObserveResults(EnchantContext& state) {
  state.EnchantResult.Add(
      [](const ItemChangeResCopyData& result, const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) {
        if (UIEnchantResultPanel* screen = ResultScreen(onClose)) screen->ShowEnchant(result, item, std::move(onClose));
      });
  state.EnchantSuccessionResult.Add([](const ItemChangeResCopyData& reply, const KVNFCopyClass::InvenItem& target,
                                       const KVNFCopyClass::InvenItem& after, std::function<void()> onClose) {
    if (UIEnchantResultPanel* screen = ResultScreen(onClose))
      screen->ShowEnchantSuccession(reply, target, after, std::move(onClose));
  });
  state.OptionSuccessionResult.Add([](const ItemChangeResCopyData& reply, const KVNF::TextItem& carried,
                                      const KVNFCopyClass::InvenItem& source, std::function<void()> onClose) {
    if (UIEnchantResultPanel* screen = ResultScreen(onClose))
      screen->ShowOptionSuccession(reply, carried, source, std::move(onClose));
  });
}

bool EnchantSystemPanelControl::OnAttachEnchantItem(const KVNFCopyClass::InvenItem& item) {
  UIEnchantMainPanel* host = _uiEnchantSystemPanel->MainPanel();
  const bool attached = host && host->OnAttachEnchantItem(item);
  if (attached) RefreshInventory();
  return attached;
}

bool EnchantSystemPanelControl::OnDeAttachEnchantItem(const KVNFCopyClass::InvenItem& item) {
  UIEnchantMainPanel* host = _uiEnchantSystemPanel->MainPanel();
  const bool detached = host && host->OnDeAttachEnchantItem(item);
  if (detached) RefreshInventory();
  return detached;
}

void EnchantSystemPanelControl::OnClearAttachEnchantItem() {
  UIEnchantMainPanel* host = _uiEnchantSystemPanel->MainPanel();
  if (host && host->OnClearAttachEnchantItem()) RefreshInventory();
}

void EnchantSystemPanelControl::OnFinishEnchant() {
  UIEnchantMainPanel* host = _uiEnchantSystemPanel->MainPanel();
  if (host && host->OnFinishEnchantItem()) RefreshInventory();
}

void EnchantSystemPanelControl::RefreshInventory() { EnchantContext::NotifyItemListChanged(); }

UIEnchantResultPanel* EnchantSystemPanelControl::ResultScreen(const std::function<void()>& onClose) {
  UIEnchantResultPanel* screen = UIEnchantResultPanel::CreateOrGetDefault();
  if (!screen) {
    // Without the screen the answer is processed at once.
    if (onClose) onClose();
    return nullptr;
  }
  return screen;
}
