/*
 * Runs a phase machine in which one Advance call makes at most one phase change, so a popup or
 * panel asked for in one call is looked for in a later one. Category is the hub: it sends the run
 * to the costume page, then to the housing entry, then to the equipment entries, with costumeDone_
 * and housingDone_ marking the detours already made. Next gives each phase a fresh framesWaited_,
 * which the waits count against one limit. A costume or housing page that does not come leads back
 * to Category, while Wait ends the step.
 */
#include "features/collections/book/PilotPictorialStep.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/ControlEquipment.h"
#include "features/collections/book/PictorialGroupTabs.h"
#include "features/collections/book/UIPictorialBookPanel.h"
#include "features/collections/book/UIPictorialItem.h"
#include "features/collections/book/UIPictorialItemSlot.h"
#include "features/collections/book/UIPictorialPanel.h"
#include "features/collections/book/UIPictorialSelectPanel.h"
#include "features/collections/book/UIViewPictorialCostume.h"
#include "features/collections/book/UIViewPictorialItem.h"
#include "features/collections/book/UIViewPictorialPrivateLandObject.h"
#include "services/ActorsFace.h"
#include "services/CollectionsFace.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {
constexpr const char* kTag = "AutoPilot";
// The count is raised before it is compared, so 150 calls still wait and the 151st gives up; at 60
// frames a second that is about 2.5 seconds.
constexpr int kWaitFrames = 150;
// Frames the book is left to draw before its capture.
constexpr int kDrawFrames = 3;
// The sample world's costume set.
constexpr int kCostumeGroup = 1;
// Frames the housing page is left for its object's model to come.
constexpr int kHousingDrawFrames = 20;

// The category slot whose tabs hold the housing tab; none without one.
UIPictorialItemSlot* HousingSlot(UIPictorialSelectPanel& select) {
  for (const auto& ref : select.uiPictorialItemSlotList) {
    UIPictorialItemSlot* slot = ref.Get();
    if (!slot) continue;
    const auto& tabs = PictorialGroupTabs::TabsOf(slot->FilterKey);
    if (std::find(tabs.begin(), tabs.end(), PictorialGroupTabs::kTabHousing) != tabs.end()) return slot;
  }
  return nullptr;
}

// The costume page's model view shows its camera's picture.
bool ModelShown(const UI::Common::PopupWindow::UIViewPictorialCostume& costume) {
  // A missing model view or picture reads as not shown yet, the same as a picture that is still
  // disabled.
  const UIActorModelViewPanel* model = costume._uiViewModel.Get();
  const engine::RawImage* picture = model ? model->RawImage.Get() : nullptr;
  return picture && picture->enabled();
}
}  // namespace

PilotPictorialStep::PilotPictorialStep()
    : PilotStep("pictorial") {}

// For a phase that cannot go on this frame. Once the limit is passed it runs Leave itself before
// reporting Passed, so the popups and the book are closed on this way out too.
PilotStep::Progress PilotPictorialStep::Wait(const char* what) {
  if (++framesWaited_ <= kWaitFrames) return Progress::Going;
  engine::Log::Info(kTag, "the pictorial step gave way: {}", what);
  Leave();
  return Progress::Passed;
}

// Counts like Wait, but running out costs just the housing detour: HousingClose follows as it does
// after a capture, and it sets housingDone_, so Category does not try again.
PilotStep::Progress PilotPictorialStep::SkipHousing(const char* what) {
  if (++framesWaited_ <= kWaitFrames) return Progress::Going;
  engine::Log::Info(kTag, "the pictorial step passed the housing entry by: {}", what);
  return Next(Phase::HousingClose);
}

// Phases change through here so that the count restarts; one entered with an old count of 140
// would have just 10 frames left to wait.
PilotStep::Progress PilotPictorialStep::Next(Phase phase) {
  phase_ = phase;
  framesWaited_ = 0;
  return Progress::Going;
}

PilotStep::Progress PilotPictorialStep::Advance() {
  // Checked ahead of the phases and on the same count, so frames without a player use up the
  // current phase's wait.
  if (!ActorsFace::Get().HasControlActor()) return Wait("no player");
  UIPictorialBookPanel* book = UIPictorialBookPanel::GetDefault();
  switch (phase_) {
    case Phase::Open:
      CollectionsFace::Get().OpenPictorialBookPanel();
      // The running order comes from these Next calls, not from the order of the enumerators: Open
      // goes straight to Category.
      return Next(Phase::Category);
    case Phase::Costume: {
      auto node = Shortcut::Popup::UIPopupOpen::Get();
      // The set has to be on the node before Execute opens the popup from it.
      CollectionsFace::Get().AddPictorialCostumeSection(node.get(), kCostumeGroup);
      node->Execute();
      return Next(Phase::CostumeShown);
    }
    case Phase::CostumeShown: {
      UI::Common::PopupWindow::UIViewPictorialCostume* costume = nullptr;
      UI::Common::PopupWindow::UIViewPictorialCostume::TryGetLastOpened(costume);
      const bool shown = costume && costume->sceneObject()->activeInHierarchy();
      // Waiting for the page and waiting for its model share one count, so both together get 150
      // frames. A page that is open when they run out is captured even without its model.
      if (!shown && ++framesWaited_ <= kWaitFrames) return Progress::Going;
      // The page's model shows once its parts have loaded.
      if (shown && !ModelShown(*costume) && ++framesWaited_ <= kWaitFrames) return Progress::Going;
      // Drawn frames have their own counter, as framesWaited_ may be used up by now: counts 1 and
      // 2 wait, and 3 goes on to the capture.
      if (shown && ++costumeDrawn_ < kDrawFrames) return Progress::Going;
      // Set for a page that never opened as well; otherwise Category would send the run back to
      // the costume page again and again.
      costumeDone_ = true;
      if (!shown) {
        engine::Log::Info(kTag, "the costume page did not open");
        return Next(Phase::Category);
      }
      Capture("pictorial-costume");
      engine::Log::Info(kTag, "the pictorial step shows costume set {}", costume->CostumeGroupKey());
      return Next(Phase::CostumeClose);
    }
    case Phase::CostumeClose:
      // The capture is taken as this frame ends: the page goes on the next.
      UI::Common::PopupWindow::UIPopupWindow::CloseAll(true);
      return Next(Phase::Category);
    case Phase::Category: {
      UIPictorialSelectPanel* select = book ? book->_uiPictorialSelectPanel.Get() : nullptr;
      if (!select) return Wait("the book did not open");
      for (const auto& ref : select->uiPictorialItemSlotList) {
        UIPictorialItemSlot* slot = ref.Get();
        if (!slot || slot->FilterKey != PictorialGroupTabs::kEquipmentFilter) continue;
        // The equipment slot's points text is the sign that the categories are filled; the detours
        // and the click below wait for it.
        if (!slot->_ppAmountText || slot->_ppAmountText->text().empty()) return Wait("the categories' points did not come");
        // The costume page opens over the book once the book shows.
        if (!costumeDone_) return Next(Phase::Costume);
        // Reached once the costume detour is over. Without a housing slot the flag is set at once
        // and the equipment slot is clicked in this same call.
        if (!housingDone_) {
          if (UIPictorialItemSlot* housing = HousingSlot(*select)) {
            housing->OnClick();
            return Next(Phase::HousingEntries);
          }
          housingDone_ = true;
        }
        slot->OnClick();
        return Next(Phase::Entries);
      }
      return Wait("no equipment category");
    }
    case Phase::HousingEntries: {
      UIPictorialPanel* board = book ? book->GetUICollectionPanel() : nullptr;
      // The count is tested first, so entry 0 is not asked for on an empty board.
      UIPictorialItem* first = board && board->Count(2) > 0 ? board->GetCommonCollectionItemBy(0) : nullptr;
      if (!first) return SkipHousing("the housing entries did not come");
      first->OnClick();
      return Next(Phase::HousingShown);
    }
    case Phase::HousingShown: {
      UI::Common::PopupWindow::UIViewPictorialPrivateLandObject* page = nullptr;
      UI::Common::PopupWindow::UIViewPictorialPrivateLandObject::TryGetLastOpened(page);
      if (!page || !page->sceneObject()->activeInHierarchy()) return SkipHousing("the housing page did not open");
      // The page gets 20 frames from the first one it is seen in: counts 1 to 19 wait, and the
      // 20th is captured.
      if (++housingDrawn_ < kHousingDrawFrames) return Progress::Going;
      Capture("pictorial-housing");
      engine::Log::Info(kTag, "the pictorial step shows the housing page of item {}", page->ItemKey());
      return Next(Phase::HousingClose);
    }
    case Phase::HousingClose:
      // The capture is taken as the last frame ended; back to the categories.
      UI::Common::PopupWindow::UIPopupWindow::CloseAll(true);
      // The top bar's back button, as the player presses it.
      if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault(); bar && book && book->GetCurrentSelectFilterKey() != -1) {
        bar->OnClickBackBtn();
      }
      // Both the captured and the skipped housing entry pass here, so setting the flag in this one
      // place is enough to keep Category from repeating the detour.
      housingDone_ = true;
      return Next(Phase::Category);
    case Phase::Entries: {
      UIPictorialPanel* board = book ? book->GetUICollectionPanel() : nullptr;
      const ControlEquipment* equipment = book ? book->Equipment() : nullptr;
      // The board may still hold the housing entries until the group's come.
      const bool drawn = board && equipment && !equipment->GroupItems().empty() &&
                         board->Count(2) == static_cast<int>(equipment->GroupItems().size());
      if (!drawn) return Wait("the group's entries did not come");
      engine::Log::Info(kTag, "the pictorial step shows {} entries", board->Count(2));
      UIPictorialItem* first = board->GetCommonCollectionItemBy(0);
      if (!first) return Wait("the first entry is not drawn");
      first->OnClick();
      return Next(Phase::Page);
    }
    case Phase::Page: {
      UI::Common::PopupWindow::UIViewPictorialItem* page = nullptr;
      UI::Common::PopupWindow::UIViewPictorialItem::TryGetLastOpened(page);
      if (!page || !page->sceneObject()->activeInHierarchy()) return Wait("the entry's page did not open");
      engine::Log::Info(kTag, "the pictorial step shows the page of item {}", page->ItemKey());
      return Next(Phase::Shown);
    }
    case Phase::Shown:
      // Next left the count at 0, so the page is drawn for two more calls and the third reports
      // Done. The page stays open for the capture, as Leave is not called here.
      if (++framesWaited_ < kDrawFrames) return Progress::Going;
      engine::Log::Info(kTag, "the pictorial book shows an equipment entry's page");
      return Progress::Done;
  }
  // Each case above returns, so this is reached just by a value outside the enumerators.
  return Progress::GaveUp;
}

// The popups go first, as they lie over the book. The pops end when the top bar no longer shows
// the book, and after two at the latest, so a pop without effect cannot loop forever.
void PilotPictorialStep::Leave() {
  UI::Common::PopupWindow::UIPopupWindow::CloseAll(true);
  // The category's back entry first, then the book.
  for (int i = 0; i < 2 && UIContentsTopbar::IsShow<UIPictorialBookPanel>(); ++i) UIContentsTopbar::PopContents();
}
