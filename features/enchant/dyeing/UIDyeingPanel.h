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
// which owns every dye state: the equipment view's slots and its mode
// switch go to it, the panels report on the dyeing state it observes. The
// screen is released when it hides, so each showing starts anew.
class UIDyeingPanel : public KVUI::UITemplateBehaviour<UIDyeingPanel>, public IMainLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Dyeing/UIDyeingPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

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

  UIDyeingColorPickPanel* DyeingColorPickPanel() const;
  UIDyeingSelectPartsPanel* DyeingSelectPartsPanel() const;
  UIActorModelViewPanel* ModelViewPanel() const;
  engine::SceneObject* EquipItemPanel() const { return equipItemPanel.Get(); }
  int EquipMode() const { return _equipMode; }

  // From now on a slot of the equipment view turned on picks its item for
  // the controller, turned off drops it (instead of opening its tooltip).
  void TakeEquipSlots();
  // The equipment view's sets show what the player wears now.
  void ShowEquipItemPanel();

  // The equipment view's normal/look switch: the same mode answers true at
  // once; another asks the controller (false until it prepared the screen)
  // and takes the mode when it agrees.
  void OnChangeLookToggle(int mode, std::function<void(bool)> answer);

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;

 private:
  void MakeEquipItemPanel();

  // The controller the screen was shown with.
  std::weak_ptr<MirelDyeingPanel> _controller;
  bool _takesEquipSlots = false;
  int _equipMode = 0;
};
