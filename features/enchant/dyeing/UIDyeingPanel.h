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
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}
class MirelDyeingPanel;
class UIActorModelViewPanel;
class UIDyeingColorPickPanel;
class UIDyeingSelectPartsPanel;

// The dyeing screen: full-screen content under the contents top bar with
// the equipment view, the colour panel, the parts panel and the model view. Its argument is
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
  // The equipment view: the items feature's preset panel set up for
  // dyeing, made when the screen first shows.
  engine::Ref<engine::SceneObject> equipItemPanel;

  using EquipSlotHandler = std::function<void(bool value, const std::shared_ptr<KVNFCopyClass::InvenItem>& item)>;

  UIDyeingColorPickPanel* DyeingColorPickPanel() const;
  UIDyeingSelectPartsPanel* DyeingSelectPartsPanel() const;
  UIActorModelViewPanel* ModelViewPanel() const;
  engine::SceneObject* EquipItemPanel() const { return equipItemPanel.Get(); }
  int EquipMode() const { return _equipMode; }

  // A slot of the equipment view turned on picks its item, turned off
  // drops it.
  void SetEquipSlotHandler(EquipSlotHandler handler);
  // The equipment view's sets show what the player wears now.
  void ShowEquipItemPanel();

  void SetLoadPartsHandler(LoadPartsHandler handler) { _loadPartsHandler = std::move(handler); }
  // The equipment view's normal/look switch: the same mode answers true at
  // once; another asks the controller and takes the mode when it agrees.
  void OnChangeLookToggle(int mode, std::function<void(bool)> answer);

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;

 private:
  void MakeEquipItemPanel();

  LoadPartsHandler _loadPartsHandler;
  int _equipMode = 0;
};
