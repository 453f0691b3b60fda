#pragma once

#include "features/quests/dialog/UIDialogBase.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

// The dialog window of NPC dialogs and plain NPC talk.
class UINPCGameDialog : public UIDialogBase<UINPCGameDialog> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UINPCGameDialog";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void HideOtherDialogs() override;
};
