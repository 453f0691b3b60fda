#pragma once

namespace KVNFCopyClass {
class InvenItem;
}

class UIEnchantSystemPanel;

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

 private:
  UIEnchantSystemPanel* _uiEnchantSystemPanel;
};
