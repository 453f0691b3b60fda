/*
 * Drives the exchange panel frame by frame through Advance until its search list can be shown,
 * then closes it in Leave. One counter, framesWaited_, holds both the phase and the time spent: -1
 * means the panel has not been requested, and from 0 on it counts waiting frames. The wait for the
 * answer and the wait for the pictures draw on the same budget.
 */
#include "features/exchange/PilotExchangeStep.h"

#include "engine/core/Log.h"
#include "features/exchange/exchange/panel/UIExchangePanel.h"
#include "features/exchange/exchange/search/UIExchangeSearch.h"
#include "services/ActorsFace.h"
#include "services/ExchangeFace.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {
constexpr const char* kTag = "AutoPilot";
constexpr int kWaitFrames = 180;

// The search tab once it applied its first answer.
UI::Exchange::UIExchangeSearch* ShownSearch() {
  UIExchangePanel* panel = UIExchangePanel::GetDefault();
  if (!panel || !panel->IsShow()) return nullptr;
  // A missing tab content and one of another type both end up as null here.
  auto* search = dynamic_cast<UI::Exchange::UIExchangeSearch*>(panel->Content(0));
  if (!search || !search->sceneObject()->activeInHierarchy()) return nullptr;
  return search->AnswerCount() > 0 ? search : nullptr;
}

// Some row's item picture is still on its way (the capture shows the pictures).
bool IconsLoading(UI::Exchange::UIExchangeSearch& search) {
  for (UIInvenItem* icon : search.GetComponentsInChildren<UIInvenItem>(false))
    if (icon->itemIconImg.IsAsyncLoading()) return true;
  return false;
}
}  // namespace

PilotExchangeStep::PilotExchangeStep() : PilotStep("exchange") {}

PilotStep::Progress PilotExchangeStep::Advance() {
  if (framesWaited_ < 0) {
    // Waiting for the controlled actor does not touch the counter, so this phase has no time
    // limit.
    if (!ActorsFace::Get().HasControlActor()) return Progress::Going;
    ExchangeFace::Get().OpenExchangePanel(0);
    framesWaited_ = 0;
  }
  if (UI::Exchange::UIExchangeSearch* search = ShownSearch()) {
    // The counter rises only while pictures load. If the answer took 100 frames, 80 remain for
    // them; after that the step is done even with pictures missing.
    if (IconsLoading(*search) && ++framesWaited_ <= kWaitFrames) return Progress::Going;
    engine::Log::Info(kTag, "the exchange search lists {} entries", search->CurExchangeItemList().size());
    return Progress::Done;
  }
  // Calls that raise the counter to 1 through 180 keep waiting; the one that makes it 181 gives
  // up.
  if (++framesWaited_ <= kWaitFrames) return Progress::Going;
  engine::Log::Info(kTag, "the exchange search did not answer");
  return Progress::Passed;
}

void PilotExchangeStep::Leave() {
  // The step may be left before a panel exists, so the pop depends on finding one.
  if (UIExchangePanel::GetDefault()) UIContentsTopbar::PopContent<UIExchangePanel>();
}
