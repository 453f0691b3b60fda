/*
 * Drives the party board for a capture: the first Advance pushes the screen, and later calls wait
 * for it, pick the dungeon content and watch the size of its left tree.
 */
#include "features/party/PilotPartyBoardStep.h"

#include "features/party/board/UIPartyBoard.h"
#include "services/WidgetsFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {
// The board's content of the instant dungeons.
constexpr int kDungeonContents = 1;
}  // namespace

PilotPartyBoardStep::PilotPartyBoardStep() : PilotStep("party-board") {}

PilotStep::Progress PilotPartyBoardStep::Advance() {
  if (!pushed_) {
    WidgetsFace::Get().PushContents("UIPartyBoard");
    pushed_ = true;
    return Progress::Going;
  }
  UIPartyBoard* board = UIPartyBoard::GetDefault();
  if (!board) return Progress::Going;
  // The index is compared first because ClickContentsTab plays a sound even for the content
  // already shown.
  if (board->SelectedContentsIndex() != kDungeonContents) board->ClickContentsTab(kDungeonContents);
  return board->LeftTabs().size() < 2 ? Progress::Going : Progress::Done;
}

void PilotPartyBoardStep::Leave() { UIContentsTopbar::PopContents(); }

bool PilotPartyBoardStep::HasLeft() { return UIPartyBoard::GetDefault() == nullptr; }
