#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
}

class UISelectEquipItem;

// A bare selection frame of quick-slot cells with OK and cancel: cancel
// closes it; OK and the cells do nothing of their own. Main thread only.
class UISelectEquipItemPanel : public UIPanel<UISelectEquipItemPanel>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Inventory/UISelectEquipItemPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }

  // ---- template references ----
  std::vector<engine::Ref<UISelectEquipItem>> uiSelectEquipItemArray;
  engine::Ref<engine::Button> okBtn;
  engine::Ref<engine::Button> cancelBtn;

  void Show();
  void Hide() override;
  bool IsShow() const override;
  void OnClickOKBtn() {}
  void OnClickButton(int index) { (void)index; }

 protected:
  void Start() override;
};
