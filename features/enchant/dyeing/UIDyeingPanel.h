#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace engine {
class SceneObject;
class Toggle;
class ToggleGroup;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}
class MirelDyeingPanel;
class UIActorModelViewPanel;
class UIDyeingColorPickPanel;
class UIDyeingSelectPartsPanel;

// The dyeing screen: full-screen content under the contents top bar with
// the colour panel, the parts panel and the model view. Its argument is
// the dyeing controller, which it prepares once its panels are in and
// which owns every dye state; the screen is released when it hides, so
// each showing starts anew.
class UIDyeingPanel : public KVUI::UITemplateBehaviour<UIDyeingPanel>, public IMainLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Dyeing/UIDyeingPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  using LoadPartsHandler = std::function<void(int mode, std::function<void(bool)> answer)>;

  engine::Ref<engine::SceneObject> equipItemContainer;
  engine::Ref<engine::SceneObject> colorPickContainer;
  engine::Ref<engine::SceneObject> modelViewContainer;
  engine::Ref<engine::SceneObject> selectPartsContainer;
  engine::Ref<UIActorModelViewPanel> modelViewPanel;
  engine::Ref<UIDyeingColorPickPanel> colorPickPanel;
  engine::Ref<UIDyeingSelectPartsPanel> selectPartsPanel;
  // The equipment view's slot handler: a slot toggled on or off.
  std::function<void(bool value, const std::shared_ptr<KVNFCopyClass::InvenItem>& item)> onClickEquipItem;

  UIDyeingColorPickPanel* DyeingColorPickPanel() const;
  UIDyeingSelectPartsPanel* DyeingSelectPartsPanel() const;
  UIActorModelViewPanel* ModelViewPanel() const;
  int EquipMode() const { return _equipMode; }

  // The equipment view: a slot per item the current view shows; turning
  // one on picks it, turning it off drops it.
  void ShowEquipItems(const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items);
  engine::Toggle* EquipSlot(int position) const;
  engine::Toggle* ModeToggle(int mode) const;

  void SetLoadPartsHandler(LoadPartsHandler handler) { _loadPartsHandler = std::move(handler); }
  // The equipment view's normal/look switch: the same mode answers true at
  // once; another asks the controller and takes the mode when it agrees.
  void OnChangeLookToggle(int mode, std::function<void(bool)> answer);

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;

 protected:
  void Start() override;

 private:
  void OnModeToggle(int mode, bool isOn);

  LoadPartsHandler _loadPartsHandler;
  engine::Ref<engine::ToggleGroup> _equipSlotGroup;
  std::vector<engine::Ref<engine::Toggle>> _equipSlots;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> _equipItems;
  std::vector<engine::Ref<engine::Toggle>> _modeToggles;
  int _equipMode = 0;
};
