/*
 * Drives one purchase through the real shop panel, one Advance per frame. The first call with a
 * controlled actor opens the panel; later calls look for a buyable first row, send one request and
 * watch that row's bought count rise. The fields hold the progress: framesWaited_ below 0 means
 * not opened yet, boughtBefore_ below 0 means nothing requested yet.
 */
#include "features/cashshop/ingame/PilotInGameShopStep.h"

#include <any>
#include <string>

#include "engine/core/Log.h"
#include "features/cashshop/ingame/UIInGameShopPanel.h"
#include "features/cashshop/ingame/UIShopProductListItem.h"
#include "services/ActorsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UITypeInformation.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {
constexpr const char* kPilotInGameShopStepTag = "AutoPilot";
constexpr int kWaitFrames = 360;
constexpr int kLeaveFrames = 600;

UIShopProductListItem* FirstRow() {
  UIInGameShopPanel* panel = UIInGameShopPanel::GetDefault();
  if (!panel || !panel->IsShow()) return nullptr;
  const auto rows = panel->Rows();
  return rows.empty() ? nullptr : rows.front();
}
}  // namespace

PilotInGameShopStep::PilotInGameShopStep()
    : PilotStep("ingameshop") {}

PilotStep::Progress PilotInGameShopStep::Advance() {
  if (framesWaited_ < 0) {
    if (!ActorsFace::Get().HasControlActor()) return Progress::Going;
    UIContentsTopbar::PushContentsOfType("UIInGameShopPanel", {std::any(std::string(kShop)), std::any(0),
                                                               std::any(std::int64_t{0}), std::any(1)});
    framesWaited_ = 0;
  }
  UIShopProductListItem* row = FirstRow();
  // The count before the purchase is kept as the baseline and also blocks a second request. A row
  // that is not buyable is tried again on later frames until the wait runs out.
  if (row && boughtBefore_ < 0 && row->IsBuyable()) {
    boughtBefore_ = row->ShopItemDetail().cur_buy_num();
    engine::Log::Info(kPilotInGameShopStepTag, "the in-game shop buys one of good {}", row->ShopItemDetail().uid());
    row->SendPotionItemPurchaseRequest(1);
  }
  if (sold_) {
    // The capture shows the window once it has slid in.
    UIInGameShopPanel* panel = UIInGameShopPanel::GetDefault();
    // The counter is not reset after the sale, so opening, buying and sliding share the same 360
    // frames.
    if (panel && panel->IsSliding() && ++framesWaited_ <= kWaitFrames) return Progress::Going;
    return Progress::Done;
  }
  // With a baseline of 2, the sale counts as done once the row shows 3.
  if (row && boughtBefore_ >= 0 && row->ShopItemDetail().cur_buy_num() > boughtBefore_) {
    engine::Log::Info(kPilotInGameShopStepTag, "the in-game shop sold good {}, bought {}", row->ShopItemDetail().uid(),
                      row->ShopItemDetail().cur_buy_num());
    // The bought good's tooltip closes, so that the capture shows the list.
    TooltipsFace::Get().HideAllTooltip();
    sold_ = true;
    return Progress::Going;
  }
  if (++framesWaited_ <= kWaitFrames) return Progress::Going;
  engine::Log::Info(kPilotInGameShopStepTag, "the in-game shop sold nothing");
  return Progress::Passed;
}

void PilotInGameShopStep::Leave() {
  if (UIInGameShopPanel::GetDefault()) UIContentsTopbar::PopContent<UIInGameShopPanel>();
}

bool PilotInGameShopStep::HasLeft() {
  const Core::UI::UITypeInformation* gains = Core::UI::UITypeInformation::FindByClassName("UIMessageLeft");
  // The counter grows only while the gain list is open, and it ends the wait after 600 such checks
  // even if the list stays open.
  return !gains || !gains->IsOpened() || ++leavingFrames_ > kLeaveFrames;
}
