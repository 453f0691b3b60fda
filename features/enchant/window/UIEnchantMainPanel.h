#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class SceneObject;
}

namespace KVNFCopyClass {
class InvenItem;
}

class UICatagoryTab;
class UIEnchantGroupPanel;
class UIEnchantInventoryControl;
class UIEnchantSuccessionPanel;
class UIOptionSuccessionPanel;

// The enchant window's tab host: the enchant, option succession and
// enchant succession pages, the current tab, and the routing of the item
// list's attach, detach, clear and finish requests to the current page.
class UIEnchantMainPanel : public UIWindow {
 public:
  enum class TabAttribute { Enchant = 0, OptionSuccession = 1, EnchantSuccession = 2, Max_Tab = 3 };

  // The current tab of every host; -1 when none.
  static inline int CurrentSelectCategoryIndex = -1;

  static UIEnchantMainPanel* BuildTemplate(engine::SceneObject& root);

  engine::Ref<UIEnchantGroupPanel> _uiEnchantGroupPanel;
  engine::Ref<UIOptionSuccessionPanel> uiOptionSuccessionPanel;
  engine::Ref<UIEnchantSuccessionPanel> uiEnchantSuccessionPanel;
  // The three tabs' toggles, one per page, in TabAttribute order.
  engine::Ref<UICatagoryTab> _categoryTab;
  bool isInit = false;

  // The window's item list, handed on to the pages.
  void SetInventoryControl(UIEnchantInventoryControl* list);
  // The page of the tab shown (its tab marked), the others hidden.
  void LoadPanel(int targetAttribute);
  void OnValueChangedCategoryTab(int index, bool value);
  bool OnAttachEnchantItem(const KVNFCopyClass::InvenItem& item);
  bool OnDeAttachEnchantItem(const KVNFCopyClass::InvenItem& item);
  bool OnClearAttachEnchantItem();
  bool OnFinishEnchantItem();
  std::vector<KVNFCopyClass::InvenItem> GetAttachItem() const;

  UIEnchantGroupPanel* EnchantGroupPanel() const { return _uiEnchantGroupPanel.Get(); }
  UIOptionSuccessionPanel* OptionSuccessionPanel() const { return uiOptionSuccessionPanel.Get(); }
  UIEnchantSuccessionPanel* EnchantSuccessionPanel() const { return uiEnchantSuccessionPanel.Get(); }

 private:
  engine::SceneObject* Page(int index) const;
  void ShowOnly(int index);
  // The tab of the page shown, marked without raising its handler (the
  // first time also the tabs' captions, their toggles routed to
  // OnValueChangedCategoryTab).
  void MarkCategoryTab(int index);
  // OnValueChangedCategoryTab, with the tab sound or without it.
  void ChangeCategoryTab(int index, bool value, bool playSound);

  engine::Ref<UIEnchantInventoryControl> list_;
};
