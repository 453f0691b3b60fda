#include "features/servants/PilotServantStep.h"

#include "engine/core/Log.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/ui/UIServantDetailPopup.h"
#include "features/servants/ui/UIServantManagementPanel.h"
#include "services/ActorsFace.h"
#include "services/ServantsFace.h"

namespace {
constexpr const char* kTag = "AutoPilot";
constexpr int kWaitFrames = 150;
// Frames the shown window is left to draw before its capture.
constexpr int kDrawFrames = 3;
constexpr int kRankUpTab = 3;
}  // namespace

PilotServantStep::PilotServantStep() : PilotStep("servant", {ServantsFace::kFaceName, ActorsFace::kFaceName}) {}

PilotStep::Progress PilotServantStep::Wait(const char* what) {
  if (++framesWaited_ <= kWaitFrames) return Progress::Going;
  engine::Log::Info(kTag, "the servant step gave way: {}", what);
  ServantsFace::Get().CloseServantManagement();
  return Progress::Passed;
}

PilotStep::Progress PilotServantStep::Advance() {
  if (!ActorsFace::Get().HasControlActor()) return Wait("no player");
  switch (phase_) {
    case Phase::Open:
      ServantsFace::Get().OpenServantManagement();
      phase_ = Phase::Shown;
      framesWaited_ = 0;
      return Progress::Going;
    case Phase::Shown:
      if (!UIServantManagementPanel::IsOpened() || !Data::Servant::Main::SelectServant()) {
        return Wait("the servant window or its servant did not come");
      }
      if (++framesWaited_ < kDrawFrames) return Progress::Going;
      Capture("servant");
      engine::Log::Info(kTag, "the servant window shows {}", Data::Servant::Main::SelectServant()->ActorKey);
      phase_ = Phase::RankUp;
      framesWaited_ = 0;
      return Progress::Going;
    case Phase::RankUp:
      if (!UIServantManagementPanel::IsOpened()) return Wait("the servant window closed");
      // The tab changes on the frame after the first capture was taken.
      if (framesWaited_ == 0) {
        if (UIServantDetailPopup* detail = UIServantManagementPanel::Get()->Detail()) detail->OnSelectTab(kRankUpTab);
      }
      if (++framesWaited_ < kDrawFrames) return Progress::Going;
      Capture("servant-rankup");
      ServantsFace::Get().CloseServantManagement();
      phase_ = Phase::Closed;
      return Progress::Going;
    case Phase::Closed:
      return Progress::Done;
  }
  return Progress::GaveUp;
}
