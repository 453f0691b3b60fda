/*
 * Runs as a state machine that the pilot calls again and again: Advance does the work of the phase
 * in phase_ at most once per call and returns at once, without blocking. A phase whose window,
 * list or answer is there moves on through Next; one that finds nothing yet returns through Wait,
 * so the same phase is tried again on the next call. Both share framesWaited_, which Next resets,
 * so waiting is counted per phase and not for the whole step. The steps press the same cards, tabs
 * and popup that a player would.
 */
#include "features/collections/PilotCollectionStep.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/collections/model/CollectionManager.h"
#include "features/collections/ui/UICollectionContentsList.h"
#include "features/collections/ui/UICollectionInfoBoard.h"
#include "features/collections/ui/UICollectionPanel.h"
#include "features/collections/ui/UICollectionRegistPopup.h"
#include "features/collections/ui/UICollectionSelect.h"
#include "services/ActorsFace.h"
#include "services/CollectionsFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

constexpr const char* kTag = "AutoPilot";
// Calls to Wait that a single phase may spend before the step passes by; Next starts the count
// again.
constexpr int kWaitFrames = 150;
// Frames the window is left to draw before its capture.
constexpr int kDrawFrames = 3;
constexpr const char* kCategory = "equip";
constexpr const char* kSort = "equip_armor";

// Null while the panel does not exist or has no contents list, so callers test one pointer for
// both.
UICollectionContentsList* Contents() {
  UICollectionPanel* panel = UICollectionPanel::GetDefault();
  return panel ? panel->_uiviewUicollectioncontentslist.Get() : nullptr;
}

// The first place on the board with a held candidate.
UICollectionInfoBoardCollectionItem* FittingPlace(UICollectionInfoBoard& board) {
  // Card indexes start at 0 but the orders of places start at 1, so the inner loop runs up to and
  // including CollectionItemCount. A card that is missing or has no info is passed over.
  const auto* list = board.ResultList();
  if (!list) return nullptr;
  for (int i = 0; i < static_cast<int>(list->size()); ++i) {
    UICollectionInfoBoardCollection* card = board.Card(i);
    if (!card || !card->Info()) continue;
    for (int order = 1; order <= card->Info()->CollectionItemCount(); ++order) {
      UICollectionInfoBoardCollectionItem* place = card->GetInvenItemTransformByOrder(order);
      if (place && place->HasRegistItem() && !place->GetCollectedState()) return place;
    }
  }
  return nullptr;
}

}  // namespace

PilotCollectionStep::PilotCollectionStep()
    : PilotStep("collection") {}

// Returns Going for the first 150 calls of a phase; the 151st logs the reason, closes what is open
// and returns Passed. PopContents names no page, so the IsShow test keeps it from taking another
// page off the top bar.
PilotStep::Progress PilotCollectionStep::Wait(const char* what) {
  if (++framesWaited_ <= kWaitFrames) return Progress::Going;
  engine::Log::Info(kTag, "the collection step gave way: {}", what);
  if (UICollectionRegistPopup::IsOpened()) UICollectionRegistPopup::CloseAll(true);
  if (UIContentsTopbar::IsShow<UICollectionPanel>()) UIContentsTopbar::PopContents();
  return Progress::Passed;
}

PilotStep::Progress PilotCollectionStep::Next(Phase phase) {
  phase_ = phase;
  framesWaited_ = 0;
  return Progress::Going;
}

PilotStep::Progress PilotCollectionStep::Advance() {
  if (!ActorsFace::Get().HasControlActor()) return Wait("no player");
  UICollectionPanel* panel = UICollectionPanel::GetDefault();
  switch (phase_) {
    case Phase::Open:
      CollectionsFace::Get().OpenCollectionPanel();
      return Next(Phase::Category);
    case Phase::Category: {
      if (!panel || panel->CurShowType() != UICollectionPanel::ShowType::Select) {
        return Wait("the collection window did not show its categories");
      }
      UICollectionSelect* select = panel->_uiviewUicollectionselect.Get();
      // A null select ends the loop before its first turn and so falls into the same wait as a
      // missing category.
      for (int i = 0; select && i < static_cast<int>(select->Categories().size()); ++i) {
        UICollectionSelectItem* card = select->Card(i);
        if (card && card->Data() && card->Data()->category.str() == kCategory) {
          card->OnClick();
          return Next(Phase::Tab);
        }
      }
      return Wait("no equipment category");
    }
    case Phase::Tab: {
      UICollectionContentsList* contents = Contents();
      if (!contents || contents->IsWaitRes()) return Wait("the category's first list did not come");
      const auto& sorts = contents->SortInfoList();
      for (int i = 0; i < static_cast<int>(sorts.size()); ++i) {
        if (sorts[static_cast<std::size_t>(i)].Sort == kSort) {
          contents->OnClickTab(i);
          return Next(Phase::Place);
        }
      }
      return Wait("no armour tab");
    }
    case Phase::Place: {
      UICollectionContentsList* contents = Contents();
      UICollectionInfoBoard* board = contents ? contents->_uiviewInfoBoard.Get() : nullptr;
      // The board's sort is compared as well as the wait flag, so a place is never picked from
      // another tab's list.
      if (!board || contents->IsWaitRes() || board->GetCurSort() != kSort) return Wait("the armour list did not come");
      UICollectionInfoBoardCollectionItem* place = FittingPlace(*board);
      if (!place) return Wait("no held item fits a free place");
      // The popup is read in the same call as the click. If it has chosen nothing, the phase stays
      // at Place and the next call looks for a place and clicks again.
      place->OnClick();
      UICollectionRegistPopup* popup = UICollectionRegistPopup::Get();
      if (!popup || popup->SelectedIndex() < 0) return Wait("the registration popup did not choose");
      engine::Log::Info(kTag, "the collection step registers into place {}", place->Order());
      popup->SendCollectionRegistItem();
      return Next(Phase::Registered);
    }
    case Phase::Registered: {
      CollectionManager* manager = CollectionManager::Get();
      const auto* list = manager ? manager->GetCollectionList(kSort) : nullptr;
      const bool registered = list && !list->empty() && !list->front()->RegistOrderList.empty();
      if (!registered) return Wait("the registration's answer did not come");
      return Next(Phase::Shown);
    }
    case Phase::Shown:
      // Next left the counter at 0, so with kDrawFrames at 3 the first two calls return Going and
      // the third returns Done.
      if (++framesWaited_ < kDrawFrames) return Progress::Going;
      engine::Log::Info(kTag, "the collection window shows the registered place");
      return Progress::Done;
  }
  // Each phase returns inside the switch, so this is reached only by a value outside the enum.
  return Progress::GaveUp;
}

// The window may already be gone when Wait closed it, so it is popped only while it is shown.
void PilotCollectionStep::Leave() {
  if (UIContentsTopbar::IsShow<UICollectionPanel>()) UIContentsTopbar::PopContents();
}
