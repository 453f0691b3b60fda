/*
 * Drives the constellation window as a state machine that looks at one phase per call of Advance.
 * A phase moves on through Next, which resets the frame count, or calls Wait, which counts frames
 * and past the limit closes the window and lets the step pass. Buttons are pressed by invoking
 * their own click events, so the panel's normal handlers run.
 */
#include "features/collections/constellation/PilotConstellationStep.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/collections/constellation/UIConstellationPanel.h"
#include "features/collections/constellation/UIConstellationTalentListItem.h"
#include "services/ActorsFace.h"
#include "services/CollectionsFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

constexpr const char* kTag = "AutoPilot";
constexpr int kWaitFrames = 150;
// Frames the window is left to draw before its capture.
constexpr int kDrawFrames = 3;

bool Loaded(const UIConstellationPanel* panel) {
  // The panel hides its loading image once a server answer has drawn a page.
  return panel && panel->_loadingImage && !panel->_loadingImage->activeSelf();
}

UIConstellationTalentListItem* FirstTalent(UIConstellationPanel& panel) {
  return panel._uiActivatedTalentScrollItemList.empty() ? nullptr : panel._uiActivatedTalentScrollItemList[0].Get();
}

int FirstLevel(const UIConstellationPanel& panel) {
  const auto& learnt = panel.ServerSPSkillList();
  return learnt.empty() ? 0 : learnt[0].level();
}

}  // namespace

PilotConstellationStep::PilotConstellationStep()
    : PilotStep("constellation") {}

PilotStep::Progress PilotConstellationStep::Wait(const char* what) {
  // The count starts at 0 in each phase, so 150 calls keep waiting and the 151st gives up.
  if (++framesWaited_ <= kWaitFrames) return Progress::Going;
  engine::Log::Info(kTag, "the constellation step gave way: {}", what);
  Leave();
  return Progress::Passed;
}

PilotStep::Progress PilotConstellationStep::Next(Phase phase) {
  phase_ = phase;
  framesWaited_ = 0;
  return Progress::Going;
}

PilotStep::Progress PilotConstellationStep::Advance() {
  if (!ActorsFace::Get().HasControlActor()) return Wait("no player");
  UIConstellationPanel* panel = UIConstellationPanel::GetDefault();
  switch (phase_) {
    case Phase::Open:
      CollectionsFace::Get().OpenConstellationPanel();
      return Next(Phase::Choose);
    case Phase::Choose:
      if (!Loaded(panel)) return Wait("the constellation window did not load");
      // With a constellation already chosen the panel opens its page by itself, so the button is
      // pressed only when there is none.
      if (!panel->IsSelectedConstellation()) panel->_selectBtn->onClick.Invoke();
      return Next(Phase::Chosen);
    case Phase::Chosen:
      if (!panel || panel->CurMode() != UIConstellationPanel::ModeType::SelectedContellation) {
        return Wait("the chosen constellation's page did not show");
      }
      return Next(Phase::Learn);
    case Phase::Learn: {
      UIConstellationTalentListItem* talent = panel ? FirstTalent(*panel) : nullptr;
      // Nothing to level up is no failure: the step goes straight to the last phase.
      if (!talent || !talent->IsLevelUp()) return Next(Phase::Shown);
      engine::Log::Info(kTag, "the constellation step learns talent {}", talent->SkillKey());
      talent->acEnableBtn->onClick.Invoke();
      return Next(Phase::Learnt);
    }
    case Phase::Learnt:
      if (!panel || FirstLevel(*panel) == 0) return Wait("the level-up's answer did not come");
      return Next(Phase::Shown);
    case Phase::Shown:
      // Next left the count at 0, so two calls return Going and the third is Done.
      if (++framesWaited_ < kDrawFrames) return Progress::Going;
      engine::Log::Info(kTag, "the constellation window shows the chosen constellation");
      return Progress::Done;
  }
  return Progress::GaveUp;
}

void PilotConstellationStep::Leave() {
  // Wait can end up here with the window not shown, and a pop would then hit whatever else is
  // open.
  if (UIContentsTopbar::IsShow<UIConstellationPanel>()) UIContentsTopbar::PopContents();
}
