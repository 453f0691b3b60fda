#pragma once

#include <functional>

namespace KVNFCopyClass {
class InvenItem;
}

class UIEnchantSystemPanel;
class UIEnchantResultPanel;

// The enchant window's routing: the item list's attach and detach requests
// go to the current tab and the list is drawn again after every change;
// the tabs' results play on the full-screen result screen.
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
  // The full-screen result screen, its item list refresh set; none (and
  // `onClose` run at once) when it cannot be made.
  UIEnchantResultPanel* ResultScreen(const std::function<void()>& onClose);
  UIEnchantSystemPanel* _uiEnchantSystemPanel;
};
