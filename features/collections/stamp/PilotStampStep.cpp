/*
 * Drives the stamp window through one carving, a phase at a time, as Advance is called again and
 * again. Next moves to another phase and restarts the frame count; Wait keeps the phase until its
 * frames run out, then closes the window and passes the step. The carve tab is looked up afresh on
 * each call, so no pointer to it outlives a frame.
 */
#include "features/collections/stamp/PilotStampStep.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/collections/stamp/UIStampCarvePanel.h"
#include "features/collections/stamp/UIStampPanel.h"
#include "features/collections/stamp/UIStampScrollItem.h"
#include "services/ActorsFace.h"
#include "services/CollectionsFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

constexpr const char* kTag = "AutoPilot";
constexpr int kWaitFrames = 150;
// Frames the window is left to draw before its capture.
constexpr int kDrawFrames = 3;

// Gives null when the panel or tab is missing or the tab is inactive, so callers need a single
// test.
UIStampCarvePanel* ShownCarveTab() {
  UIStampPanel* panel = UIStampPanel::GetDefault();
  UIStampCarvePanel* carve = panel ? panel->_uiStampCarvePanel.Get() : nullptr;
  return carve && carve->sceneObject()->activeSelf() ? carve : nullptr;
}

}  // namespace

PilotStampStep::PilotStampStep() : PilotStep("stamp") {}

PilotStep::Progress PilotStampStep::Wait(const char* what) {
  // The count runs across calls within one phase: 150 calls keep waiting and the next one gives
  // way.
  if (++framesWaited_ <= kWaitFrames) return Progress::Going;
  engine::Log::Info(kTag, "the stamp step gave way: {}", what);
  Leave();
  return Progress::Passed;
}

PilotStep::Progress PilotStampStep::Next(Phase phase) {
  phase_ = phase;
  framesWaited_ = 0;
  return Progress::Going;
}

PilotStep::Progress PilotStampStep::Advance() {
  if (!ActorsFace::Get().HasControlActor()) return Wait("no player");
  UIStampCarvePanel* carve = ShownCarveTab();
  switch (phase_) {
    case Phase::Open:
      CollectionsFace::Get().OpenStampPanel();
      return Next(Phase::Pick);
    case Phase::Pick:
      if (!carve || !carve->StampCell(0)) return Wait("the stamp window did not show its stamps");
      if (carve->SelectedIndex() == -1) carve->StampCell(0)->SetIsOn(true);
      return Next(Phase::Carve);
    case Phase::Carve:
      if (!carve || carve->SkillCount() == 0) return Wait("the stamp's special skills did not come");
      // A stamp already equipped or a disabled button leaves nothing to press, so the Carved phase
      // is skipped; waiting there for an equipped stamp could only time out.
      if (carve->EquippedIndex() != -1 || !carve->EquipButton->interactable()) return Next(Phase::Shown);
      engine::Log::Info(kTag, "the stamp step carves stamp type {}", carve->StampCell(0)->StampKey());
      carve->EquipButton->onClick.Invoke();
      return Next(Phase::Carved);
    case Phase::Carved:
      // An equipped index alone is not enough, since the carving may still be playing.
      if (!carve || carve->EquippedIndex() == -1 || carve->IsCarving()) return Wait("the carving did not finish");
      return Next(Phase::Shown);
    case Phase::Shown:
      if (++framesWaited_ < kDrawFrames) return Progress::Going;
      engine::Log::Info(kTag, "the stamp window shows the carved stamp");
      return Progress::Done;
  }
  return Progress::GaveUp;
}

void PilotStampStep::Leave() {
  // The check keeps Leave from popping some other window when the stamp panel is not the one
  // shown.
  if (UIContentsTopbar::IsShow<UIStampPanel>()) UIContentsTopbar::PopContents();
}
