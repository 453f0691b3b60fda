/*
 * Takes the purchase popup from a set of uids to its closing. SetData turns the manager's products
 * into productList, which the rows read by index, and runs again through OnChangeProductInfo when
 * the manager reports a new list. A click goes through OnClickPurchaseItem to the store, the
 * server or a substitute currency; the answers come back in OnStoreResult and OnResultBuyProduct,
 * which share isShowPurchaseResultMessage so that a store purchase is not told twice. Hide sets
 * _closed, which is not reset, and answers or list changes arriving after that are ignored.
 */
#include "features/cashshop/ui/UICashShopPurchasePopup.h"

#include <algorithm>
#include <memory>

#include "core/MirelPlayer.h"
#include "data/rows/GameCashShopData.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/UICashItemWarningPopup.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "features/cashshop/ui/UICashShopPurchaseItem.h"
#include "services/CashShopFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/EngineEventExtensions.h"

namespace {
using M = MirelCashShopManager;
constexpr float kTopSeconds = 3.0f;
constexpr int kGrowthPackage = 16;
constexpr int kDailyAttendance = 3;
constexpr int kPremadeRows = 3;

// Item types other than these two have no caption and get an empty string.
std::string RewardCaptionOf(int itemType) {
  if (itemType == kGrowthPackage) return StringsFace::Text("missionpackage_get_reward_desc");
  if (itemType == kDailyAttendance) return StringsFace::Text("attendance_daily_reward");
  return {};
}

// A list row, placed from the content's top edge.
UICashShopPurchaseItem* MakeRow(engine::Transform* parent) { return UICashShopPurchaseItem::Build(parent); }
}  // namespace

UICashShopPurchasePopup::UICashShopPurchasePopup() = default;
UICashShopPurchasePopup::~UICashShopPurchasePopup() = default;

void UICashShopPurchasePopup::BuildTemplate(engine::SceneObject& rootObject) {
  const bool wasActive = rootObject.activeSelf();
  // The root stays inactive until the fields below are set, because Awake wires the buttons
  // through them. InitOnce runs its body once, so a button still null at that moment would never
  // get its listener.
  rootObject.SetActive(false);
  auto* popup = rootObject.AddComponent<UICashShopPurchasePopup>();
  popup->backgroundButton =
      UiParts::Panel(rootObject.transform(), "Background", {1280, 720}, {0, 0}, UITheme::SlatePanel(0.02f))
          ->sceneObject()
          ->AddComponent<engine::Button>();
  engine::Image* frame = UiParts::Panel(rootObject.transform(), "Root", {820, 620}, {0, 0}, UITheme::SlatePanel(0.1f));
  popup->root = frame->sceneObject();
  engine::Transform* t = frame->transform();
  popup->titleLabel = UiParts::RichLabel(t, "Title", {600, 40}, {0, 280}, 26);
  popup->closeButton =
      UiParts::CaptionButton(t, "Close", {48, 40}, {380, 280}, UITheme::SlatePanel(UITheme::kButtonShade), "Text",
                             UITheme::kFontSmall);
  popup->timerObject = UiParts::Rect(t, "Timer", {400, 30}, {0, 245});
  popup->remainTimeLabel = UiParts::RichLabel(popup->timerObject->transform(), "RemainTime", {400, 30}, {0, 0}, 16);
  popup->listArea = UiParts::ListArea(t, "ListArea", {780, 480}, {0, -25}, UiParts::Flow::Down);
  popup->rowTemplate = MakeRow(popup->listArea->content()->transform());
  popup->tooltipAnchor = UiParts::Rect(t, "TooltipAnchor", {10, 10}, {-420, 0})->transform();
  rootObject.SetActive(wasActive);
}

// The template row lies inside the list's own content, so it is hidden or it would show beside the
// real rows.
void UICashShopPurchasePopup::Awake() {
  InitOnce();
  if (rowTemplate) rowTemplate->sceneObject()->SetActive(false);
}

// Awake, Start and SetData all call this, so the setup is done whichever comes first; the flag
// keeps the listeners from being added twice.
void UICashShopPurchasePopup::InitOnce() {
  if (isInit) return;
  isInit = true;
  const engine::Ref<UICashShopPurchasePopup> self(this);
  const auto hide = [self] {
    if (self) self->Hide();
  };
  if (backgroundButton) EngineEventExtensions::AddListener(backgroundButton->onClick, hide, UISoundType::PopupClose);
  if (closeButton) EngineEventExtensions::AddListener(closeButton->onClick, hide, UISoundType::PopupClose);
  if (M* manager = M::Get(); manager && !_subscribed) {
    _subscribed = true;
    _productListToken = manager->EventChangeProductList().Add([self] {
      if (self) self->OnChangeProductInfo();
    });
  }
  // The rows show once the list is built.
  UiParts::Show(root.Get(), false);
}

// SetData may run before the list exists. It then only fills productList, and this routine makes
// the rows a frame later and shows the root, which InitOnce had hidden.
void UICashShopPurchasePopup::Start() {
  InitOnce();
  StartRoutine([this]() -> engine::Routine {
    co_await engine::NextFrame();
    MakeList();
    RefreshList();
    SetTooltipPosition();
    UiParts::Show(root.Get(), true);
  });
}

void UICashShopPurchasePopup::MakeList() {
  if (_list || !listArea || !rowTemplate) return;
  _list = RecyclingRows::Vertical<UICashShopPurchaseItem>(
      listArea.Get(), rowTemplate->sceneObject(),
      [this](int index, UICashShopPurchaseItem* row) { UpdateRow(index, row); },
      {.spacing = 10.0f, .clone = [](engine::Transform* parent) { return MakeRow(parent)->sceneObject(); }});
  // At most three rows are made in this first step and RefreshList asks for the full number: seven
  // products give 3 and then 7, two give 2 both times.
  _list->MakeList(std::min<int>(kPremadeRows, static_cast<int>(productList.size())));
}

void UICashShopPurchasePopup::RefreshList() {
  if (_list) _list->MakeList(static_cast<int>(productList.size()));
}

void UICashShopPurchasePopup::UpdateRow(int index, UICashShopPurchaseItem* row) {
  // Rows are bound by position in productList, which SetData replaces, so an index past the
  // present end is dropped.
  if (!row || index < 0 || index >= static_cast<int>(productList.size())) return;
  const engine::Ref<UICashShopPurchasePopup> self(this);
  row->SetData(
      productList[static_cast<std::size_t>(index)],
      [self](int uid) {
        if (self) self->OnClickPurchaseItem(uid);
      },
      [](bool isOn) {
        if (isOn) EngineEventExtensions::Play(UISoundType::Select);
        return true;
      });
}

// Walks the list's rows and skips positions that have none. Before Start's routine has made the
// list, the result is null for any uid.
UICashShopPurchaseItem* UICashShopPurchasePopup::RowOf(int uid) const {
  if (!_list) return nullptr;
  for (int i = 0; i < _list->GetItemTotalCount(); ++i) {
    UICashShopPurchaseItem* row = _list->Get(i);
    if (row && row->Uid() == uid) return row;
  }
  return nullptr;
}

void UICashShopPurchasePopup::SetTooltipPosition() {
  if (tooltipAnchor) TooltipsFace::Get().SetTooltipPosition(tooltipAnchor->position());
}

void UICashShopPurchasePopup::SetData(const std::vector<int>& UIDs) {
  InitOnce();
  // The filter outlives the call: after {64, 61}, a later empty list still shows only those two.
  // Until a first non-empty list comes, productUIDList has no value and nothing is filtered out.
  if (!UIDs.empty()) productUIDList = UIDs;
  SetTooltipPosition();
  productList.clear();
  const M* manager = M::Get();
  // Stands in for the product list when there is no manager; the loop then runs zero times and the
  // popup closes below.
  static const std::vector<M::CashShopItem> kNone;
  std::int64_t remaining = 0;
  for (const M::CashShopItem& item : manager ? manager->GetCashShopItemList() : kNone) {
    if (productUIDList &&
        std::find(productUIDList->begin(), productUIDList->end(), item.uid) == productUIDList->end()) {
      continue;
    }
    ProductData data;
    // The countdown is that of the last listed product.
    remaining = item.GetRemainTime();
    std::vector<KVNFCopyClass::InvenItem> rewards;
    for (const M::ConditionReward& reward : item.conditionRewards) {
      // Each displayed condition is represented by its first reward alone. The empty check must
      // come first, since front() needs an element.
      if (reward.popupDisplay && !reward.rewardList.empty()) rewards.push_back(reward.rewardList.front());
    }
    data.SetReward(rewards, RewardCaptionOf(item.itemType));
    if (!item.invenItems.empty()) data.SetExtraReward(item.invenItems, "");
    // A product without a table row is still listed, with an empty name and description.
    const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(item.uid);
    data.SetData(item.uid, item.itemType, item.itemStatus, item.status_duration,
                 row ? StringsFace::Text(row->itemName.str()) : std::string(),
                 row ? StringsFace::Text(row->itemDesc.str()) : std::string());
    productList.push_back(std::move(data));
  }
  // Set again on each rebuild and before StartCountdown, which passes it on; StopCountdown clears
  // it.
  timerHeaderStr = StringsFace::Text("cash_UI_limitTime");
  StartCountdown(remaining);
  // The sort comes after the remaining time was taken, so the last product above is the last in
  // the manager's order: with 62 before 61, the time is that of 61.
  std::sort(productList.begin(), productList.end(), [](const ProductData& a, const ProductData& b) { return a.UID < b.UID; });
  const bool buyable = std::any_of(productList.begin(), productList.end(),
                                   [](const ProductData& p) { return p.Status == ProductStatus::Buy_Available; });
  // any_of is false for an empty list, so that case leaves here too and front() below has an
  // element to return.
  if (!buyable) {
    Hide();
    return;
  }
  // The label shows by the title it is given (the first product's): shown
  // by another product's title it could hide a title or show an empty one.
  UiParts::Show(titleLabel ? titleLabel->sceneObject() : nullptr, !productList.front().TitleStr.empty());
  UiParts::SetText(titleLabel.Get(), productList.front().TitleStr);
  RefreshList();
  for (const ProductData& product : productList) {
    // Ends the loop at the first product that yields a notice, and keeps a rebuild from attaching
    // another while one is still there.
    if (warningPopup) break;
    warningPopup = UICashItemWarningPopup::TryGetAttachedTerms(product.UID, transform());
  }
}

void UICashShopPurchasePopup::OnChangeProductInfo() {
  // The empty list makes SetData keep the present filter.
  if (!_closed) SetData({});
}

void UICashShopPurchasePopup::StartCountdown(std::int64_t remaining) {
  if (remaining <= 0) {
    UiParts::Show(timerObject.Get(), false);
    return;
  }
  UiParts::Show(timerObject.Get(), true);
  const engine::Ref<UICashShopPurchasePopup> self(this);
  countdown_.Start(sceneObject(), timerHeaderStr, remaining, remainTimeLabel.Get(), [self] {
    if (self) self->Hide();
  });
}

// One close can run this twice: Hide calls it, and so does OnDisable when the object is switched
// off.
void UICashShopPurchasePopup::StopCountdown() {
  UiParts::Show(timerObject.Get(), false);
  timerHeaderStr.clear();
  UiParts::SetText(remainTimeLabel.Get(), "");
  countdown_.Stop();
}

void UICashShopPurchasePopup::OnClickPurchaseItem(int uid) {
  // Each click clears the flag, so an earlier purchase that was already told does not silence the
  // outcome of this one.
  isShowPurchaseResultMessage = false;
  M* manager = M::Get();
  const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(uid);
  if (!manager || !row) return;
  const engine::Ref<UICashShopPurchasePopup> self(this);
  auto onResult = [self](const KVNF::sc_common_shop_purchase_res& res) {
    if (UICashShopPurchasePopup* popup = self.Get()) popup->OnResultBuyProduct(res);
  };
  // Store products never reach the currency check below. The server's answer still comes to the
  // same onResult as for a currency purchase, while the second callback carries the store's own
  // outcome.
  if (row->InAppPurchase == 1) {
    const bool started = manager->BuyStoreProduct(*row, onResult, [self](const PurchaseResult& result) {
      if (UICashShopPurchasePopup* popup = self.Get()) popup->OnStoreResult(result);
    });
    if (!started) {
      HudFace::Get().OpenTopMessage(StringsFace::Text("cash_ui_purchase_fail"), kTopSeconds, kStoreMessageLayer);
    }
    return;
  }
  const std::int64_t owned = MirelPlayer::GetHaveCommonItem(row->priceType);
  // Holding exactly the price is enough: 80 held for a price of 80 is sent, 79 goes on to the
  // substitute or the message.
  if (owned >= row->price) {
    manager->SendBuyProduct(uid, 1, false, false, onResult);
    return;
  }
  // Zero means the product has no substitute currency, which leaves only the message naming what
  // is short.
  if (row->substitute_priceType != 0) {
    BuyWithSubstitute(uid, owned);
    return;
  }
  const std::shared_ptr<const GameItemData> currency = GameItemData::Find(row->priceType);
  HudFace::Get().ShowLeftMessage(
      UiParts::Format(StringsFace::Text("cash_ui_lackOfWhat"), {currency ? currency->GetItemName() : std::string()}), 0,
      0);
}

// Called when the player holds less than the price, so the shortfall passed on is above zero: a
// price of 80 with 30 owned gives 50. The offer comes first, and the link to a shop page follows
// only when no offer was shown.
void UICashShopPurchasePopup::BuyWithSubstitute(int uid, std::int64_t owned) {
  const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(uid);
  if (!row) return;
  const std::shared_ptr<const GameItemData> currency = GameItemData::Find(row->priceType);
  const engine::Ref<UICashShopPurchasePopup> self(this);
  const bool offered = M::ShowSubstitutePurchasePopup(
      *row, 1, row->substitute_priceType, currency ? currency->GetItemName() : std::string(), row->price - owned,
      [self](int productUid, int count) {
        // The manager is looked up again because the player may confirm much later than the popup
        // was offered.
        M* manager = M::Get();
        if (!self || !manager) return;
        manager->SendBuyProduct(productUid, count, true, false, [self](const KVNF::sc_common_shop_purchase_res& res) {
          if (UICashShopPurchasePopup* popup = self.Get()) popup->OnResultBuyProduct(res);
        });
      },
      nullptr);
  if (offered) return;
  M::ShowPurchaseSubstitueItemLinkPagePopup(
      row->substitute_priceType, row->substitute_link_page,
      [self](int page) {
        if (self) self->OnClickSubstituteLinkPage(page);
      },
      nullptr);
}

// The season pass panels and this popup are closed before the shop panel is pushed with the page
// to open.
void UICashShopPurchasePopup::OnClickSubstituteLinkPage(int page) {
  CashShopFace::Get().CloseSeasonPassPanels();
  Hide();
  UIContentsTopbar::PushChildConents<UICashShopPanel>(nullptr, {std::any(page)});
}

void UICashShopPurchasePopup::OnStoreResult(const PurchaseResult& result) {
  if (_closed) return;
  // A paid store purchase is told once the server has granted it; a
  // failed one is told here and the popup stays open.
  if (result.IsSuccess()) return;
  HudFace::Get().OpenTopMessage(UiParts::Format(StringsFace::Text("cash_ui_purchase_fail_error_code"), {result.Reason}),
                                kTopSeconds, kStoreMessageLayer);
  // Keeps the server's later answer to the same purchase from adding a second message.
  isShowPurchaseResultMessage = true;
}

void UICashShopPurchasePopup::OnResultBuyProduct(const KVNF::sc_common_shop_purchase_res& res) {
  if (_closed) return;
  // The server's answer alone tells whether a store purchase was granted.
  if (GameCashShopData::IsInAppPurchaseCashItem(res.uid()) && !isShowPurchaseResultMessage) {
    HudFace::Get().OpenTopMessage(
        StringsFace::Text(res.result() == 0 ? "cash_ui_purchase_success" : "cash_ui_purchase_fail"), kTopSeconds,
        kStoreMessageLayer);
    isShowPurchaseResultMessage = true;
  }
  // A refusal closes the popup without a confirmation box; the message for a store product has
  // been handled above by then.
  if (res.result() != 0) {
    Hide();
    return;
  }
  // However the confirmation goes, the popup closes and the page is asked
  // for again, once.
  const engine::Ref<UICashShopPurchasePopup> self(this);
  // The box gets two copies of closed. Sharing the flag through a pointer lets the second one see
  // that the first has run; a bool captured by value would be separate in each copy.
  const auto done = std::make_shared<bool>(false);
  const auto closed = [self, done] {
    if (*done) return;
    *done = true;
    if (self) self->Hide();
    // The page is refreshed even when the popup itself has gone in the meantime.
    if (UICashShopPanel* panel = UICashShopPanel::GetDefault()) panel->RefreshPage();
  };
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  box->SetContents(StringsFace::Text("privateStore_ui_63"))->SetPositiveAction(closed)->SetCloseAction(closed);
  UIPopupManager::Show(box);
}

void UICashShopPurchasePopup::Hide() {
  if (_closed) return;
  // Set before anything is closed, so a call that comes back here during the steps below returns
  // at once.
  _closed = true;
  if (UICashItemWarningPopup* warning = warningPopup.Get()) warning->Close();
  warningPopup = nullptr;
  StopCountdown();
  // Only a popup with Information() goes through Close; any other is just switched off and its
  // object stays.
  if (Information()) {
    Close();
  } else {
    sceneObject()->SetActive(false);
  }
}

void UICashShopPurchasePopup::OnDisable() {
  StopCountdown();
  // The token is removed only if InitOnce added a listener, and clearing the flag keeps a second
  // disable from removing it again.
  if (_subscribed) {
    if (M* manager = M::Get()) manager->EventChangeProductList().Remove(_productListToken);
    _subscribed = false;
  }
}

void UICashShopPurchasePopup::OnDestroy() {
  countdown_.Stop();
  // Covers a popup destroyed without Hide; after Hide the reference is already null and this does
  // nothing.
  if (UICashItemWarningPopup* warning = warningPopup.Get()) warning->Close();
  warningPopup = nullptr;
  BaseUIView<UICashShopPurchasePopup>::OnDestroy();
}
