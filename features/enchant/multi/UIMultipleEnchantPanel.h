#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

namespace KVNFCopyClass {
class InvenItem;
}

class UIMultipleEnchantPanelControl;
class UIMultipleEnchantAddedEquipItems;
class UIMultipleEnchantPercentItem;
class UIMultipleEnchantRequiredCurrency;
class UIMultipleEnchantSuccessPercent;
class UIMultipleEnchantTargetLevel;

// The multi-level enchant's selection: the attached items (each with a
// button that takes it off again), the target level, the gold and
// materials the selection needs up to it (red where the player lacks
// them), each item's chance for its next level, and the start button.
// The selection itself lives in the enchant state; the control drives it.
class UIMultipleEnchantPanel : public KVUI::UITemplateBehaviour<UIMultipleEnchantPanel> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Inventory/UIMultipleEnchantPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::RichTextLabel> _descriptionText;
  // The attached items.
  engine::Ref<UIMultipleEnchantAddedEquipItems> _uiAddedEquipItems;
  // The added items' count text.
  engine::Ref<engine::RichTextLabel> _selectedEquipItemCountText;
  engine::Ref<UIMultipleEnchantTargetLevel> _uiEnchantTargetLevel;
  // One cell per needed item key: its icon and amount.
  engine::Ref<UIMultipleEnchantRequiredCurrency> _uiRequiredCurrency;
  // One line per attached item: tier, levels and chance.
  engine::Ref<UIMultipleEnchantSuccessPercent> _uiSuccessPercent;
  engine::Ref<engine::Button> _enchantBtn;
  engine::Ref<engine::RichTextLabel> _enchantBtnTitleText;

  bool OnAttachEnchantItem(const KVNFCopyClass::InvenItem& item);
  bool OnDeAttachEnchantItem(const KVNFCopyClass::InvenItem* item);
  UIMultipleEnchantPanelControl* Control() const { return _control.get(); }
  UIMultipleEnchantTargetLevel* EnchantTargetLevel() const { return _uiEnchantTargetLevel.Get(); }

  // ---- drawing, for the control ----
  void MakeAddedEquipItems();
  void MakeRequiredCurrency();
  // Hidden, or shown with a line per attached item.
  void MakeSuccessPercent(bool shown);
  void SetEnchantButtonInteractable(bool interactable);
  // The needed amounts' texts, in the totals' order.
  std::vector<std::string> RequiredTexts() const;
  UIMultipleEnchantRequiredCurrency* RequiredCurrency() const { return _uiRequiredCurrency.Get(); }
  std::vector<std::string> SuccessTexts() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitControl();
  void OnUpdateEnchantPercentItem(int index, UIMultipleEnchantPercentItem* cell);

  std::unique_ptr<UIMultipleEnchantPanelControl> _control;
  bool isInit_ = false;
};
