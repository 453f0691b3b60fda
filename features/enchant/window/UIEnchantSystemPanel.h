#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/enchant/window/EnchantSystemPanelControl.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace engine {
class Image;
class SceneObject;
class ToggleGroup;
}  // namespace engine

class UIEnchantInventoryControl;
class UIEnchantMainPanel;
class UIEnchantPanel;
class UIMultipleEnchantPanel;

// The enchant window: the full-screen content under the contents top bar
// with its tab host (enchant, option succession, enchant succession) and
// the item list beside it. Its first argument
// picks the tab ("enchant", "option_success", "enchantSuccession", and
// "enchant_ui", the enchant tab over a backdrop, from an item tooltip).
// The window and its list are reachable class-wide while it exists; its
// closing releases it and the enchant state, so each opening starts fresh.
class UIEnchantSystemPanel : public KVUI::UITemplateBehaviour<UIEnchantSystemPanel>, public IMainLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Inventory/UIEnchantSystemPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  enum class TabAttribute { Enchant = 0, OptionSuccession = 1, EnchantSuccession = 2 };

  // Pushes the window under the top bar with its tab argument.
  static void Open(const std::string& tab);
  // The tab an argument picks.
  static TabAttribute TabOf(const std::string& tab);

  static inline engine::Ref<UIEnchantSystemPanel> uiEnchantSystemPanel;
  static inline engine::Ref<UIEnchantInventoryControl> EnchantInventoryControl;

  engine::Ref<engine::Image> background_black01;
  engine::Ref<engine::SceneObject> background_panel;
  // Where the enchant cut-scene skip box sits.
  engine::Ref<engine::SceneObject> skipEnchantCutsceneOption;
  engine::Ref<UIEnchantInventoryControl> _uiEnchantInventoryControl;
  engine::Ref<UIEnchantMainPanel> uiEnchantMainPanel;
  // The toggle group of the panel's own object, shared with the item list.
  engine::Ref<engine::ToggleGroup> invenItemControlToggleGroup;

  UIEnchantMainPanel* MainPanel() const { return uiEnchantMainPanel.Get(); }
  UIEnchantPanel* EnchantPanel() const;
  UIMultipleEnchantPanel* MultipleEnchantPanel() const;
  UIEnchantInventoryControl* InventoryControl() const;
  EnchantSystemPanelControl* Control() const { return _control.get(); }
  TabAttribute CurrentTab() const { return tab_; }
  bool IsShow() const;

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  void InitControl();

  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<EnchantSystemPanelControl> _control;
  TabAttribute tab_ = TabAttribute::Enchant;
  bool isInit = false;
};
