/*
 * Builds the scenario dialog's parts on its template root and, when other dialogs must go, closes
 * the dialog boxes before hiding an open NPC dialog.
 */
#include "features/quests/dialog/UIScenarioGameDialog.h"

#include "features/quests/dialog/DialogBoxesClosing.h"
#include "features/quests/dialog/UINPCGameDialog.h"

void UIScenarioGameDialog::BuildTemplate(engine::SceneObject& root) {
  root.AddComponent<UIScenarioGameDialog>()->parts.Build(root);
}

void UIScenarioGameDialog::HideOtherDialogs() {
  DialogBoxesClosing::Run();
  if (UINPCGameDialog* other = UINPCGameDialog::GetDefault(); other && other->IsShow()) other->Hide();
}
