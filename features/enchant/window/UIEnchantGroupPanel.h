#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class SceneObject;
}

namespace KVNFCopyClass {
class InvenItem;
}

class UICatagoryTab;
class UIEnchantPanel;
class UIMultipleEnchantPanel;

// The enchant tab: its single enchant and multi-level enchant sub-tabs,
// and the routing of the item list's requests to the one shown. Leaving
// the multi-level sub-tab drops its selection.
class UIEnchantGroupPanel : public UIWindow {
 public:
  static UIEnchantGroupPanel* BuildTemplate(engine::SceneObject& root);

  engine::Ref<UIEnchantPanel> _uiEnchantPanel;
  engine::Ref<UIMultipleEnchantPanel> _uiMultipleEnchantPanel;
  // The single and multi-level sub-tabs.
  engine::Ref<UICatagoryTab> _enchantTab;

  void OnEnable() override;
  void Start() override;

  // 0 the single enchant, 1 the multi-level enchant.
  void OnValueChangedEnchantTab(int index);
  bool OnAttachEnchantItem(const KVNFCopyClass::InvenItem& item);
  bool OnDeAttachEnchantItem(const KVNFCopyClass::InvenItem* item);
  bool OnClearAttachEnchantItem();
  bool OnFinishAttachEnchantItem();
  const KVNFCopyClass::InvenItem* GetEnchantAttachItem() const;
  void ClearEnchantPanel();
  bool IsEnchantEffectPlay() const;
  UIEnchantPanel* EnchantPanel() const { return _uiEnchantPanel.Get(); }
  UIMultipleEnchantPanel* MultipleEnchantPanel() const { return _uiMultipleEnchantPanel.Get(); }
  bool IsMultiShown() const;

 private:
  bool IsSingleShown() const;
  // The sub-tabs' captions and change handler, once, when the panel first
  // becomes active with its tab strip.
  void SetUpTabs();
  bool _isTabInit = false;
};
