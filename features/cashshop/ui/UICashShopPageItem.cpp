/*
 * Binds a reusable card to one product and keeps its price and two countdowns current. SetData
 * drives it: it wires the buttons if needed, hides the groups, copies the record and finds the
 * table row, and then a setter for each part shows what the data calls for. Most setters read
 * _cashshopData unchecked, so they may run only after SetData has found the row. Timers and the
 * store's price answer come back later through a Ref that is tested first. Clicks go to the page's
 * callback if there is one, else to a popup on the shop panel.
 */
#include "features/cashshop/ui/UICashShopPageItem.h"

#include <cctype>

#include "data/rows/GameCashShopData.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/CashShopSlotRules.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "services/AssetsFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/StringHelpers.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "util/ResourcePathExtensions.h"
#include "util/UISoundType.h"

namespace {

using Type = MirelCashShopManager::CashItemType;
// BuildParts creates this many discount kinds and FindDiscountArrays looks for as many, so both
// must keep using it.
constexpr int kDiscountKinds = 2;

bool IsType(int type, Type t) { return type == static_cast<int>(t); }

// A group with one label inside, both placed under the card.
engine::SceneObject* LabelGroup(engine::Transform* parent, const char* name, engine::Vector2 position,
                                engine::Ref<engine::RichTextLabel>& label, float fontSize = 18) {
  engine::SceneObject* group = UiParts::Rect(parent, name, {240, 30}, position);
  label = UiParts::RichLabel(group->transform(), "Label", {240, 30}, {0, 0}, fontSize);
  return group;
}

}  // namespace

// Makes the plain card from code alone, for a page that has no template to instantiate; the root
// size matches the background that BuildTemplate adds.
UICashShopPageItem* UICashShopPageItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UICashShopPageItem", {250, 380}, {0, 0});
  return BuildTemplate(*root);
}

UICashShopPageItem* UICashShopPageItem::BuildTemplate(engine::SceneObject& root) {
  UiParts::Panel(root.transform(), "Background", {250, 380}, {0, 0}, UITheme::SlatePanel(0.16f));
  // The component exists before its widgets do. Should Awake run at this point, InitControl finds
  // no buttons and leaves _isInit false, and the call in SetData wires them later.
  auto* item = root.AddComponent<UICashShopPageItem>();
  BuildParts(root, item);
  return item;
}

void UICashShopPageItem::BuildParts(engine::SceneObject& root, UICashShopPageItem* item) {
  engine::Transform* card = root.transform();
  item->titleGroup = LabelGroup(card, "TitleGroup", {0, 160}, item->nameLabel, 22);
  item->iconGroup = UiParts::Rect(card, "IconGroup", {120, 120}, {0, 70});
  item->iconImage = UiParts::Image(item->iconGroup->transform(), "IconImage", {120, 120}, {0, 0});
  item->notice = UiParts::Panel(card, "Notice", {16, 16}, {110, 175}, UITheme::SlatePanel(0.8f))->sceneObject();
  item->buyLimitGroup = LabelGroup(card, "BuyLimitGroup", {0, 0}, item->buyLimitLabel, 16);
  item->tagGroup = UiParts::Rect(card, "TagGroup", {60, 30}, {-85, 125});
  item->tagImage = UiParts::Panel(item->tagGroup->transform(), "TagImage", {60, 30}, {0, 0}, UITheme::SlatePanel(1.0f));
  item->discountGroup = UiParts::Rect(card, "DiscountGroup", {80, 40}, {85, 120});
  for (int i = 0; i < kDiscountKinds; ++i) {
    // The widget name is the only link to FindDiscountArrays, which searches for the same string,
    // such as "scene_object:dc_type[0]". Change the two places together.
    const std::string typeName = "scene_object:dc_type[" + std::to_string(i) + "]";
    engine::SceneObject* kind =
        UiParts::Panel(item->discountGroup->transform(), typeName.c_str(), {80, 40}, {0, 0}, UITheme::SlatePanel(0.5f))
            ->sceneObject();
    const std::string valueName = "rich_text_label:dc_value[" + std::to_string(i) + "]";
    UiParts::RichLabel(kind->transform(), valueName.c_str(), {80, 40}, {0, 0}, 16);
  }
  item->remainGroup = LabelGroup(card, "RemainTimeGroup", {0, -30}, item->remainLabel, 16);
  item->descGroup = LabelGroup(card, "DescGroup", {0, -60}, item->descLabel, 16);
  item->adCoolGroup = LabelGroup(card, "AdCoolTimeGroup", {0, -90}, item->adCoolLabel, 16);
  item->detailGroup = UiParts::Rect(card, "DetailGroup", {60, 40}, {-90, -125});
  item->detailButton =
      UiParts::CaptionButton(item->detailGroup->transform(), "DetailButton", {60, 40}, {0, 0},
                             UITheme::SlatePanel(UITheme::kButtonShade), "Text", UITheme::kFontSmall);
  item->purchaseGroup = UiParts::Rect(card, "PurchaseGroup", {200, 56}, {0, -155});
  item->purchaseButton =
      UiParts::CaptionButton(item->purchaseGroup->transform(), "PurchaseButton", {200, 56}, {0, 0},
                             UITheme::SlatePanel(UITheme::kButtonShade), "Text", UITheme::kFontSmall);
  // The price lies inside the purchase button, so it can be seen only while the button and its
  // group are active as well.
  item->priceGroup = UiParts::Rect(item->purchaseButton->transform(), "PriceGroup", {200, 56}, {0, 0});
  item->activePrice = UiParts::Rect(item->priceGroup->transform(), "ActivePrice", {200, 56}, {0, 0});
  item->inactivePrice =
      UiParts::Panel(item->priceGroup->transform(), "InactivePrice", {200, 56}, {0, 0}, UITheme::SlatePanel(0.1f))
          ->sceneObject();
  item->priceIcon =
      UiParts::Panel(item->priceGroup->transform(), "PriceIcon", {32, 32}, {-70, 0}, UITheme::SlatePanel(0.9f));
  item->priceLabel = UiParts::RichLabel(item->priceGroup->transform(), "PriceLabel", {140, 40}, {20, 0}, 22);
  item->soldOut = UiParts::Panel(card, "SoldOut", {200, 40}, {0, 70}, UITheme::SlatePanel(0.6f))->sceneObject();
  item->purchasedEffect =
      UiParts::Panel(card, "PurchasedEffect", {40, 40}, {-100, 165}, UITheme::SlatePanel(0.7f))->sceneObject();
}

// Two keys, because both countdowns can belong to one slot at once. SetAdCoolTime begins with a
// Stop right after SetRemainTime has run, and with a shared key it would end the countdown just
// started.
void UICashShopPageItem::Awake() {
  TIMER_HASH = MirelUtil::GetGuidHashString();
  AD_COOLTIME_HASH = MirelUtil::GetGuidHashString();
  InitControl();
}

void UICashShopPageItem::OnDestroy() {
  // Both countdowns write to this slot's labels, so they end with it.
  MirelTimerEvent::Stop(TIMER_HASH, false);
  MirelTimerEvent::Stop(AD_COOLTIME_HASH, false);
  for (engine::Image* image : {iconImage.Get(), priceIcon.Get()}) {
    if (image) CashShopSlotRules::ShowLoadedSprite(*image, nullptr);
  }
}

void UICashShopPageItem::InitControl() {
  // Wired once, and only once the template set its buttons.
  if (_isInit || (!purchaseButton && !detailButton)) return;
  // SetData calls this at every binding. Without the flag, a slot bound three times would answer
  // one click three times.
  _isInit = true;
  const engine::Ref<UICashShopPageItem> self(this);
  if (engine::Button* button = purchaseButton.Get()) {
    EngineEventExtensions::AddListener(button->onClick, [self] { if (self) self->OnClickPurchaseButton(); },
                                       UISoundType::ButtonClick);
  }
  if (engine::Button* button = detailButton.Get()) {
    EngineEventExtensions::AddListener(button->onClick, [self] { if (self) self->OnClickDetailInfoButton(); },
                                       UISoundType::ButtonClick);
  }
}

void UICashShopPageItem::FindDiscountArrays() {
  if (_arraysLooked) return;
  // Set before the search, so a card without discount widgets is searched only once and not at
  // each binding.
  _arraysLooked = true;
  // Arrays that the template has filled itself are left as they are.
  if (!discountGroup || !dcTypeArray.empty() || !dcValueArray.empty()) return;
  for (int i = 0; i < kDiscountKinds; ++i) {
    const std::string typeName = "scene_object:dc_type[" + std::to_string(i) + "]";
    engine::Transform* found = discountGroup->transform()->FindDeep(typeName);
    engine::SceneObject* kind = found ? found->sceneObject() : nullptr;
    // A kind that is not found still adds an empty entry. That keeps both arrays the same length
    // and lets the position in them stand for the discount kind.
    dcTypeArray.emplace_back(kind);
    engine::RichTextLabel* label = nullptr;
    if (kind) {
      const std::string valueName = "rich_text_label:dc_value[" + std::to_string(i) + "]";
      if (engine::Transform* value = kind->transform()->FindDeep(valueName)) {
        label = value->sceneObject()->GetComponent<engine::RichTextLabel>();
      }
    }
    dcValueArray.emplace_back(label);
  }
}

// Returns a reused card to a blank state: the groups shown for the last product are hidden, and
// the setters then turn on only what the new one needs. A setter that returns early therefore
// leaves its group hidden.
void UICashShopPageItem::InitItemInfo() {
  for (engine::SceneObject* group :
       {titleGroup.Get(), iconGroup.Get(), notice.Get(), buyLimitGroup.Get(), tagGroup.Get(), priceGroup.Get(),
        activePrice.Get(), inactivePrice.Get(), discountGroup.Get(), remainGroup.Get(), soldOut.Get(),
        detailGroup.Get(), purchaseGroup.Get(), descGroup.Get(), adCoolGroup.Get()}) {
    UiParts::Show(group, false);
  }
  if (purchaseButton) UiParts::Show(purchaseButton->sceneObject(), false);
  if (detailButton) UiParts::Show(detailButton->sceneObject(), false);
  FindDiscountArrays();
}

// Binds the slot to a product and may be called again and again on the same slot. The detail
// callback is not taken from here; SetDetailInfoEvent sets it.
void UICashShopPageItem::SetData(int index, const MirelCashShopManager::CashShopItem& item,
                                 std::function<void(int)> OnClickPurchaseEvent,
                                 std::function<void()> /*OnClickDetailInfoEvent*/) {
  InitControl();
  InitItemInfo();
  // Drops the last binding's token at once, so a price still on its way is ignored even if the new
  // product never asks the store.
  priceRequest_.reset();
  _OnClickEvent = std::move(OnClickPurchaseEvent);
  _curItem = item;
  _index = index;
  _uid = item.uid;
  // Registered before the row lookup, so the slot is a tutorial target even when its product has
  // no row. The tap goes to the purchase button, or to the whole card if it has none.
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    // The step's tap goes to the row's own control.
    engine::SceneObject* tap = purchaseButton ? purchaseButton->sceneObject() : sceneObject();
    TutorialsFace::Get().RegisterDynamicTarget(*tap, *this, *this, kTutorialTag);
  }
  _cashshopData = GameCashShopData::Find(_uid);
  // With no row the card stays blank, though Uid and Index already give the new values. Everything
  // below relies on the row being there.
  if (!_cashshopData) return;
  const GameCashShopData& row = *_cashshopData;
  const int type = row.type;
  UiParts::Show(titleGroup.Get(), true);
  UiParts::SetText(nameLabel.Get(), StringsFace::Text(row.itemName.str()));
  SetIcon();
  UiParts::Show(soldOut.Get(), CashShopSlotRules::IsSoldOut(_curItem.itemStatus));
  // The group is always shown here; SetDiscount decides which kind inside it can be seen, if any.
  UiParts::Show(discountGroup.Get(), true);
  SetDiscount();
  SetBuyLimit(type);
  if (detailGroup) {
    const bool detail = IsType(type, Type::MONTLY_PAY) || IsType(type, Type::DAILY_FREE);
    if (engine::Button* button = detailButton.Get()) {
      button->SetInteractable(detail);
      UiParts::Show(button->sceneObject(), detail);
    }
    // Needs both a fitting type and a button, since the group alone would be an empty frame.
    UiParts::Show(detailGroup.Get(), detail && detailButton);
  }
  // A daily-free product is marked while it can be claimed; other types go by the record's own
  // notice state.
  UiParts::Show(notice.Get(),
                IsType(type, Type::DAILY_FREE) ? _curItem.IsBuyAvailableItem() : _curItem.IsNoticeActive());
  SetPrice();
  CashShopSlotRules::ShowTag(tagGroup, tagImage, _curItem.tagType, tagRequest_);
  SetRemainTime(type);
  if (purchaseGroup && purchaseButton) {
    UiParts::Show(purchaseGroup.Get(), true);
    UiParts::Show(purchaseButton->sceneObject(), true);
    // From status 3 upward the button stays visible but no longer reacts.
    purchaseButton->SetInteractable(_curItem.status < 3);
  }
  if (descGroup && descLabel) {
    UiParts::Show(descGroup.Get(), true);
    UiParts::SetText(descLabel.Get(), StringsFace::Text(row.itemDesc02.str()));
  }
  SetAdCoolTime(type);
  UiParts::Show(purchasedEffect.Get(), _curItem.IsPaidItem());
}

void UICashShopPageItem::SetIcon() {
  const std::string& icon = _cashshopData->icon.str();
  // The table may spell out a missing icon as the word null in any letter case. The group then
  // stays hidden, as InitItemInfo left it.
  if (!iconGroup || icon.empty() || StringHelpers::Lower(icon) == "null") return;
  engine::SceneObject* created = nullptr;
  // The loader is given both the image and a parent for an object it may make; created stays null
  // when it made none.
  const bool loaded =
      MirelCashShopManager::LoadCashItemProductIcon(icon, iconImage.Get(), &created, iconGroup->transform());
  // A failed load keeps the icon made before.
  if (loaded) {
    // The comparison protects an object that the loader hands back a second time: without it the
    // icon now in use would be destroyed.
    if (engine::SceneObject* old = _iconInstance.Get(); old && old != created) engine::Object::Destroy(old);
    _iconInstance = created ? engine::Ref<engine::SceneObject>(created) : engine::Ref<engine::SceneObject>();
  }
  UiParts::Show(iconGroup.Get(), loaded);
}

void UICashShopPageItem::SetDiscount() {
  if (dcTypeArray.empty() || dcValueArray.empty()) return;
  const CashShopSlotRules::Discount discount =
      CashShopSlotRules::DiscountOf(_cashshopData->tag_DC, _cashshopData->tag_DC_whether, _cashshopData->DC_str.str());
  for (std::size_t i = 0; i < dcTypeArray.size(); ++i) {
    // At most one kind matches. With index 1, kind 0 is hidden and its text cleared while kind 1
    // gets the text; an index outside the array, such as -1, hides them all.
    const bool shown = static_cast<int>(i) == discount.index;
    UiParts::Show(dcTypeArray[i].Get(), shown);
    if (i < dcValueArray.size()) UiParts::SetText(dcValueArray[i].Get(), shown ? discount.text : std::string());
  }
}

void UICashShopPageItem::SetBuyLimit(int type) {
  if (!buyLimitGroup || !buyLimitLabel) return;
  const GameCashShopData& row = *_cashshopData;
  if (type == CashShopSlotRules::kMonthlyType) {
    UiParts::SetText(buyLimitLabel.Get(), CashShopSlotRules::LimitBaseText(type, row.type_value01, 0, 0));
    return;
  }
  const std::string text = CashShopSlotRules::LimitBaseText(type, row.type_value01, row.limitTime, row.limitAccount);
  buyLimitLabel->SetEnabled(!text.empty());
  // No limit text means no badge: the label is emptied, and the group stays hidden because the
  // line that shows it is not reached.
  if (text.empty()) {
    UiParts::SetText(buyLimitLabel.Get(), text);
    return;
  }
  UiParts::Show(buyLimitGroup.Get(), true);
  // The counter sets the record's count so far against the row's buyNum.
  UiParts::SetText(buyLimitLabel.Get(), CashShopSlotRules::WithCounter(text, _curItem.status_count, row.buyNum));
}

// Takes one of three ways: a fixed caption for daily-free products, a price from the store that
// may arrive later, or a price in an in-game item at once. The bought caption comes last and
// replaces what the latter two wrote.
void UICashShopPageItem::SetPrice() {
  if (!priceGroup) return;
  UiParts::Show(priceGroup.Get(), true);
  if (priceIcon) UiParts::Show(priceIcon->sceneObject(), true);
  if (priceLabel) UiParts::Show(priceLabel->sceneObject(), true);
  // Emptied first, so that the last product's price does not stand there while the store's answer
  // is pending.
  UiParts::SetText(priceLabel.Get(), std::string());
  const int itemType = _curItem.itemType;
  const bool store = _cashshopData->InAppPurchase == 1;
  // Returns before the active and inactive backgrounds are chosen, so both stay hidden for a free
  // product.
  if (IsType(itemType, Type::DAILY_FREE)) {
    if (priceIcon) UiParts::Show(priceIcon->sceneObject(), false);
    UiParts::SetText(priceLabel.Get(), StringsFace::Text("popUp_btn_free"));
    return;
  }
  if (store) {
    // A monthly or growth package hides the icon at once, other kinds when
    // the store's price comes.
    const bool hideNow = IsType(itemType, Type::MONTLY_PAY) || IsType(itemType, Type::GROWTH_PACKAGER);
    if (priceIcon && hideNow) UiParts::Show(priceIcon->sceneObject(), false);
    // The store may answer after a later binding of this (pooled) slot; each
    // binding asks afresh and an earlier answer is dropped. A bought product
    // keeps its "bought" caption.
    priceRequest_ = std::make_shared<int>(_uid);
    const std::weak_ptr<int> current = priceRequest_;
    const bool paid = _curItem.IsPaidItem();
    const engine::Ref<UICashShopPageItem> self(this);
    if (MirelCashShopManager* manager = MirelCashShopManager::Get()) {
      manager->GetLocalizedProductInfoByKey(_cashshopData.get(), [self, current, paid](const std::string& price) {
        if (current.expired() || !self || paid) return;
        if (self->priceIcon) UiParts::Show(self->priceIcon->sceneObject(), false);
        UiParts::SetText(self->priceLabel.Get(), price);
        // The answer can come after the fit at the end of SetPrice, which then measured an empty
        // label, so the width is taken again.
        CashShopSlotRules::FitWidthToText(self->priceLabel.Get());
      });
    }
  } else {
    SetItemPrice();
  }
  CashShopSlotRules::FitWidthToText(priceLabel.Get());
  // A product already bought gets the inactive look even if the record would still allow a
  // purchase.
  const bool buyable = _curItem.IsBuyAvailableItem() && !_curItem.IsPaidItem();
  UiParts::Show(activePrice.Get(), buyable);
  UiParts::Show(inactivePrice.Get(), !buyable);
  // Must stay after the price steps, since it hides the icon and overwrites the text they may have
  // set.
  if (_curItem.IsPaidItem()) {
    if (priceIcon) UiParts::Show(priceIcon->sceneObject(), false);
    UiParts::SetText(priceLabel.Get(), StringsFace::Text("comn_buy_complete"));
  }
}

void UICashShopPageItem::SetItemPrice() {
  const GameCashShopData& row = *_cashshopData;
  const std::shared_ptr<const GameItemData> currency = GameItemData::Find(row.priceType);
  if (priceIcon && currency) {
    CashShopSlotRules::ShowLoadedSprite(
        *priceIcon, AssetsFace::Get().LoadSprite(ResourcePathExtensions::GetItemIconPath(*currency)));
  }
  // For a price of 0 the currency item's name stands in place of a number, or nothing if that item
  // has no row.
  if (row.price == 0) {
    UiParts::SetText(priceLabel.Get(), currency ? currency->GetItemName() : std::string());
    return;
  }
  // Groups thousands and shows at most five decimals without trailing zeros: 1200 gives 1,200 and
  // 1234.5 gives 1,234.5.
  UiParts::SetText(priceLabel.Get(), CompositeFormat::Format("{0:#,0.#####}", {row.price}));
}

void UICashShopPageItem::SetRemainTime(int type) {
  if (!remainGroup) return;
  const bool timed = _curItem.status_duration > 0;
  UiParts::Show(remainGroup.Get(), timed);
  if (!timed) {
    timerHeaderStr.clear();
    // A reused slot may still be counting for its last product, and that timer would overwrite the
    // text set below.
    MirelTimerEvent::Stop(TIMER_HASH, false);
    // Growth packages without an end show the until-notice text instead of losing the line.
    if (IsType(type, Type::GROWTH_PACKAGER)) {
      UiParts::Show(remainGroup.Get(), true);
      UiParts::SetText(remainLabel.Get(), CashShopSlotRules::UntilNoticeText());
    }
    return;
  }
  const CashShopSlotRules::RemainTime remain = CashShopSlotRules::RemainTimeOf(
      type, _curItem.itemStatus, _cashshopData->type_value01, _curItem.status_dayDiff);
  // Some cases have a ready text and need no ticking; only the others go on to a countdown.
  if (!remain.fixedText.empty()) {
    UiParts::SetText(remainLabel.Get(), remain.fixedText);
    return;
  }
  // Kept in a member because the timer reads it at each update, so it must be set before the timer
  // starts.
  timerHeaderStr = StringsFace::Text(remain.headerKey);
  PlayRemainTimer(static_cast<float>(_curItem.GetRemainTime()));
}

void UICashShopPageItem::PlayRemainTimer(float seconds) {
  // A negative time starts no timer, while zero is let through.
  if (seconds < 0) return;
  const engine::Ref<UICashShopPageItem> self(this);
  MirelTimerEvent::Play(
      sceneObject(), TIMER_HASH, 0.0f, seconds, MirelTimerEvent::UpdateEvent([self](float cur, float target) {
        if (!self) return;
        // The timer runs upward, so the time left is the target minus the current value: 30
        // seconds into 90 it shows 60.
        UiParts::SetText(self->remainLabel.Get(),
                   UiParts::Format(self->timerHeaderStr, {CountdownText::Format(static_cast<double>(target - cur),
                                                                          CountdownText::kRemaining)}));
      }),
      MirelTimerEvent::FinishEvent([self] {
        if (self) UiParts::SetText(self->remainLabel.Get(), StringsFace::Text("storeUI_expire"));
      }));
}

void UICashShopPageItem::SetAdCoolTime(int type) {
  // Comes before the type check, so that a slot going from an advert product to another kind loses
  // its old countdown too.
  MirelTimerEvent::Stop(AD_COOLTIME_HASH, false);
  if (!IsType(type, Type::AD_FREE_COMMON) && !IsType(type, Type::AD_FREE_DRAW)) return;
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  // An active advert pass leaves the wait out altogether. Status 3 still passes here, although it
  // already disables the purchase button; only a higher one is turned away.
  if (!adCoolGroup || !adCoolLabel || !manager || manager->isActiveAdPass() || _curItem.status > 3) return;
  const std::int64_t elapsed = manager->GetAdCoolTime(_uid);
  // The cool time runs from the stored purchase whenever there is one, even
  // in its first second.
  const bool bought = manager->HasAdCoolTime(_uid);
  // The row holds milliseconds, the elapsed time is in seconds. With 600000 in the row and 45
  // seconds gone, 600 - 45 leaves 555. The fraction is cut before subtracting, so 1500 counts as 1
  // second. Without a stored purchase the result is 0 and no wait is shown.
  const std::int64_t remaining =
      bought ? static_cast<std::int64_t>(_cashshopData->type_value04 * 0.001) - elapsed : 0;
  if (remaining < 1) {
    UiParts::Show(adCoolGroup.Get(), false);
    return;
  }
  adCoolTimeHeaderStr = StringsFace::Text("comn_repurchase_cooltime");
  UiParts::Show(adCoolGroup.Get(), true);
  const engine::Ref<UICashShopPageItem> self(this);
  MirelTimerEvent::Play(
      sceneObject(), AD_COOLTIME_HASH, 0.0f, static_cast<float>(remaining),
      MirelTimerEvent::UpdateEvent([self](float cur, float target) {
        if (!self) return;
        UiParts::SetText(self->adCoolLabel.Get(), UiParts::Format(self->adCoolTimeHeaderStr,
                                                      {CountdownText::Format(static_cast<double>(target - cur),
                                                                             CountdownText::kRemaining)}));
      }),
      MirelTimerEvent::FinishEvent([self] {
        if (!self) return;
        // The line goes away when the wait ends, unlike the remaining time, which leaves an expiry
        // text in place.
        UiParts::Show(self->adCoolGroup.Get(), false);
        UiParts::SetText(self->adCoolLabel.Get(), std::string());
      }));
}

TutorialDynamicValue UICashShopPageItem::GetTutorialDynamicItemValue(int valueType, const std::string& /*tagId*/) {
  return valueType == CashShopSlotRules::kTutorialKeyInt ? _uid : _index;
}

void UICashShopPageItem::OnClickPurchaseButton() {
  // A page that passed its own callback takes over fully, and no popup is chosen here.
  if (_OnClickEvent) {
    _OnClickEvent(_uid);
    return;
  }
  UICashShopPanel* panel = UICashShopPanel::GetDefault();
  if (!panel) return;
  // The row decides which popup fits; the record's type serves only when the product has no row.
  const int popupType = _cashshopData ? _cashshopData->GetTypeForPurchasePopup() : _curItem.itemType;
  if (IsType(popupType, Type::MONTLY_PAY)) return panel->ShowCashItemPopup(_uid);
  if (IsType(popupType, Type::AD_FREE_COMMON)) return panel->ShowAdFreePopup(_uid);
  // This popup is opened for the product's daily-free group, where the others take the uid.
  if (IsType(popupType, Type::DAILY_FREE)) return panel->ShowDailyFreePopup(_curItem.dailyFree_Group1);
  // Tests the record's own type and not popupType, so a draw advert reaches the advert popup even
  // if the row names a popup type not handled above.
  if (IsType(_curItem.itemType, Type::AD_FREE_DRAW)) return panel->ShowAdFreePopup(_uid);
  panel->ShowCashItemPopup(_uid);
}

void UICashShopPageItem::OnClickDetailInfoButton() {
  if (_OnClickDetailInfoEvent) {
    _OnClickDetailInfoEvent();
    return;
  }
  // Without a callback only a daily-free product opens an info popup; for other types the tap does
  // nothing.
  if (!IsType(_curItem.itemType, Type::DAILY_FREE)) return;
  if (UICashShopPanel* panel = UICashShopPanel::GetDefault()) panel->ShowDailyFreeInfoPopup(_curItem);
}

void UICashShopPageItem::OnRecevieDailyReward(const KVNF::sc_common_shop_receive_extra_reward_res& res) {
  // Static, so the answer needs no particular slot: the callback asks the panel to refresh its
  // page, and does nothing if the panel is gone by then.
  CashShopSlotRules::OnRecevieDailyReward(res, [] {
    if (UICashShopPanel* panel = UICashShopPanel::GetDefault()) panel->RefreshPage();
  });
}
