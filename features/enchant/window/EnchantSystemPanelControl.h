#pragma once

#include <functional>

namespace KVNFCopyClass {
class InvenItem;
}

class UIEnchantSystemPanel;
class UIMultipleEnchantPanel;
struct ItemChangeResCopyData;

// The enchant window's routing: the item list's attach and detach requests
// go to the current tab and the list is drawn again after every change.
class EnchantSystemPanelControl {
 public:
  explicit EnchantSystemPanelControl(UIEnchantSystemPanel& panel) : _uiEnchantSystemPanel(&panel) {}

  void OnInitialize();
  bool OnAttachEnchantItem(const KVNFCopyClass::InvenItem& item);
  bool OnDeAttachEnchantItem(const KVNFCopyClass::InvenItem& item);
  void OnClearAttachEnchantItem();
  void OnFinishEnchant();
  void RefreshInventory();
  // The full-screen result of an enchant; `onClose` runs when it closes.
  void ShowEnchantResult(const ItemChangeResCopyData& result, const KVNFCopyClass::InvenItem& item,
                         std::function<void()> onClose);

 private:
  // The multi-level panel while its tab is the current one.
  UIMultipleEnchantPanel* MultiTab() const;
  UIEnchantSystemPanel* _uiEnchantSystemPanel;
};
