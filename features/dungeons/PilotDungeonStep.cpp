/*
 * Walks a phase machine a frame at a time through Advance: an optional board is shown, captured
 * and closed, then the instant dungeon window is opened and its dungeon entered, until the result
 * panel stands. A phase whose screen is not there yet answers through Wait, and the phases share
 * its one frame counter, set back to zero when a new screen is asked for. FirstDungeonGroup and
 * ListedWindow keep no state of their own, so PilotInstantDungeonStep uses them too.
 */
#include "features/dungeons/PilotDungeonStep.h"

#include <utility>

#include "data/rows/GameDungeonListData.h"
#include "engine/core/Log.h"
#include "features/dungeons/instant/UIInstantDungeon.h"
#include "features/dungeons/instant/UIInstantDungeonResultPanel.h"
#include "services/ActorsFace.h"
#include "services/DungeonsFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {
constexpr const char* kPilotDungeonStepTag = "AutoPilot";
constexpr int kPilotDungeonStepWaitFrames = 150;
// Frames left to the hide moves of the screens before.
constexpr int kPilotDungeonStepSettleFrames = 60;
}  // namespace

PilotDungeonStep::PilotDungeonStep(std::unique_ptr<PilotStep> board)
    : PilotStep("dungeon"), board_(std::move(board)) {}

PilotDungeonStep::~PilotDungeonStep() = default;

PilotStep::Progress PilotDungeonStep::Wait(const char* what) {
  // The 150th waiting frame still answers Going; the 151st closes the open content and answers
  // Passed, so a missing screen ends the step instead of stalling it.
  if (++framesWaited_ <= kPilotDungeonStepWaitFrames) return Progress::Going;
  engine::Log::Info(kPilotDungeonStepTag, "the dungeon step gave way: {}", what);
  UIContentsTopbar::PopContents();
  return Progress::Passed;
}

int PilotDungeonStep::FirstDungeonGroup() {
  // Looks at the front row alone: an empty list or a null first row gives 0, which Advance takes
  // as no group.
  const auto& rows = GameDungeonListData::GetCache();
  return rows.empty() || !rows.front() ? 0 : rows.front()->dungeon_key;
}

UIInstantDungeon* PilotDungeonStep::ListedWindow() {
  UIInstantDungeon* window = UIInstantDungeon::GetDefault();
  // The window can exist before its list is filled. Both the list and the current info must be
  // there, since Advance presses play as soon as this is non-null.
  return window && !window->SelectItems().empty() && window->CurInstanceDungeonInfo() ? window : nullptr;
}

PilotStep::Progress PilotDungeonStep::Advance() {
  if (!ActorsFace::Get().HasControlActor()) return Wait("no player");
  switch (phase_) {
    case Phase::Board:
      // The screens of the steps before close first, with their hide moves.
      if (UIContentsTopbar::IsContentsShow()) return Wait("another content stays open");
      // Counts frames without open content: 59 of them answer Going, the 60th goes on.
      if (++settleFrames_ < kPilotDungeonStepSettleFrames) return Progress::Going;
      framesWaited_ = 0;
      if (!board_) {
        phase_ = Phase::Window;
        return Progress::Going;
      }
      board_->Advance();
      phase_ = Phase::BoardTabs;
      return Progress::Going;
    case Phase::BoardTabs:
      // An answer other than Done, even Passed or GaveUp, counts as waiting, so Wait's limit ends
      // it.
      if (board_->Advance() != Progress::Done) return Wait("the party board did not show the dungeon difficulties");
      // The capture is taken at the end of the frame: the board closes on
      // the next one.
      Capture(board_->Name());
      phase_ = Phase::BoardClose;
      return Progress::Going;
    case Phase::BoardClose:
      board_->Leave();
      phase_ = Phase::Window;
      framesWaited_ = 0;
      return Progress::Going;
    case Phase::Window: {
      // Leave may take frames to finish, so the window is held back until the board reports that
      // it has left.
      if (board_ && !board_->HasLeft()) return Wait("the party board did not close");
      const int group = FirstDungeonGroup();
      if (group == 0) return Wait("no dungeon group");
      DungeonsFace::Get().ShowDungeonUI(group, 0, true);
      phase_ = Phase::WindowList;
      framesWaited_ = 0;
      return Progress::Going;
    }
    case Phase::WindowList: {
      UIInstantDungeon* window = ListedWindow();
      if (!window) return Wait("the instant dungeon window did not list its group");
      engine::Log::Info(kPilotDungeonStepTag, "the instant dungeon window shows dungeon {}", window->SelectedDungeonID());
      Capture("dungeon-window");
      window->OnClickPlayDungeonBtn();
      phase_ = Phase::Result;
      framesWaited_ = 0;
      return Progress::Going;
    }
    case Phase::Result:
      if (!UIInstantDungeonResultPanel::Get()) return Wait("the dungeon's result did not come");
      phase_ = Phase::Shown;
      return Progress::Done;
    case Phase::Shown:
      return Progress::Done;
  }
  return Progress::GaveUp;
}

void PilotDungeonStep::Leave() {
  if (UIInstantDungeonResultPanel* panel = UIInstantDungeonResultPanel::Get()) panel->OnClickedOKButton();
  UIContentsTopbar::PopContents();
}
