/*
 * Builds the pass purchase popup, fills its cards from the shop's product list and takes a
 * purchase from click to answer. Init hooks up the buttons and the product list event, SetData
 * gathers and sorts the products, and ShowCards passes them to the cards; each later list change
 * runs SetData again until the popup closes. A click goes either to the store or to the currency
 * purchase, and both come back through OnResultBuyProduct. Callbacks hold a Ref and test it,
 * because they may run after the popup is gone. Hide is the common way out and sets closed_, which
 * the late callbacks check.
 */
#include "features/cashshop/seasonpass/UISeasonPassPurchasePopup.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "core/MirelPlayer.h"
#include "data/rows/GameCashShopData.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/seasonpass/SeasonPassInfo.h"
#include "features/cashshop/seasonpass/SeasonPassPurchase.h"
#include "features/cashshop/seasonpass/UICashShopSeasonPassPanel.h"
#include "features/cashshop/seasonpass/UISeasonPassPurchaseItem.h"
#include "features/cashshop/ui/UICashItemWarningPopup.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {
using M = MirelCashShopManager;
using Type = UISeasonPassPurchasePopup::ProductType;
using Status = UISeasonPassPurchasePopup::ProductStatus;
constexpr float kTopSeconds = 3.0f;
// Cards are stacked downwards from the top one: their y positions are -50, -275 and -500.
constexpr float kCardTop = -50, kCardStep = 225;
}  // namespace

UISeasonPassPurchasePopup::UISeasonPassPurchasePopup() = default;
UISeasonPassPurchasePopup::~UISeasonPassPurchasePopup() = default;

UISeasonPassPurchasePopup* UISeasonPassPurchasePopup::BuildTemplate(engine::SceneObject& rootObject) {
  const bool wasActive = rootObject.activeSelf();
  // The root is inactive while the parts are made, so Awake, which reads the labels and buttons,
  // does not run before they are assigned. The earlier state is restored at the end.
  rootObject.SetActive(false);
  if (engine::RectTransform* rect = engine::RectTransform::Of(&rootObject)) rect->SetSizeDelta({1280, 720});
  engine::Image* background =
      UiParts::Panel(rootObject.transform(), "Background", {1280, 720}, {0, 0}, UITheme::SlatePanel(0.02f));
  auto* popup = rootObject.AddComponent<UISeasonPassPurchasePopup>();
  // The full-size background is itself a button, so a click beside the frame closes the popup just
  // as the close button does.
  popup->backgroundButton = background->sceneObject()->AddComponent<engine::Button>();
  engine::Image* frame = UiParts::Panel(rootObject.transform(), "Root", {800, 720}, {0, 0}, UITheme::SlatePanel(0.1f));
  popup->root = frame->sceneObject();
  engine::Transform* t = frame->transform();
  popup->titleLabel = UiParts::RichLabel(t, "Title", {500, 36}, {-100, 338}, 24);
  popup->closeButton =
      UiParts::CaptionButton(t, "Close", {44, 36}, {370, 338}, UITheme::SlatePanel(UITheme::kButtonShade), "Text",
                             UITheme::kFontSmall);
  popup->timerObject = UiParts::Rect(t, "Timer", {260, 30}, {230, 338});
  popup->remainTimeLabel = UiParts::RichLabel(popup->timerObject->transform(), "RemainTime", {260, 30}, {0, 0}, 15);
  for (int i = 0; i < kCards; ++i) {
    UISeasonPassPurchaseItem* card = UISeasonPassPurchaseItem::Build(t);
    if (engine::RectTransform* rect = engine::RectTransform::Of(card->sceneObject())) {
      rect->SetAnchoredPosition({0, kCardTop - kCardStep * static_cast<float>(i)});
    }
    popup->cards.emplace_back(card);
  }
  popup->tooltipAnchor = UiParts::Rect(t, "TooltipAnchor", {10, 10}, {-420, 0})->transform();
  rootObject.SetActive(wasActive);
  return popup;
}

// Maps a shop item type to a pass type. Anything other than 8, 9 or 10 gives None, which SetData
// uses to skip the shop's other items.
UISeasonPassPurchasePopup::ProductType UISeasonPassPurchasePopup::ConvertToProductType(int type) {
  switch (type) {
    case 8: return Type::SEASON_PASS_STANDARD;
    case 9: return Type::SEASON_PASS_PREMIUM_1;
    case 10: return Type::SEASON_PASS_PREMIUM_2;
    default: return Type::None;
  }
}

void UISeasonPassPurchasePopup::Awake() { Init(); }

void UISeasonPassPurchasePopup::Init() {
  // Awake, Start and SetData all call this, in whatever order they come; the guard keeps the
  // listeners from being added twice.
  if (_isInit) return;
  _isInit = true;
  UiParts::SetText(titleLabel.Get(), StringsFace::Text("seasonpass_buypremium"));
  const engine::Ref<UISeasonPassPurchasePopup> self(this);
  for (engine::Button* button : {closeButton.Get(), backgroundButton.Get()}) {
    if (button) EngineEventExtensions::AddListener(button->onClick, [self] { if (self) self->Hide(); }, UISoundType::PopupClose);
  }
  // subscribed_ records that productToken_ is valid, so OnDestroy removes a subscription only if
  // one was made.
  if (M* manager = M::Get(); manager && !subscribed_) {
    subscribed_ = true;
    productToken_ = manager->EventChangeProductList().Add([self] { if (self) self->OnChangeProductInfo(); });
  }
  normalPassTitle_ = StringsFace::Text("seasonpass_normalpass_name");
  premiumPassTitle_ = StringsFace::Text("seasonpass_premiumpass_name");
  // The content stays hidden until Start's routine has waited a frame.
  UiParts::Show(root.Get(), false);
}

void UISeasonPassPurchasePopup::Start() {
  Init();
  // started_ is set one frame after Start. Until then ShowCards leaves the content hidden, and
  // this routine shows it unless the popup was closed during the wait.
  StartRoutine([this]() -> engine::Routine {
    co_await engine::NextFrame();
    started_ = true;
    if (!closed_) UiParts::Show(root.Get(), true);
  });
}

// Safe to repeat: it hides the content, rebuilds the product list from nothing and shows the
// content again through ShowCards. It ends in Hide when there is no running season, no manager, or
// a premium pass is already owned.
void UISeasonPassPurchasePopup::SetData() {
  Init();
  UiParts::Show(root.Get(), false);
  if (tooltipAnchor) TooltipsFace::Get().SetTooltipPosition(tooltipAnchor->position());
  UICashShopSeasonPassPanel* panel = UICashShopSeasonPassPanel::Instance();
  const SeasonPassInfo* info = panel ? panel->CurSeasonPassInfo() : nullptr;
  const M* manager = M::Get();
  if (!info || !info->Condition || info->Condition->Status != SeasonPassInfo::SeasonPassStatus::Start || !manager) {
    Hide();
    return;
  }
  const std::int64_t remaining = info->Condition->RemainTime();
  // Both lists are emptied first, since a refill would otherwise append the same products and
  // rewards again.
  productList_.clear();
  standardRewards_.clear();
  for (const M::CashShopItem& item : manager->GetCashShopItemList()) {
    const Type type = ConvertToProductType(item.itemType);
    if (type == Type::None) continue;
    ProductData product;
    if (type == Type::SEASON_PASS_STANDARD) {
      for (const M::ConditionReward& reward : item.conditionRewards) {
        // Takes the first item of each reward marked for the popup. With three rewards, one
        // unmarked and one with an empty list, a single item is added.
        if (reward.popupDisplay && !reward.rewardList.empty()) standardRewards_.push_back(reward.rewardList.front());
      }
    } else {
      // Premium passes alone carry items given at once; the standard pass contributes the level
      // rewards instead.
      product.SetExtraReward(item.invenItems, "");
    }
    // The standard rewards gathered so far: a premium pass listed before
    // the standard one opens none.
    product.SetReward(standardRewards_, "");
    product.SetData(item.uid, item.itemType, item.itemStatus, item.status_duration,
                    type == Type::SEASON_PASS_STANDARD ? normalPassTitle_ : premiumPassTitle_, "");
    productList_.push_back(std::move(product));
  }
  StartCountdown(remaining);
  // Sorting comes after the loop, so it changes the order of the cards but not which rewards each
  // product received.
  std::sort(productList_.begin(), productList_.end(), [](const ProductData& a, const ProductData& b) { return a.UID < b.UID; });
  // An owned premium pass hides the popup, and no refund notice opens: it
  // would be attached to the popup just released and go with it, leaving
  // the notice's single instance behind a destroyed parent.
  if (IsPremiumOwned()) {
    Hide();
    return;
  }
  ShowCards();
  // The refund notice of the first pass that needs one.
  for (const ProductData& product : productList_) {
    // At most one notice is open at a time. A refill finds the one from the earlier pass still set
    // and does not open another.
    if (warningPopup_) break;
    warningPopup_ = UICashItemWarningPopup::TryGetAttachedTerms(product.UID, transform());
  }
}

void UISeasonPassPurchasePopup::ShowCards() {
  const engine::Ref<UISeasonPassPurchasePopup> self(this);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    UISeasonPassPurchaseItem* card = cards[i].Get();
    if (!card) continue;
    // A page with fewer pass products leaves the other cards out.
    card->sceneObject()->SetActive(i < productList_.size());
    if (i >= productList_.size()) continue;
    card->SetData(
        productList_[i], [self](int uid) { if (self) self->OnClickPurchaseItem(uid); },
        [](bool isOn) {
          if (isOn) EngineEventExtensions::Play(UISoundType::Select);
          return true;
        });
  }
  // A refill of a popup on show shows its content again.
  if (started_) UiParts::Show(root.Get(), true);
}

// Ownership is read from the product states: the first premium pass being Paid, or the second
// being Buy_Unavailable. It needs productList_ to be filled, so SetData calls it after the loop.
bool UISeasonPassPurchasePopup::IsPremiumOwned() const {
  return std::any_of(productList_.begin(), productList_.end(), [](const ProductData& p) {
    const Type type = ConvertToProductType(p.ItemType);
    return (type == Type::SEASON_PASS_PREMIUM_1 && p.Status == Status::Paid) ||
           (type == Type::SEASON_PASS_PREMIUM_2 && p.Status == Status::Buy_Unavailable);
  });
}

UISeasonPassPurchaseItem* UISeasonPassPurchasePopup::Card(int index) const {
  if (index < 0 || index >= static_cast<int>(cards.size())) return nullptr;
  return cards[static_cast<std::size_t>(index)].Get();
}

void UISeasonPassPurchasePopup::OnChangeProductInfo() {
  // The subscription lasts until OnDestroy, so a list change can still arrive after Hide; a closed
  // popup ignores it.
  if (!closed_) SetData();
}

void UISeasonPassPurchasePopup::StartCountdown(std::int64_t remaining) {
  // With no time left the timer is hidden and no countdown starts. Otherwise the popup hides
  // itself when the countdown runs out.
  UiParts::Show(timerObject.Get(), remaining > 0);
  if (remaining <= 0) return;
  const engine::Ref<UISeasonPassPurchasePopup> self(this);
  countdown_.Start(sceneObject(), StringsFace::Text("cash_UI_limitTime"), remaining, remainTimeLabel.Get(), [self] {
    if (self) self->Hide();
  });
}

void UISeasonPassPurchasePopup::StopCountdown() {
  UiParts::Show(timerObject.Get(), false);
  countdown_.Stop();
}

void UISeasonPassPurchasePopup::OnClickPurchaseItem(int uid) {
  const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(uid);
  M* manager = M::Get();
  if (!row || !manager) return;
  // Cleared for each purchase, so a message shown for an earlier attempt does not silence this
  // one.
  storeMessageShown_ = false;
  const engine::Ref<UISeasonPassPurchasePopup> self(this);
  const auto onAnswer = [self](const KVNF::sc_common_shop_purchase_res& res) {
    if (self) self->OnResultBuyProduct(res);
  };
  // Store products take two callbacks, one for the server's answer and one for the store's result.
  // Other products go on to the currency purchase below, which passes the amount the player holds
  // of the row's price type.
  if (row->InAppPurchase == 1) {
    const bool started = manager->BuyStoreProduct(*row, onAnswer, [self](const PurchaseResult& result) {
      if (self) self->OnStoreResult(result);
    });
    // A purchase that did not start is reported here at once.
    if (!started) {
      HudFace::Get().OpenTopMessage(StringsFace::Text("cash_ui_purchase_fail"), kTopSeconds,
                                    SeasonPassPurchase::kStoreMessageLayer);
    }
    return;
  }
  SeasonPassPurchase::BuyWithCurrency(*row, 1, MirelPlayer::GetHaveCommonItem(row->priceType), onAnswer,
                                      [self] { if (self) self->Hide(); });
}

void UISeasonPassPurchasePopup::OnStoreResult(const PurchaseResult& result) {
  if (closed_) return;
  // A paid store purchase is told only when the server has granted it.
  if (result.IsSuccess()) return;
  HudFace::Get().OpenTopMessage(UiParts::Format(StringsFace::Text("cash_ui_purchase_fail_error_code"), {result.Reason}),
                                kTopSeconds, SeasonPassPurchase::kStoreMessageLayer);
  // Marks the failure as told, so OnResultBuyProduct does not put a second message over the one
  // with the error code.
  storeMessageShown_ = true;
}

void UISeasonPassPurchasePopup::OnResultBuyProduct(const KVNF::sc_common_shop_purchase_res& res) {
  if (closed_) return;
  // This message is for store products; a result of 0 picks the success text and any other value
  // the failure text. PresentAnswer runs for both kinds of product.
  if (GameCashShopData::IsInAppPurchaseCashItem(res.uid()) && !storeMessageShown_) {
    HudFace::Get().OpenTopMessage(
        StringsFace::Text(res.result() == 0 ? "cash_ui_purchase_success" : "cash_ui_purchase_fail"), kTopSeconds,
        SeasonPassPurchase::kStoreMessageLayer);
    storeMessageShown_ = true;
  }
  const engine::Ref<UISeasonPassPurchasePopup> self(this);
  SeasonPassPurchase::PresentAnswer(res, [self] { if (self) self->Hide(); });
}

void UISeasonPassPurchasePopup::Hide() {
  if (closed_) return;
  // Set before anything else is called, so a Hide reached again from one of the calls below
  // returns at once. Nothing in this class clears it, so closing is final for this instance.
  closed_ = true;
  if (UICashItemWarningPopup* warning = warningPopup_.Get()) warning->Close();
  warningPopup_ = nullptr;
  StopCountdown();
  if (sceneObject()) sceneObject()->SetActive(false);
  // The callback is taken out of the member before it runs, so it cannot run twice even if it
  // leads back here.
  if (std::function<void()> onHide = std::exchange(onHide_, nullptr)) onHide();
  // Comes last because releasing the default instance may end this popup's life; no member is
  // touched after it.
  if (GetDefault() == this) ReleaseDefault();
}

void UISeasonPassPurchasePopup::OnDestroy() {
  // Stops the countdown directly instead of through StopCountdown, which would also touch the
  // timer object during teardown. The onHide_ callback is not run from here.
  countdown_.Stop();
  if (UICashItemWarningPopup* warning = warningPopup_.Get()) warning->Close();
  if (subscribed_) {
    // The manager is fetched again because it may be gone by now; without this removal it would
    // keep a handler for a destroyed popup.
    if (M* manager = M::Get()) manager->EventChangeProductList().Remove(productToken_);
  }
  subscribed_ = false;
}
