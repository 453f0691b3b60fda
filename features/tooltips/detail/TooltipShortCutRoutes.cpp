#include "features/tooltips/detail/TooltipShortCutRoutes.h"

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ClientCoreFace.h"
#include "services/CollectionsFace.h"
#include "services/ExchangeFace.h"
#include "services/WidgetsFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {
constexpr double kContentsCloseWaitSeconds = 0.01;
}  // namespace

void TooltipShortCutRoutes::LeaveContentsThen(std::function<void()> open) {
  WidgetsFace& widgets = WidgetsFace::Get();
  if (!widgets.IsContentsShow()) {
    open();
    return;
  }
  // The screen under the bar is left for good: its only-hide entry goes
  // first, so that closing the contents does not run it.
  UIContentsTopbar::PopOnlyHideEvent();
  widgets.HideContentsTopbar();
  // The closed contents let go of their assets before the target opens;
  // the wait runs on the main scene, which outlives the tooltip.
  engine::Behaviour* host = ClientCoreFace::Get().MainSceneRoutineHost();
  const engine::RoutineHandle waiting =
      host ? host->StartRoutine([open]() -> engine::Routine {
        co_await engine::RealSeconds(kContentsCloseWaitSeconds);
        open();
      })
           : engine::RoutineHandle();
  if (!waiting) open();
}

void TooltipShortCutRoutes::OpenExchange(const Item& item) {
  if (item) {
    ExchangeFace::Get().OpenExchangeSearchForItem(*item);
  } else {
    ExchangeFace::Get().OpenExchangePanel(0);
  }
}

void TooltipShortCutRoutes::OpenPictorialBook() { CollectionsFace::Get().OpenPictorialBookPanel(); }

void TooltipShortCutRoutes::OpenCollection(const Item& item) {
  if (item && item->collectableSortKey() > 0) {
    CollectionsFace::Get().OpenCollectionPanelForItem(item->collectableSortKey(), *item);
  } else {
    CollectionsFace::Get().OpenCollectionPanel();
  }
}
