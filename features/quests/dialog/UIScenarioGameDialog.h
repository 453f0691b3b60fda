/*
 * Ties the scenario dialog to its template and adds to the shared dialog base its own choice of
 * which other dialogs to hide.
 */
#pragma once

#include "features/quests/dialog/UIDialogBase.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

// The dialog window of quests whose window kind is "scenario".
class UIScenarioGameDialog : public UIDialogBase<UIScenarioGameDialog> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UIScenarioGameDialog";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void HideOtherDialogs() override;
};
