#include "features/items/PilotInventoryStep.h"

#include "engine/core/Log.h"
#include "services/ActorsFace.h"
#include "services/ItemsFace.h"

namespace {
constexpr const char* kPilotInventoryStepTag = "AutoPilot";
constexpr int kWaitFrames = 30;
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
    engine::Log::Info(kPilotInventoryStepTag, "the inventory shows");
    return Progress::Done;
  }
  if (++framesWaited_ <= kWaitFrames) return Progress::Going;
  engine::Log::Info(kPilotInventoryStepTag, "the inventory screen did not open");
  return Progress::Passed;
}
