#include "features/servants/PilotSummonStoneStep.h"

#include <any>
#include <string>
#include <vector>

#include "core/play/PilotField.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "features/servants/ui/summon/UISummonRewardPanel.h"
#include "features/servants/ui/summon/UISummonStoneListItem.h"
#include "features/servants/ui/summon/UISummonStoneNpcPanel.h"
#include "services/ActorsFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {
constexpr const char* kPilotSummonStoneStepTag = "AutoPilot";
constexpr int kPilotSummonStoneStepWaitFrames = 150;
// Frames a shown window is left to draw (and slide in) before its capture.
constexpr int kPilotSummonStoneStepDrawFrames = 30;
// Frames the field is given to settle before the window opens all the same.
constexpr int kSettleFrames = 600;
// Frames the field stays settled before the window opens.
constexpr int kSettledFrames = 30;

// The first listed row whose servant can be made now.
UISummonStoneListItem* MakeableRow() {
  UISummonStoneNpcPanel* panel = UISummonStoneNpcPanel::GetDefault();
  if (!panel || !panel->ListView()) return nullptr;
  for (UISummonStoneListItem* row : panel->ListView()->GetPhysicsArray()) {
    if (row && row->sceneObject()->activeSelf() && row->GetMakeButton() && row->GetMakeButton()->interactable()) {
      return row;
    }
  }
  return nullptr;
}
}  // namespace

PilotSummonStoneStep::PilotSummonStoneStep()
    : PilotStep("summonstone") {}

void PilotSummonStoneStep::Close() {
  if (UISummonRewardPanel::IsOpened()) UISummonRewardPanel::Get()->Hide();
  if (UISummonStoneNpcPanel::GetDefault()) UIContentsTopbar::PopContent<UISummonStoneNpcPanel>();
}

PilotStep::Progress PilotSummonStoneStep::Wait(const char* what) {
  if (++framesWaited_ <= kPilotSummonStoneStepWaitFrames) return Progress::Going;
  engine::Log::Info(kPilotSummonStoneStepTag, "the summon stone step gave way: {}", what);
  Close();
  return Progress::Passed;
}

PilotStep::Progress PilotSummonStoneStep::Advance() {
  if (!ActorsFace::Get().HasControlActor()) return Wait("no player");
  switch (phase_) {
    case Phase::Open:
      // A land entered just now still waits for its play start, whose answer
      // brings the HUD back over any window opened before it.
      // A settled field is left a few frames for a play start just sent to
      // be answered.
      settledFrames_ = PilotField::Settled() ? settledFrames_ + 1 : 0;
      if (settledFrames_ < kSettledFrames && ++settleFrames_ <= kSettleFrames) return Progress::Going;
      UIContentsTopbar::PushContentsOfType("UISummonStoneNpcPanel", {std::any(std::string("MAKE_SMSTONE"))});
      phase_ = Phase::Listed;
      framesWaited_ = 0;
      return Progress::Going;
    case Phase::Listed: {
      UISummonStoneListItem* row = MakeableRow();
      if (!row) return Wait("no servant to make was listed");
      if (++framesWaited_ < kPilotSummonStoneStepDrawFrames) return Progress::Going;
      Capture("summonstone");
      phase_ = Phase::Make;
      return Progress::Going;
    }
    case Phase::Make: {
      // A capture is taken at the end of its frame: the click waits for the next.
      UISummonStoneListItem* row = MakeableRow();
      if (!row) return Wait("the servant to make went away");
      engine::Log::Info(kPilotSummonStoneStepTag, "the summon stone window makes {}", row->ActorKey());
      row->GetMakeButton()->onClick.Invoke();
      phase_ = Phase::Made;
      framesWaited_ = 0;
      return Progress::Going;
    }
    case Phase::Made: {
      UISummonRewardPanel* window = UISummonRewardPanel::IsOpened() ? UISummonRewardPanel::Get() : nullptr;
      // The appear directing waits for a tap, as a player gives it.
      if (window && window->CurState() == UISummonRewardPanel::StepState::SummonAppear && window->DirectingHandle() != 0) {
        window->OnClickSkip();
      }
      if (!window || window->CurState() != UISummonRewardPanel::StepState::SummonShow) {
        return Wait("the made servant's show did not come");
      }
      phase_ = Phase::Shown;
      framesWaited_ = 0;
      return Progress::Going;
    }
    case Phase::Shown:
      if (!UISummonRewardPanel::IsOpened()) return Wait("the summon result window closed");
      if (++framesWaited_ < kPilotSummonStoneStepDrawFrames) return Progress::Going;
      Capture("summon-result");
      phase_ = Phase::Captured;
      return Progress::Going;
    case Phase::Captured:
      if (UISummonRewardPanel::IsOpened()) UISummonRewardPanel::Get()->OnClickNextSummon();
      Close();
      phase_ = Phase::Closed;
      return Progress::Going;
    case Phase::Closed:
      return Progress::Done;
  }
  return Progress::GaveUp;
}
