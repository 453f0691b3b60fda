/*
 * Opens the inventory screen once and then counts calls while it waits, first for the screen and
 * then for its slide. A framesWaited_ below 0 means that opening has not been tried.
 */
#include "features/items/PilotInventoryStep.h"

#include "engine/core/Log.h"
#include "features/items/inventory/screen/UIInventoryPanel.h"
#include "services/ActorsFace.h"
#include "services/ItemsFace.h"

namespace {
constexpr const char* kPilotInventoryStepTag = "AutoPilot";
// The screen opens once the character's own servants are back from the
// server.
constexpr int kWaitFrames = 300;
constexpr int kAnimWaitFrames = 90;
}  // namespace

PilotInventoryStep::PilotInventoryStep() : PilotStep("inventory") {}

PilotStep::Progress PilotInventoryStep::Advance() {
  ItemsFace& items = ItemsFace::Get();
  if (framesWaited_ < 0) {
    if (!ActorsFace::Get().HasControlActor()) return Progress::Going;
    if (!items.IsInventoryPanelShown()) items.OpenInventory();
    framesWaited_ = 0;
  }
  if (items.IsInventoryPanelShown()) {
    // Captured once its right-hand part has slid in.
    const UIInventoryPanel* panel = UIInventoryPanel::GetDefault();
    // Counts only while the slide runs. After 90 such calls the step finishes anyway, so a stuck
    // animation cannot hold it.
    if (panel && !panel->IsEndAnim() && ++animFramesWaited_ <= kAnimWaitFrames) return Progress::Going;
    engine::Log::Info(kPilotInventoryStepTag, "the inventory shows");
    return Progress::Done;
  }
  // 300 calls without the screen keep waiting; the next one passes.
  if (++framesWaited_ <= kWaitFrames) return Progress::Going;
  engine::Log::Info(kPilotInventoryStepTag, "the inventory screen did not open");
  return Progress::Passed;
}
