#include "features/enchant/window/EnchantSystemPanelControl.h"

#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/enchant/UIEnchantPanel.h"
#include "features/enchant/list/UIEnchantInventoryControl.h"
#include "features/enchant/multi/UIMultipleEnchantPanel.h"
#include "features/enchant/result/UIEnchantResultPanel.h"
#include "features/enchant/window/UIEnchantMainPanel.h"
#include "features/enchant/window/UIEnchantSystemPanel.h"

void EnchantSystemPanelControl::OnInitialize() {
  UIEnchantInventoryControl* list = _uiEnchantSystemPanel->InventoryControl();
  if (!list) return;
  EnchantContext::getDefault()->ItemListChanged.Add(list, &UIEnchantInventoryControl::RefreshInventory);
  list->SetAttachItemCallbackEvent([this](const KVNFCopyClass::InvenItem& item) { return OnAttachEnchantItem(item); });
  list->SetDetachItemCallbackEvent([this](const KVNFCopyClass::InvenItem& item) { return OnDeAttachEnchantItem(item); });
  if (UIMultipleEnchantPanel* multi = _uiEnchantSystemPanel->MultipleEnchantPanel()) {
    multi->OnClearAttachEnchantItemEvent = [this] { OnClearAttachEnchantItem(); };
    multi->OnDeAttachEnchantItemEvent = [this](const KVNFCopyClass::InvenItem& item) { OnDeAttachEnchantItem(item); };
    multi->OnFinishEnchantEvent = [this] { OnFinishEnchant(); };
  }
  if (UIEnchantPanel* single = _uiEnchantSystemPanel->EnchantPanel()) {
    single->OnClearAttachEnchantItemEvent = [this] { OnClearAttachEnchantItem(); };
    // The single enchant's test marks the items it can take.
    engine::Ref<UIEnchantInventoryControl> shownList(list);
    single->OnShownEvent = [shownList] {
      if (UIEnchantInventoryControl* items = shownList.Get()) {
        items->SetVisibleIconCallback(
            [](const KVNFCopyClass::InvenItem& item) { return UIEnchantPanel::OnCheckVisibleItemIcon(&item); });
      }
    };
    if (single->sceneObject()->activeInHierarchy()) single->OnShownEvent();
  }
  ObserveResults(*EnchantContext::getDefault());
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
