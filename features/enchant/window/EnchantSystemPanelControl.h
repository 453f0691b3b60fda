#pragma once

namespace KVNFCopyClass {
class InvenItem;
}

class EnchantContext;
class UIEnchantInventoryControl;
class UIEnchantSystemPanel;
class UIEnchantResultPanel;

// The enchant window's routing: the item list's attach and detach requests
// and what the tabs report on the window's state go to the current tab; the
// list observes the window's state and is drawn again after every change;
// the results the tabs announce on the state play on the full-screen result
// screen.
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
  // Passes what the tabs report (a clear, a detach, the multi-level run's
  // end) to the current tab, and marks the single enchant's items whenever
  // it shows.
  void ObserveTabs(EnchantContext& state, UIEnchantInventoryControl& list);
  // Shows the tabs' announced results on the full-screen result screen.
  static void ObserveResults(EnchantContext& state);
  // The full-screen result screen; none (and its close told at once) when it
  // cannot be made.
  static UIEnchantResultPanel* ResultScreen();
  UIEnchantSystemPanel* _uiEnchantSystemPanel;
};
