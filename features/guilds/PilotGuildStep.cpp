/*
 * Opens the guild window once a control actor exists, then checks on every Advance whether a panel
 * type is set. Leave hides the window again.
 */
#include "features/guilds/PilotGuildStep.h"

#include "engine/core/Log.h"
#include "features/guilds/ui/UIGuildManagementPanel.h"
#include "services/ActorsFace.h"
#include "services/GuildsPartiesFace.h"

namespace {
constexpr const char* kTag = "AutoPilot";
constexpr int kWaitFrames = 180;
}  // namespace

PilotGuildStep::PilotGuildStep() : PilotStep("guild") {}

PilotStep::Progress PilotGuildStep::Advance() {
  // A negative count means the window is not yet requested, so waiting for the actor uses up no
  // frames.
  if (framesWaited_ < 0) {
    if (!ActorsFace::Get().HasControlActor()) return Progress::Going;
    GuildsPartiesFace::Get().OpenGuildManagementPanel();
    framesWaited_ = 0;
  }
  UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault();
  if (window && window->CurrentPanelType() != UIGuildManagementPanel::UIGuildPanelType::None) {
    engine::Log::Info(kTag, "the guild window shows");
    return Progress::Done;
  }
  // The first 180 unsuccessful checks keep waiting; the 181st gives up.
  if (++framesWaited_ <= kWaitFrames) return Progress::Going;
  engine::Log::Info(kTag, "the guild window did not show its layout");
  return Progress::Passed;
}

void PilotGuildStep::Leave() {
  if (UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault()) window->Hide();
}
