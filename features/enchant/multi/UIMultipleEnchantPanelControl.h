#pragma once

#include <memory>

namespace KVNFCopyClass {
class InvenItem;
}

class UIInvenItem;
class UIMultipleEnchantPanel;

// The multi-level selection's logic over the enchant state: attaching and
// taking off items (within the system value's maximum), the target level
// (never below the selection's lowest next level, at most 15), the totals,
// and the start of a run (after a destruction warning where a level on
// the way can destroy an item). Inert once its panel is gone.
class UIMultipleEnchantPanelControl {
 public:
  explicit UIMultipleEnchantPanelControl(UIMultipleEnchantPanel& panel) : _uiMultipleEnchantPanel(&panel) {}

  bool IsValid() const { return !_isDestroyed && _uiMultipleEnchantPanel; }
  void Dispose();
  int MaxEnchantCount();

  bool OnAttachEnchantItem(const KVNFCopyClass::InvenItem& item);
  bool OnDeAttachEnchantItem(const KVNFCopyClass::InvenItem& item);
  bool OnClearAddedEnchantItem();
  bool OnFinishEnchant();
  void Reset();

  void OnEnchantPercentBtn() {}
  void OnEnchantTargetMinBtn();
  void OnEnchantTargetMaxBtn();
  void OnEnchantTargetAddBtn();
  void OnEnchatTargetRemoveBtn();
  void OnClickEnchantBtn();
  void TryEnchant();

  // The required list's cell of the totals' entry `index`: its item, the
  // amount and whether the player has enough; a touch opens its tooltip.
  void OnUpdateCurrencyInvenItem(int index, UIInvenItem* cell);
  void OnClickCurrencyInvenItem(UIInvenItem* cell, int index, bool value);
  void ShowNeedItemToolTip(std::shared_ptr<KVNFCopyClass::InvenItem> item, UIInvenItem* cell);

 private:
  void DeriveTargetLevel();
  void ShowTargetLevel(int level);
  void RefreshStatus();
  void RedrawLists();

  UIMultipleEnchantPanel* _uiMultipleEnchantPanel;
  bool _isDestroyed = false;
  int _maxEnchantCount = -1;
};
