/*
 * Opens the arena's window through the PvP face when there is a control actor and no contents
 * screen, then waits for its ranking list to fill. A filled list ends the step as Done, and a list
 * still empty after the wait ends it as Passed.
 */
#include "features/pvp/PilotPvpStep.h"

#include "engine/core/Log.h"
#include "features/pvp/ui/UIPvPPanel.h"
#include "features/pvp/ui/UIViewPvpRankList.h"
#include "services/ActorsFace.h"
#include "services/PvpFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {
constexpr const char* kPilotPvpStepTag = "AutoPilot";
constexpr int kPilotPvpStepWaitFrames = 240;
constexpr const char* kArena = "pvp_raid_ai";
}  // namespace

PilotPvpStep::PilotPvpStep() : PilotStep("pvp") {}

PilotStep::Progress PilotPvpStep::Advance() {
  // Negative until the window has been asked for; the wait is counted from then on.
  if (framesWaited_ < 0) {
    if (!ActorsFace::Get().HasControlActor() || UIContentsTopbar::IsContentsShow()) return Progress::Going;
    PvpFace::Get().OpenPvPPanel(kArena);
    framesWaited_ = 0;
  }
  const UIPvPPanel* window = UIPvPPanel::GetDefault();
  if (window && window->IsShow() && window->RankList() && !window->RankList()->List().empty()) {
    engine::Log::Info(kPilotPvpStepTag, "the arena's window lists {} players", window->RankList()->List().size());
    return Progress::Done;
  }
  if (++framesWaited_ <= kPilotPvpStepWaitFrames) return Progress::Going;
  engine::Log::Info(kPilotPvpStepTag, "the arena's window did not list its ranking");
  return Progress::Passed;
}

// PopContents names no window, so it is called only while the arena's panel exists; otherwise it
// could take another screen away.
void PilotPvpStep::Leave() {
  if (UIPvPPanel::GetDefault()) UIContentsTopbar::PopContents();
}
