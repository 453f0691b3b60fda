#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class CanvasGroup;
class SceneObject;
class Text;
class Toggle;
class Transform;
}  // namespace engine
class UICatagoryTab;
class UIFusionCostumeEquipTab;
class UIFusionInventoryControl;
class UIFusionMileage;
class UIServantFusionTab;

// The fusion window: a title with a close button, the tab strip (servant,
// costume, legend costume), the item list of the costume tabs, the two tab
// bodies, the toggle that skips the result directing and the mileage
// widget the tabs share. It holds no fusion state: tab and toggle changes
// go to the fusion controller, the item list follows its inventory, and the
// controller turns the window's input off while a request is on its way.
class UIFusionPanel : public Core::UI::BaseUIView<UIFusionPanel> {
 public:
  static constexpr const char* kBuilder = "UIFusionPanel";
  static constexpr const char* kTemplatePath = "GUI/Templates/Fusion/UIFusionPanel";
  static constexpr const char* kId = "fusion_sm";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = kBuilder,
            .Path = kTemplatePath,
            .Layer = Core::UI::Layer::Contents,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Transform> _singleTooltipTransform;
  engine::Ref<UIFusionInventoryControl> _uiInventoryControl;
  engine::Ref<UICatagoryTab> _fusionTabGroup;
  engine::Ref<UIFusionMileage> _uiFusionMileage;
  engine::Ref<UIFusionCostumeEquipTab> _uiFusionCostumeEquipTab;
  engine::Ref<UIServantFusionTab> _uiServantFusionTab;
  engine::Ref<engine::SceneObject> _skipCheckBox;
  engine::Ref<engine::Toggle> _skipToggle;
  engine::Ref<engine::Text> _skipToggleTitleText;
  engine::Ref<engine::CanvasGroup> _canvasGroup;

  std::function<void(int)> OnChangedFusionTab;
  std::function<void(bool)> OnSkipToggleChanged;
  // Runs once when the input is turned on again after being off.
  std::function<void()> CanvasGroupDisableEvent;

  const std::string& Id() override;
  void SetActiveFusionTab(bool active);
  void SetActiveSkipToggle(bool active);
  void SetFusionTabIndex(int index);
  void SetCanvasGroupInteraction(bool value);
  bool IsInteractable() const;
  // The parent id the top of the window serves ("fusion_sm" or "fusion_cos").
  void SetTopBarParentId(const std::string& id) { _topBarParentId = id; }
  const std::string& TopBarParentId() const { return _topBarParentId; }
  // Redraws the item list when it shows that inventory.
  void CheckNeedUpdate(int invenType);

  UIFusionCostumeEquipTab* CostumeEquipTab() const;
  UIServantFusionTab* ServantFusionTab() const;
  UIFusionMileage* FusionMileage() const;
  UIFusionInventoryControl* InventoryControlUI() const;
  UICatagoryTab* FusionTabGroup() const;
  engine::Toggle* SkipToggle() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::string _id = kId;
  std::string _topBarParentId = kId;
  std::vector<int> _changeHandles;
};
