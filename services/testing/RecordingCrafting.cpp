/*
 * Writes crafting calls to the shared call log through Note, and keeps the little state that a
 * test needs to play the other side.
 */
#include "services/testing/RecordingCrafting.h"

void RecordingCrafting::OpenFusion() { Note("OpenFusion"); }

void RecordingCrafting::OnAttachFusionItem(std::int64_t itemId) { Note("OnAttachFusionItem", itemId); }

void RecordingCrafting::OpenEnchant(const std::string& tab) { Note("OpenEnchant", tab); }

void RecordingCrafting::ShowDyeingPanel(std::function<void()> hideEvent) {
  Note("ShowDyeingPanel");
  // Each call replaces the callback kept before. It isn't run here: the test runs it to act out
  // the closing of the panel.
  dyeingHideEvent = std::move(hideEvent);
}
void RecordingCrafting::OpenMaking(const std::string& tabKey, int recipeKey) { Note("OpenMaking", tabKey, recipeKey); }
void RecordingCrafting::OnDeAttachCostumeFusionItem(std::int64_t itemId) { Note("OnDeAttachCostumeFusionItem", itemId); }
bool RecordingCrafting::OnAttachServantItem(int actorKey) {
  Note("OnAttachServantItem", actorKey);
  // The attempt is in the log even when the answer is a refusal.
  return attachServantAccepted;
}
void RecordingCrafting::OnDeattachServantFusionTime() { Note("OnDeattachServantFusionTime"); }
void RecordingCrafting::RefreshServantInventory() { Note("RefreshServantInventory"); }
