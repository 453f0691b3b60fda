/*
 * Attaches the dialog to its root object and builds its parts there; hiding the others runs the
 * shared closing step, then hides a scenario dialog still showing.
 */
#include "features/quests/dialog/UINPCGameDialog.h"

#include "features/quests/dialog/DialogBoxesClosing.h"
#include "features/quests/dialog/UIScenarioGameDialog.h"

void UINPCGameDialog::BuildTemplate(engine::SceneObject& root) {
  root.AddComponent<UINPCGameDialog>()->parts.Build(root);
}

void UINPCGameDialog::HideOtherDialogs() {
  DialogBoxesClosing::Run();
  if (UIScenarioGameDialog* other = UIScenarioGameDialog::GetDefault(); other && other->IsShow()) other->Hide();
}
