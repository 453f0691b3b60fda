/*
 * Advance opens the window on its first call, then polls the panel on that call and later ones
 * until the making view is active and has recipe data, or until the deadline has passed; Leave
 * pops the panel if it exists.
 */
#include "features/enchant/PilotCraftStep.h"

#include "engine/core/Log.h"
#include "features/enchant/crafting/UIMakingPanel.h"
#include "features/enchant/crafting/UIMakingPanelMaking.h"
#include "services/CraftingFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

constexpr const char* kTag = "AutoPilot";
constexpr auto kPilotCraftStepWait = std::chrono::seconds(30);

}  // namespace

PilotCraftStep::PilotCraftStep() : PilotStep("craft") {}

PilotStep::Progress PilotCraftStep::Advance() {
  if (!opened_) {
    engine::Log::Info(kTag, "opens the equip crafting window");
    CraftingFace::Get().OpenMaking("equip", 0);
    opened_ = true;
    deadline_ = std::chrono::steady_clock::now() + kPilotCraftStepWait;
  }
  const UIMakingPanel* panel = UIMakingPanel::GetDefault();
  const UIMakingPanelMaking* making = panel ? panel->GetMaking() : nullptr;
  // The window is looked at before the clock, so a recipe that appears on the very call that
  // passes the deadline still counts as Done.
  if (making && making->IsActive() && making->RecipeData()) {
    engine::Log::Info(kTag, "the crafting window shows recipe {}", making->RecipeData()->Key);
    return Progress::Done;
  }
  if (std::chrono::steady_clock::now() < deadline_) return Progress::Going;
  engine::Log::Info(kTag, "the crafting window showed no recipe");
  return Progress::GaveUp;
}

void PilotCraftStep::Leave() {
  if (UIMakingPanel::GetDefault()) UIContentsTopbar::PopContent<UIMakingPanel>();
}
