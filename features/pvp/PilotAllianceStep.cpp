/*
 * Opens the alliance battle's panel as soon as there is a control actor and no contents screen,
 * then looks for rewards in its win list on that call and the later ones. It ends as Done when
 * they show, or as Passed when the wait runs out.
 */
#include "features/pvp/PilotAllianceStep.h"

#include "engine/core/Log.h"
#include "features/pvp/alliance/UIAllianceBattlePanel.h"
#include "services/ActorsFace.h"
#include "ui/widgets/controls/UIScrollViewInvenItem.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {
constexpr const char* kTag = "AutoPilot";
constexpr int kPilotAllianceStepWaitFrames = 240;
}  // namespace

PilotAllianceStep::PilotAllianceStep() : PilotStep("alliance") {}

PilotStep::Progress PilotAllianceStep::Advance() {
  // A negative count means that the panel has not been opened yet, so waiting for the actor costs
  // none of the allowance.
  if (framesWaited_ < 0) {
    if (!ActorsFace::Get().HasControlActor() || UIContentsTopbar::IsContentsShow()) return Progress::Going;
    UIAllianceBattlePanel::OpenAndGet();
    framesWaited_ = 0;
  }
  const UIAllianceBattlePanel* panel = UIAllianceBattlePanel::Get();
  const UIScrollViewInvenItem* rewards = panel ? panel->winScrollViewInvenItem.Get() : nullptr;
  if (rewards && rewards->_rewardInvenItemList && !rewards->_rewardInvenItemList->empty()) {
    engine::Log::Info(kTag, "the alliance battle's panel shows its rewards");
    return Progress::Done;
  }
  // The opening call already counts as 1, so calls 1 to 240 go on and the 241st passes.
  if (++framesWaited_ <= kPilotAllianceStepWaitFrames) return Progress::Going;
  engine::Log::Info(kTag, "the alliance battle's panel showed no rewards");
  return Progress::Passed;
}

void PilotAllianceStep::Leave() { UIAllianceBattlePanel::CloseAll(true); }
