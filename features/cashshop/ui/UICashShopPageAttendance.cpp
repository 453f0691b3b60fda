/*
 * Shows the daily attendance product of a cash shop page, with its day rewards, the next
 * milestone, a countdown and a button to buy or to collect. Show and the manager's product list
 * event both lead to OnChangeProductInfo, which copies the manager's products into a cache per
 * page and then draws the board from that cache. Claims and the end of the countdown change
 * nothing on the board themselves: they ask for the product list again, and the event redraws it.
 * Setup has two steps, InitControl at once and the day list at the end of a frame, so drawing has
 * to work before the list exists.
 */
#include "features/cashshop/ui/UICashShopPageAttendance.h"

#include "data/rows/GameCashCategoryData.h"
#include "data/rows/GameCashShopData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/cashshop/ui/CashShopSlotRules.h"
#include "features/cashshop/ui/UICashShopPageAttendanceItem.h"
#include "features/cashshop/ui/UICashShopPageConditionBoard.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "features/cashshop/ui/UICashShopPurchasePopup.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "util/SingleInstance.h"
#include "util/UISoundType.h"

namespace {

using M = MirelCashShopManager;
constexpr const char* kUICashShopPageAttendanceTag = "cashshop";
constexpr int kAttendance = static_cast<int>(M::CashItemType::DAILY_ATTENDANCE);
constexpr int kDayEnable = 1;  // CashConditionRewardStatus Enable

// Builds both the template row and the rows cloned from it, so all of them share one placement:
// anchored and pivoted at the top middle of the parent, 6 units below its upper edge.
UICashShopPageAttendanceItem* MakeDay(engine::Transform* parent) {
  UICashShopPageAttendanceItem* day = UICashShopPageAttendanceItem::Build(parent);
  if (engine::RectTransform* rect = engine::RectTransform::Of(day->sceneObject())) {
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, -6});
  }
  return day;
}

// Gives the condition board the argument -1 in place of a product. It does nothing when no such
// board exists.
void ShowBoardDefault() {
  if (UICashShopPageConditionBoard* board = UICashShopPageConditionBoard::Get()) board->SetData(-1);
}

}  // namespace

UICashShopPageAttendance* UICashShopPageAttendance::Get() { return SingleInstance<UICashShopPageAttendance>::Get(); }

UICashShopPageAttendance* UICashShopPageAttendance::BuildTemplate(engine::SceneObject& root) {
  engine::Transform* t = root.transform();
  auto* page = root.AddComponent<UICashShopPageAttendance>();
  page->titleLabel = UiParts::RichLabel(t, "Title", {600, 44}, {-280, 240}, 28);
  page->countdownGroup = UiParts::Rect(t, "Countdown", {400, 36}, {380, 240});
  page->countdownLabel = UiParts::RichLabel(page->countdownGroup->transform(), "Label", {400, 36}, {0, 0}, 18);
  engine::SceneObject* area = UiParts::Rect(t, "DayList", {600, 420}, {-280, -20});
  engine::ScrollRect* scroll = RecyclingRows::ScrollOver(*area, RecyclingRows::Axis::Down);
  page->dayScrollArea = scroll;
  page->dayTemplate = MakeDay(scroll->content());
  page->noticeLabel = UiParts::RichLabel(t, "Notice", {500, 60}, {330, 140}, 18);
  page->milestoneLabel = UiParts::RichLabel(t, "Milestone", {500, 40}, {330, 60}, 22);
  page->milestoneIcon = UiParts::Rect(t, "MilestoneIcon", {72, 72}, {330, 0});
  engine::RichTextLabel* label = nullptr;
  // CaptionButton hands back its caption through the last argument. The same variable serves both
  // buttons, so each caption has to be stored before the next call overwrites it.
  page->purchaseButton =
      UiParts::CaptionButton(t, "PurchaseButton", {240, 60}, {330, -120},
                             UITheme::SlatePanel(UITheme::kButtonShade), "Text", UITheme::kFontSmall, &label);
  page->purchaseLabel = label;
  page->discountGroup = UiParts::Panel(t, "Discount", {100, 36}, {470, -90}, UITheme::SlatePanel(0.5f))->sceneObject();
  page->discountLabel = UiParts::RichLabel(page->discountGroup->transform(), "Label", {100, 36}, {0, 0}, 16);
  page->receiveAllButton =
      UiParts::CaptionButton(t, "ReceiveAllButton", {240, 60}, {330, -200},
                             UITheme::SlatePanel(UITheme::kButtonShade), "Text", UITheme::kFontSmall, &label);
  page->receiveAllLabel = label;
  page->receiveAllNotice =
      UiParts::Panel(page->receiveAllButton->transform(), "Notice", {16, 16}, {110, 22}, UITheme::SlatePanel(0.8f))
          ->sceneObject();
  page->tooltipAnchor = UiParts::Rect(t, "TooltipAnchor", {10, 10}, {0, 0})->transform();
  return page;
}

// Picks the milestone to advertise: the first main day that is today or later, or the last main
// day once all have passed. With main days 7, 14 and 28, day 8 gives 14 and day 30 gives 28;
// without a main day the result is null. This relies on the days being in ascending order. The
// result points into the given vector and is valid only while that vector is unchanged.
const M::ConditionReward* UICashShopPageAttendance::GetMainRewardData(const std::vector<M::ConditionReward>& days,
                                                                     int curDay) {
  const M::ConditionReward* before = nullptr;
  for (const M::ConditionReward& day : days) {
    if (!day.mainDisplay) continue;
    if (day.id >= curDay) return &day;
    before = &day;
  }
  return before;
}

// Null before the first successful SetProductItemData, and callers also have to expect null for a
// page without an attendance product. The pointer leads into the page cache, so fetch it again
// after an update and do not keep it.
const M::ProductData* UICashShopPageAttendance::CurProductData() const {
  return _curPageInfo ? _curPageInfo->GetProductData(kAttendance) : nullptr;
}

void UICashShopPageAttendance::Start() {
  InitControl();
  // The day list is built only at the end of the frame. Data shown before then is not lost,
  // because InitControlExtra redraws the days itself.
  StartRoutine([this]() -> engine::Routine {
    co_await engine::EndOfFrame();
    InitControlExtra();
  });
}

// Runs once, from Show or Start, whichever comes first. The page registers as the single instance
// only if none is registered yet, so a second page does not push out the first.
void UICashShopPageAttendance::InitControl() {
  if (_isInit) return;
  _isInit = true;
  if (!SingleInstance<UICashShopPageAttendance>::Has()) SingleInstance<UICashShopPageAttendance>::Set(this);
  // This key names the page's countdown in every Play and Stop call, so it must be set before the
  // first countdown starts.
  TIMER_DURATION_HASH = MirelUtil::GetGuidHashString();
  if (dayTemplate) dayTemplate->sceneObject()->SetActive(false);
  UiParts::SetText(noticeLabel.Get(), StringsFace::Text("attendance_06_desc"));
  UiParts::SetText(receiveAllLabel.Get(), StringsFace::Text("attendance_button_receive"));
  UiParts::SetText(purchaseLabel.Get(), StringsFace::Text("attendance_buyattendance"));
  // The handlers hold a Ref and test it on each call, because a click or an answer can arrive
  // after the page has been destroyed.
  const engine::Ref<UICashShopPageAttendance> self(this);
  if (receiveAllButton) {
    EngineEventExtensions::AddListener(receiveAllButton->onClick, [self] { if (self) self->OnClickReceiveAll(); },
                                       UISoundType::ButtonClick);
  }
  if (purchaseButton) {
    EngineEventExtensions::AddListener(purchaseButton->onClick, [self] { if (self) self->OnClickBuyAttendance(); },
                                       UISoundType::ButtonClick);
  }
  // OnEnable skips listening while the page is not yet set up, so the first subscription is made
  // here.
  Listen(true);
  UiParts::Show(discountGroup.Get(), false);
}

// Creates the recycling list once, when both the scroll area and the template exist. New rows come
// from MakeDay, the same builder as the template, and the final redraw fills in product data that
// came before the list did.
void UICashShopPageAttendance::InitControlExtra() {
  if (!_attendanceItemScrollview && dayScrollArea && dayTemplate) {
    _attendanceItemScrollview = RecyclingRows::Vertical<UICashShopPageAttendanceItem>(
        dayScrollArea.Get(), dayTemplate->sceneObject(),
        [this](int index, UICashShopPageAttendanceItem* cell) { UpdateAttendanceItem(index, cell); },
        {.spacing = 6.0f, .clone = [](engine::Transform* parent) { return MakeDay(parent)->sceneObject(); }});
  }
  RedrawDays();
  PlaceTooltips();
}

// The tooltip position is shared by the whole tooltip service, so the page claims it once its list
// is ready and again after the purchase popup closes.
void UICashShopPageAttendance::PlaceTooltips() {
  if (engine::Transform* anchor = tooltipAnchor.Get()) TooltipsFace::Get().SetTooltipPosition(anchor->position());
}

// Subscribes to or leaves the product list event, and repeated calls with the same value do
// nothing. The flag changes only when a manager is there, so an attempt made without one can be
// repeated later. The token from Add is what Remove needs.
void UICashShopPageAttendance::Listen(bool on) {
  M* manager = M::Get();
  if (!manager || on == listening_) return;
  listening_ = on;
  if (!on) {
    manager->EventChangeProductList().Remove(listToken_);
    return;
  }
  const engine::Ref<UICashShopPageAttendance> self(this);
  listToken_ = manager->EventChangeProductList().Add([self] { if (self) self->OnChangeProductInfo(); });
}

void UICashShopPageAttendance::OnEnable() {
  if (_isInit) Listen(true);
}

void UICashShopPageAttendance::OnDisable() { Listen(false); }

// Leaving the event here after OnDisable has already done so is harmless, since Listen ignores a
// call that changes nothing.
void UICashShopPageAttendance::OnDestroy() {
  Listen(false);
  MirelTimerEvent::Stop(TIMER_DURATION_HASH, false);
  SingleInstance<UICashShopPageAttendance>::Release(this);
}

// An unknown page is logged and leaves the board as it was. For a known one the controls are set
// up before any drawing, since the countdown needs its key and the labels their fixed texts.
void UICashShopPageAttendance::Show(int targetPage) {
  _curPage = targetPage;
  const std::shared_ptr<GameCashCategoryData> row = GameCashCategoryData::Find(targetPage);
  if (!row) {
    engine::Log::Error(kUICashShopPageAttendanceTag, "Not found GameCashCategoryData : page - {}", targetPage);
    return;
  }
  InitControl();
  UiParts::SetText(titleLabel.Get(), StringsFace::Text(row->pageName_imgString.str()));
  OnChangeProductInfo();
}

// The common path for opening the page and for every later list change. If there is nothing to
// show, the condition board goes back to its default and the page closes. The flag at the end
// opens the click handlers, which ignore presses until data has been loaded once.
void UICashShopPageAttendance::OnChangeProductInfo() {
  if (!SetProductItemData(_curPage)) {
    ShowBoardDefault();
    Hide();
    return;
  }
  SetAttendanceBoard();
  _isInitData = true;
}

// Copies the manager's products into the cache entry of the page and returns false if there are no
// products or the page has no row. A product whose uid is already cached is refreshed in place.
// _curPageInfo is set only at the very end, so a failed call leaves the earlier page in use.
bool UICashShopPageAttendance::SetProductItemData(int page) {
  const M* manager = M::Get();
  if (!manager || manager->CashShopItemCount() == 0) {
    ShowBoardDefault();
    return false;
  }
  M::PageInfo& info = _attendanceInfoDic[page];
  const std::shared_ptr<GameCashCategoryData> row = GameCashCategoryData::Find(page);
  if (!row) {
    engine::Log::Error(kUICashShopPageAttendanceTag, "Not found GameCashCategoryData : page - {}", page);
    return false;
  }
  info.SetData(page, StringsFace::Text(row->pageName_imgString.str()), StringsFace::Text(row->pageNotice.str()));
  bool claimable = false;
  for (const M::CashShopItem& item : manager->GetCashShopItemList()) {
    M::ProductData& product = info.FindOrAdd(item.uid);
    product.Copy(item);
    _curDay = product.CurrentDay;
    // One collectable day in any product is enough. Once true, the value stays true for the rest
    // of the loop, and it decides both whether the collect button can be pressed and whether its
    // notice mark shows.
    for (const M::ConditionReward& day : product.ConditionRewardList) claimable = claimable || day.IsEnableReward();
  }
  if (receiveAllButton) receiveAllButton->SetInteractable(claimable);
  UiParts::Show(receiveAllNotice.Get(), claimable);
  _curPageInfo = &info;
  return true;
}

// Call this only after SetProductItemData has returned true, because _curPageInfo is used here
// without a test.
void UICashShopPageAttendance::SetAttendanceBoard() {
  UiParts::SetText(titleLabel.Get(), _curPageInfo->TitleStr);
  const M::ProductData* product = CurProductData();
  if (!product) {
    Hide();
    return;
  }
  // The discount lookup and the day rows both read _curUID, so it has to be set before SetInfoDC
  // and RedrawDays run.
  _curUID = product->UID;
  // Everything optional is hidden first, so nothing remains from the state before. Then at most
  // one button comes back: buying wins over collecting, and a product that is neither buyable nor
  // paid shows no button.
  if (purchaseButton) UiParts::Show(purchaseButton->sceneObject(), false);
  if (receiveAllButton) UiParts::Show(receiveAllButton->sceneObject(), false);
  UiParts::Show(discountGroup.Get(), false);
  if (product->IsBuyAvailableItem()) {
    if (purchaseButton) UiParts::Show(purchaseButton->sceneObject(), true);
    SetInfoDC();
  } else if (product->IsPaidItem()) {
    if (receiveAllButton) UiParts::Show(receiveAllButton->sceneObject(), true);
  }
  SetCountdown(*product);
  const M::ConditionReward* milestone = GetMainRewardData(product->ConditionRewardList, _curDay);
  UiParts::SetText(
      milestoneLabel.Get(),
      milestone ? UiParts::Format(StringsFace::Text("attendance_day_reward"), {milestone->id}) : std::string());
  if (engine::SceneObject* icon = milestoneIcon.Get()) {
    // A milestone day can have an empty reward list. The test keeps front() below from being
    // called on it and hides the icon instead.
    const bool shown = milestone && !milestone->rewardList.empty();
    UiParts::Show(icon, shown);
    if (shown) {
      ItemsFace::Get().SetInvenItemData(*icon, milestone->rewardList.front(), InvenItemIconPreset::CashShop, false, false);
      ItemsFace::Get().SetInvenItemUseTooltip(*icon, true);
    }
  }
  RedrawDays();
}

// Shows the time left under a heading that fits the product's state. The tests run in order, so
// the status numbers count only for a product that is neither buyable nor paid: 11 and 13 announce
// a reset, 12 an opening, and the rest use the general remaining time text. A duration of zero or
// less hides the countdown.
void UICashShopPageAttendance::SetCountdown(const M::ProductData& product) {
  const bool timed = product.DurationTime > 0;
  UiParts::Show(countdownGroup.Get(), timed);
  if (!timed) return;
  std::string key = "comn_RemainingTime_Text";
  if (product.IsBuyAvailableItem()) {
    key = "attendance_remaintime_buy";
  } else if (product.IsPaidItem()) {
    key = "attendance_remaintime_receivedailyreward";
  } else if (product.Status == 11 || product.Status == 13) {
    key = "cash_UI_resetTime";
  } else if (product.Status == 12) {
    key = "cash_UI_openTime";
  }
  const std::string header = StringsFace::Text(key);
  const engine::Ref<UICashShopPageAttendance> self(this);
  // The timer counts up from 0 to DurationTime and the label shows the difference: with a duration
  // of 7200 and 60 elapsed it formats 7140. At the end the product list is requested again, so
  // that the board moves on to the next state.
  MirelTimerEvent::Play(
      sceneObject(), TIMER_DURATION_HASH, 0.0f, static_cast<float>(product.DurationTime),
      MirelTimerEvent::UpdateEvent([self, header](float cur, float target) {
        if (!self) return;
        UiParts::SetText(self->countdownLabel.Get(),
                   UiParts::Format(header, {CountdownText::Format(static_cast<double>(target - cur),
                                                            CountdownText::kRemainingHours)}));
      }),
      MirelTimerEvent::FinishEvent([self] {
        if (self) self->SendAttendanceInfo(-1);
      }));
}

// Runs only for a buyable product, after _curUID is set. The group stays hidden when the product
// has no row or its tag_DC is zero or negative.
void UICashShopPageAttendance::SetInfoDC() {
  if (!discountGroup || !discountLabel) return;
  UiParts::Show(discountGroup.Get(), false);
  const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(_curUID);
  if (!row || row->tag_DC <= 0) return;
  UiParts::SetText(discountLabel.Get(),
                   CashShopSlotRules::DiscountOf(row->tag_DC, row->tag_DC_whether, row->DC_str.str()).text);
  UiParts::Show(discountGroup.Get(), true);
}

// Does nothing until the list has been created; InitControlExtra calls it again at that point.
// Without a product the list is made with zero rows, which clears the days shown before.
void UICashShopPageAttendance::RedrawDays() {
  if (!_attendanceItemScrollview) return;
  const M::ProductData* product = CurProductData();
  _attendanceItemScrollview->MakeList(product ? static_cast<int>(product->ConditionRewardList.size()) : 0);
}

// Fills one row when the list asks for it. The index is checked against the current product,
// because rows are recycled and the number of days can differ after an update. A tap reports the
// uid and the day id, not the row index.
void UICashShopPageAttendance::UpdateAttendanceItem(int index, UICashShopPageAttendanceItem* target) {
  const M::ProductData* product = CurProductData();
  if (!product || !target || index < 0 || index >= static_cast<int>(product->ConditionRewardList.size())) return;
  const M::ConditionReward& day = product->ConditionRewardList[static_cast<std::size_t>(index)];
  const engine::Ref<UICashShopPageAttendance> self(this);
  target->SetData(_curUID, day.id, false, _curPageInfo->CheckPaidProduct(kAttendance), day,
                  [self](int uid, int d) { if (self) self->OnClickRewardItem(uid, d); });
}

// Claims a single day: the uid and the day are sent as two lists of one entry each. The lists are
// members and are replaced by the next claim.
void UICashShopPageAttendance::OnClickRewardItem(int uid, int day) {
  M* manager = M::Get();
  if (!_isInitData || !manager) return;
  _rewardUIDList = {uid};
  _rewardDayList = {day};
  const engine::Ref<UICashShopPageAttendance> self(this);
  manager->SendReceiveConditionReward(false, _rewardUIDList, &_rewardDayList,
                                      [self](const KVNF::sc_common_shop_receive_extra_reward_res& res) {
                                        if (self) self->OnReceiveReward(res);
                                      });
}

// Claims for all products at once. The day list is null because no single day is chosen, and the
// request is marked with true. The attendance product is included whether or not it is paid, other
// products only when paid.
void UICashShopPageAttendance::OnClickReceiveAll() {
  M* manager = M::Get();
  if (!_isInitData || !manager || !_curPageInfo) return;
  _rewardUIDList.clear();
  for (const M::ProductData& product : _curPageInfo->ProductDataList) {
    if (product.ItemType == kAttendance || product.IsPaidItem()) _rewardUIDList.push_back(product.UID);
  }
  const engine::Ref<UICashShopPageAttendance> self(this);
  manager->SendReceiveConditionReward(true, _rewardUIDList, nullptr,
                                      [self](const KVNF::sc_common_shop_receive_extra_reward_res& res) {
                                        if (self) self->OnReceiveReward(res);
                                      });
}

void UICashShopPageAttendance::OnClickBuyAttendance() {
  // The purchase popup offers every product of the page.
  if (!_isInitData) return;
  UICashShopPurchasePopup* popup = UICashShopPurchasePopup::OpenAndGet();
  if (!popup) return;
  popup->SetData({});
  const engine::Ref<UICashShopPageAttendance> self(this);
  popup->SetOnClose([self] {
    if (self) self->PlaceTooltips();
  });
}

// The rewards to show are looked up in the cached days, as the answer is read only for uids and
// day ids. This has to happen before the new product list is requested, since its arrival
// overwrites the cache. An answer with a non-zero result shows nothing and requests nothing.
void UICashShopPageAttendance::OnReceiveReward(const KVNF::sc_common_shop_receive_extra_reward_res& res) {
  if (res.result() != 0) return;
  const M::ProductData* product = CurProductData();
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> items;
  const auto add = [&](const M::ConditionReward& day) {
    for (const KVNFCopyClass::InvenItem& reward : day.rewardList) {
      // The panel gets copies of its own, so a later refresh of the cached days cannot change what
      // it is showing.
      auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
      copy->CopyEx(reward.record());
      items.push_back(std::move(copy));
    }
  };
  if (product && res.context() == 1) {
    // Collecting all gives the days that are collectable outright (1); a
    // day collectable on its condition (3) is collected by its own tap.
    for (const M::ConditionReward& day : product->ConditionRewardList) {
      if (day.status == kDayEnable) add(day);
    }
  } else if (product) {
    // A single claim names its days. If the entry for this product lists the ids 3 and 5, the
    // rewards of days 3 and 5 are added in the order of the product's own list. Entries for other
    // products are passed over, and the search ends at the first match.
    for (const KVNF::CommonShopExtraReward& entry : res.rewards()) {
      if (entry.uid() != product->UID) continue;
      for (const M::ConditionReward& day : product->ConditionRewardList) {
        const auto& ids = entry.condition_rewards();
        if (std::find(ids.begin(), ids.end(), day.id) != ids.end()) add(day);
      }
      break;
    }
  }
  if (!items.empty()) {
    WidgetsFace::Get().ShowCommonRewardPanel(items, StringsFace::Text("attendance_daily_reward"), "", false, "", false,
                                             true, nullptr);
  }
  // The list is requested even when there was no reward to show, because a successful claim has
  // changed the state of the days on the server.
  SendAttendanceInfo(_curPage);
}

// A negative page stands for the current one. No callback is passed: the page learns of the new
// list through the event it subscribed to in Listen.
void UICashShopPageAttendance::SendAttendanceInfo(int page) {
  if (M* manager = M::Get()) manager->SendProductList(page < 0 ? _curPage : page, nullptr);
}

void UICashShopPageAttendance::RefreshPageInfo() { SendAttendanceInfo(-1); }

// Ends the page's routines and its countdown and gives up the single instance. The subscription to
// the product list is not touched here; OnDisable and OnDestroy end it.
void UICashShopPageAttendance::Hide() {
  StopAllRoutines();
  MirelTimerEvent::Stop(TIMER_DURATION_HASH, false);
  SingleInstance<UICashShopPageAttendance>::Release(this);
}
