#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/IAttachChild.h"
#include "ui/framework/IRefreshLayerUIContents.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/widgets/topbar/UITopBar.h"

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

// The fusion window: the top bar with its title, the tab strip (servant,
// costume, legend costume), the item list of the costume tabs, the two tab
// bodies, the toggle that skips the result directing and the mileage
// widget the tabs share. It holds no fusion state: tab and toggle changes
// and its close go to the fusion window's state, which the controller
// observes; the item list follows its inventory, and the controller turns
// the window's input off while a request is on its way.
class UIFusionPanel : public Core::UI::BaseUIView<UIFusionPanel>,
                      public Core::UI::IAttachChild<UI::Common::TopBar::UITopBar>, public Core::UI::IRefreshLayerUIContents {
 public:
  // The top bar opens with the window as its child view.
  using AttachTypes = std::tuple<UI::Common::TopBar::UITopBar>;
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
  engine::Ref<UI::Common::TopBar::UITopBar> _topBar;

  // Runs once when the input is turned on again after being off.
  std::function<void()> CanvasGroupDisableEvent;

  const std::string& Id() override;
  void SetActiveFusionTab(bool active);
  void SetActiveSkipToggle(bool active);
  void SetFusionTabIndex(int index);
  void SetCanvasGroupInteraction(bool value);
  bool IsInteractable() const;
  // The parent id the top bar serves ("fusion_sm" or "fusion_cos"); the bar
  // is drawn again for it.
  void SetTopBarParentId(const std::string& id);
  // The top bar opened with the window: it serves the window's id and
  // carries the window's title.
  void OnAttached(UI::Common::TopBar::UITopBar* child) override;
  // The window closes: its state tells the controller.
  void OnClose() override;
  // The view layer asks for a refresh: the item list is drawn again.
  void OnRefresh() override;
  // An inventory changed: the item list is drawn again when it shows that
  // inventory.
  void CheckNeedUpdate(std::int32_t invenType);
  UI::Common::TopBar::UITopBar* TopBar() const { return _topBar.Get(); }
  const std::string& TopBarParentId() const { return _topBarParentId; }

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
  // The subscriptions to the raw-material and character inventories.
  std::vector<int> changedHandles_;
};
