/*
 * Opens the ranking window once, then looks on each call whether its list has entries, and gives
 * up after a fixed number of calls. The frame counter doubles as the state: negative means not
 * opened yet.
 */
#include "features/rankings/PilotRankingStep.h"

#include "engine/core/Log.h"
#include "features/rankings/ui/UIRankingList.h"
#include "features/rankings/ui/UIRankingPanel.h"
#include "services/ActorsFace.h"
#include "services/PvpFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {
constexpr const char* kTag = "AutoPilot";
constexpr int kWaitFrames = 240;
}  // namespace

PilotRankingStep::PilotRankingStep() : PilotStep("ranking") {}

PilotStep::Progress PilotRankingStep::Advance() {
  if (framesWaited_ < 0) {
    // Waits without counting frames until there is a player and the top bar shows no other
    // contents.
    if (!ActorsFace::Get().HasControlActor() || UIContentsTopbar::IsContentsShow()) return Progress::Going;
    PvpFace::Get().OpenRankingPanel();
    framesWaited_ = 0;
  }
  const UIRankingPanel* window = UIRankingPanel::GetDefault();
  if (window && window->IsShow() && window->Body() && !window->Body()->Entries().empty()) {
    engine::Log::Info(kTag, "the ranking window lists {} entries", window->Body()->Entries().size());
    return Progress::Done;
  }
  // The opening call already counts as 1, so call 240 still waits and call 241 gives up, unless
  // the list has come by then.
  if (++framesWaited_ <= kWaitFrames) return Progress::Going;
  engine::Log::Info(kTag, "the ranking window did not list its ranking");
  return Progress::Passed;
}

void PilotRankingStep::Leave() {
  if (UIRankingPanel::GetDefault()) UIContentsTopbar::PopContents();
}
