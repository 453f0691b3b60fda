/*
 * Walks the maze screens phase by phase, from opening the panel to the result of a cleared floor.
 * Advance() is called again and again and handles one phase per call, so a screen gets time to
 * appear before the next phase looks for it. The phases share a wait counter, set back as the step
 * moves on to a new screen, and a settle counter that delays the first opening and the press after
 * a capture. A wait that runs out ends the step as Passed; a shown result ends it as Done, and
 * Leave() then presses the exit.
 */
#include "features/dungeons/PilotMazeStep.h"

#include <chrono>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/maze/UIHUDInstantMaze.h"
#include "features/dungeons/maze/UIInstantMazeInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoCombatSummonInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoCombatSummonInfoSummonSlot.h"
#include "features/dungeons/maze/UIInstantMazePanel.h"
#include "features/dungeons/maze/UIHUDInstantMazeMonsterInfo.h"
#include "features/dungeons/maze/UIInstantMazeResult.h"
#include "services/ActorsFace.h"
#include "services/DungeonsFace.h"
#include "services/ServantRecord.h"
#include "services/ServantsFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {
constexpr const char* kPilotMazeStepTag = "AutoPilot";
// Counted in calls of Wait(), not in time: 150 calls keep the step Going and the 151st gives way.
constexpr int kWaitFrames = 150;
// The floor's countdown and its fight take some seconds of the server's
// time, however fast the frames run.
constexpr std::chrono::seconds kFightTime{30};
constexpr int kPilotMazeStepSettleFrames = 60;
}  // namespace

PilotMazeStep::PilotMazeStep(ChooseServant chooseServant, std::function<bool()> servantPanelShows)
    : PilotStep("maze"), chooseServant_(std::move(chooseServant)), servantPanelShows_(std::move(servantPanelShows)) {}

// The count adds up over a phase even when the reason changes: in Enter, 100 calls without a
// player and 51 with another content open end the step together. The log names the reason of the
// last call.
PilotStep::Progress PilotMazeStep::Wait(const char* what, int frames) {
  if (++framesWaited_ <= frames) return Progress::Going;
  engine::Log::Info(kPilotMazeStepTag, "the maze step gave way: {}", what);
  return Progress::Passed;
}

PilotStep::Progress PilotMazeStep::Advance() {
  // Holds in every phase, so frames without a player use up the same count as the phase's own
  // waits.
  if (!ActorsFace::Get().HasControlActor()) return Wait("no player", kWaitFrames);
  switch (phase_) {
    case Phase::Enter: {
      if (UIContentsTopbar::IsContentsShow()) return Wait("another content stays open", kWaitFrames);
      // 59 calls pass here and the 60th goes on. The count is kept, so a later wait for a servant
      // does not settle again.
      if (++settleFrames_ < kPilotMazeStepSettleFrames) return Progress::Going;
      if (ServantsFace::Get().OwnedServants().empty()) return Wait("no servant to take along", kWaitFrames);
      DungeonsFace::Get().OpenInstantMazePanel();
      phase_ = Phase::Panel;
      framesWaited_ = 0;
      return Progress::Going;
    }
    case Phase::Panel: {
      UIInstantMazePanel* panel = UIInstantMazePanel::GetDefault();
      if (!panel || panel->CurShowType != UIInstantMazePanel::ShowType::Select ||
          panel->_uiDungeonSelect->DungeonInfoList().empty()) {
        return Wait("the maze panel showed no card", kWaitFrames);
      }
      // Takes the first card whatever floor it is; EnterFromInfo() checks for kMazeFloor, and
      // another floor lets the wait run out.
      panel->_uiDungeonSelect->OnClickDungeon(panel->_uiDungeonSelect->DungeonInfoList().front());
      phase_ = Phase::Info;
      framesWaited_ = 0;
      return Progress::Going;
    }
    case Phase::Info:
      return EnterFromInfo();
    case Phase::Servant:
      return ChooseTheServant();
    case Phase::Chosen:
      return CaptureChosen();
    case Phase::Captured:
      // The capture is taken of a later frame: the screen stays until then.
      if (++settleFrames_ < kPilotMazeStepSettleFrames) return Progress::Going;
      // Without the information screen nothing is pressed, and the wait of the Hud phase then ends
      // the step.
      if (UIInstantMazeInfo* info = UIInstantMazeInfo::Get()) info->OnClickEnterDungeon();
      phase_ = Phase::Hud;
      framesWaited_ = 0;
      return Progress::Going;
    case Phase::Hud: {
      UIHUDInstantMaze* hud = UIHUDInstantMaze::Get();
      if (!hud || !hud->_uiviewMonsterInfo || hud->_uiviewMonsterInfo->_targetAllList.empty()) {
        return Wait("the maze HUD did not list the floor's monsters", kWaitFrames);
      }
      Capture("maze-hud");
      phase_ = Phase::Result;
      // The clock starts once the monsters are listed, so loading the floor takes nothing from the
      // fight's time.
      fightEnds_ = std::chrono::steady_clock::now() + kFightTime;
      return Progress::Going;
    }
    case Phase::Result:
      // The result is looked for before the clock, so one that shows after the deadline still
      // counts.
      if (!UIInstantMazeResult::Get()) {
        if (std::chrono::steady_clock::now() < fightEnds_) return Progress::Going;
        engine::Log::Info(kPilotMazeStepTag, "the maze step gave way: the maze floor was not cleared");
        return Progress::Passed;
      }
      phase_ = Phase::Shown;
      return Progress::Done;
    case Phase::Shown:
      return Progress::Done;
  }
  // Each phase returns inside the switch; only a value outside the enum gets here.
  return Progress::GaveUp;
}

PilotStep::Progress PilotMazeStep::EnterFromInfo() {
  UIInstantMazeInfo* info = UIInstantMazeInfo::Get();
  if (!info || !info->_rootObject->activeSelf() || info->GetDungeonInfo().dungeon_id() != kMazeFloor) {
    return Wait("the maze information screen did not show the floor", kWaitFrames);
  }
  UIInstantMazeInfoCombatSummonInfo* summons = info->_uiviewCombatSummonInfo.Get();
  if (!summons || summons->_summonSlots.empty() || !summons->_summonSlots[0]->_selectButton) {
    return Wait("the information screen has no servant slot", kWaitFrames);
  }
  summons->_summonSlots[0]->_selectButton->onClick.Invoke();
  phase_ = Phase::Servant;
  framesWaited_ = 0;
  return Progress::Going;
}

PilotStep::Progress PilotMazeStep::ChooseTheServant() {
  DungeonsFace& maze = DungeonsFace::Get();
  // Null means a servant was handed to the slot; a text is the reason for waiting and reaches the
  // log if the wait runs out.
  const char* waiting =
      chooseServant_([&maze](const ServantRecord& servant) { return maze.CheckInstantMazeSummonCondition(servant); });
  if (waiting) return Wait(waiting, kWaitFrames);
  phase_ = Phase::Chosen;
  framesWaited_ = 0;
  return Progress::Going;
}

PilotStep::Progress PilotMazeStep::CaptureChosen() {
  UIInstantMazeInfo* info = UIInstantMazeInfo::Get();
  if (servantPanelShows_() || !info || !info->_rootObject->activeSelf()) {
    return Wait("the maze screens did not come back", kWaitFrames);
  }
  // The slot shows its servant once the portrait is in.
  UIInstantMazeInfoCombatSummonInfo* summons = info->_uiviewCombatSummonInfo.Get();
  // With no summon view or no slots this check is skipped and the capture is taken anyway.
  if (summons && !summons->_summonSlots.empty() && !summons->_summonSlots[0]->_servantItem->activeSelf()) {
    return Wait("the slot did not show its servant", kWaitFrames);
  }
  Capture("maze-panel");
  phase_ = Phase::Captured;
  // The count still stands at 60 or more from the Enter phase; without the reset the enter button
  // would be pressed on the next call, before the capture is taken.
  settleFrames_ = 0;
  return Progress::Going;
}

void PilotMazeStep::Leave() {
  if (UIInstantMazeResult* result = UIInstantMazeResult::Get()) result->OnClickExit();
}
