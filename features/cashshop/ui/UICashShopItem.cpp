/*
 * Builds a shop slot's widgets, fills them for one product and handles clicks on its two buttons.
 * Each SetData first hides the old content with Clear, then stores the new record and table row,
 * and the Set... helpers read those stored copies while they reveal widgets again. Clicks don't
 * use the stored record: they ask the manager for the current one by uid. OnDisable gives back the
 * price icon and stops the countdown, so a slot that was disabled shows its price again only after
 * another SetData.
 */
#include "features/cashshop/ui/UICashShopItem.h"

#include "data/rows/GameCashShopData.h"
#include "data/rows/GameItemData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/CashShopSlotRules.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "services/AssetsFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"
#include "util/StringHelpers.h"

namespace {
using Type = MirelCashShopManager::CashItemType;
constexpr const char* kUICashShopItemTag = "cashshop";
// Number of discount badges Build makes; SetDiscount picks one by its position, so this must cover
// the indexes that DiscountOf can return.
constexpr int kDiscountKinds = 2;
constexpr int kSecondsPerDay = 86400;

// Rows and records keep the kind as a plain int, so the enum is cast for the comparison. A number
// outside the enum matches nothing and falls through to the callers' last branch.
bool Is(int type, Type kind) { return type == static_cast<int>(kind); }

}  // namespace

// Creates the slot under parent and assigns its widget fields. The root stays inactive meanwhile
// and gets its former state back at the end, because Awake wires the buttons and hides parts
// through these very fields and would skip the ones still unset.
UICashShopItem* UICashShopItem::Build(engine::Transform* parent) {
  engine::SceneObject* root =
      UiParts::Panel(parent, "UICashShopItem", {380, 420}, {0, 0}, UITheme::SlatePanel(0.16f))->sceneObject();
  const bool wasActive = root->activeSelf();
  root->SetActive(false);
  if (engine::RectTransform* rect = engine::RectTransform::Of(root)) {
    // Anchors and pivot are all the top left corner, so the position puts the slot's own corner 20
    // right of and 20 below the parent's.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({20, -20});
  }
  auto* slot = root->AddComponent<UICashShopItem>();
  engine::Transform* t = root->transform();
  slot->titleText = UiParts::RichLabel(t, "TitleText", {340, 36}, {0, 180}, 22);
  slot->subTitleText = UiParts::RichLabel(t, "SubTitleText", {340, 26}, {0, 150}, 15);
  slot->cashItemIcon = UiParts::Panel(t, "CashItemIcon", {160, 160}, {0, 50}, UITheme::SlatePanel(0.3f));
  slot->tagImage = UiParts::Panel(t, "Tag", {60, 30}, {-150, 180}, UITheme::SlatePanel(1.0f));
  slot->tag = slot->tagImage->sceneObject();
  slot->byNumTitleImage =
      UiParts::Panel(t, "ByNumTitleImage", {340, 28}, {0, -45}, UITheme::SlatePanel(0.4f))->sceneObject();
  // The label is a child of the badge image, so it is visible only while both objects are shown;
  // SetLimit switches the two together.
  slot->byNumTitleText =
      UiParts::RichLabel(slot->byNumTitleImage->transform(), "ByNumTitleText", {340, 28}, {0, 0}, 15);
  slot->dayOrderText = UiParts::RichLabel(t, "DayOrderText", {340, 26}, {0, -75}, 15);
  // Both halves and the plus sign hang under midBg and vanish with it. The left half spans -165 to
  // -15 and the right one 15 to 165, which leaves a gap of 30 that the plus sign fills exactly.
  slot->midBg = UiParts::Rect(t, "midBg", {340, 50}, {0, -110});
  slot->midBg1 = UiParts::Rect(slot->midBg->transform(), "midBg1", {150, 50}, {-90, 0});
  slot->midBg1Text = UiParts::RichLabel(slot->midBg1->transform(), "Text", {150, 50}, {0, 0}, 14);
  slot->plusIcon = UiParts::RichLabel(slot->midBg->transform(), "plusIcon", {30, 30}, {0, 0}, 20)->sceneObject();
  slot->midBg2 = UiParts::Rect(slot->midBg->transform(), "midBg2", {150, 50}, {90, 0});
  slot->midBg2Text = UiParts::RichLabel(slot->midBg2->transform(), "Text", {150, 50}, {0, 0}, 14);
  // Badges stack downwards: the first sits at y 180 and the second at 146, so the 30 high panels
  // stay 4 apart. Both arrays grow in step, so one index names a badge and its text.
  for (int i = 0; i < kDiscountKinds; ++i) {
    engine::SceneObject* kind =
        UiParts::Panel(t, "SaleType", {90, 30}, {140, 180 - 34.0f * i}, UITheme::SlatePanel(0.6f))->sceneObject();
    slot->saleTypeArray.emplace_back(kind);
    slot->saleValueTextArray.emplace_back(UiParts::RichLabel(kind->transform(), "SaleValueText", {90, 30}, {0, 0}, 14));
  }
  slot->leftDay = UiParts::Rect(t, "LeftDay", {340, 26}, {0, 120});
  slot->leftDayText = UiParts::RichLabel(slot->leftDay->transform(), "LeftDayText", {340, 26}, {0, 0}, 14);
  slot->buyButton =
      UiParts::CaptionButton(t, "BuyButton", {220, 56}, {0, -170}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  // Icon and price are children of the buy button, so they can't be seen while the button is
  // hidden.
  slot->moneyIcon =
      UiParts::Panel(slot->buyButton->transform(), "MoneyIcon", {30, 30}, {-70, 0}, UITheme::SlatePanel(0.9f));
  slot->moneyValueText = UiParts::RichLabel(slot->buyButton->transform(), "MoneyValueText", {150, 40}, {20, 0}, 20);
  slot->infoButton =
      UiParts::CaptionButton(t, "InfoButton", {36, 36}, {160, -170}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  slot->notice = UiParts::Panel(t, "Notice", {20, 20}, {175, 200}, UITheme::SlatePanel(0.9f))->sceneObject();
  slot->soldOut = UiParts::Panel(t, "SoldOut", {380, 420}, {0, 0}, UITheme::SlatePanel(0.05f))->sceneObject();
  slot->soldOutText = UiParts::RichLabel(slot->soldOut->transform(), "SoldOutText", {300, 40}, {0, 0}, 26);
  slot->timer = UiParts::Rect(t, "Timer", {200, 30}, {0, 150});
  slot->timerText = UiParts::RichLabel(slot->timer->transform(), "TimerText", {200, 30}, {0, 0}, 18);
  slot->event = UiParts::Rect(t, "Event", {200, 40}, {0, 120});
  slot->eventValueText = UiParts::RichLabel(slot->event->transform(), "EventValueText", {80, 40}, {-60, 0}, 20);
  slot->eventText = UiParts::RichLabel(slot->event->transform(), "EventText", {120, 40}, {40, 0}, 18);
  slot->packageItemImage = UiParts::Image(t, "PackageItemImage", {60, 60}, {-140, -110});
  slot->packageItemText = UiParts::RichLabel(t, "PackageItemText", {200, 30}, {0, -110}, 18);
  root->SetActive(wasActive);
  return slot;
}

void UICashShopItem::Awake() {
  // Listeners are added once per slot, or a click would run its handler twice; the clearing below
  // is repeated on every call.
  if (!_isWired) {
    _isWired = true;
    // The callbacks hold a Ref and test it, so a click that comes after the slot is gone does
    // nothing.
    const engine::Ref<UICashShopItem> self(this);
    if (buyButton) {
      EngineEventExtensions::AddListener(buyButton->onClick, [self] { if (self) self->OnClickedBuyButton(); },
                                         UISoundType::ButtonClick);
    }
    if (infoButton) {
      EngineEventExtensions::AddListener(infoButton->onClick, [self] { if (self) self->OnClickedInfoButton(); },
                                         UISoundType::ButtonClick);
    }
  }
  // Awake ends with a blank slot. SetData must come after it, since Clear would hide whatever an
  // earlier binding had shown.
  ClearLayoutParts();
  Clear();
}

// Empties the parts that no SetData step fills. Clear doesn't touch them, apart from the soldOut
// object around soldOutText, so the sold-out mark appears without a caption.
void UICashShopItem::ClearLayoutParts() {
  for (engine::RichTextLabel* label :
       {soldOutText.Get(), timerText.Get(), eventValueText.Get(), eventText.Get(), packageItemText.Get()}) {
    UiParts::SetText(label, "");
  }
  if (engine::Image* image = packageItemImage.Get()) image->SetEnabled(false);
  UiParts::Show(event.Get(), false);
  UiParts::Show(timer.Get(), false);
}

// Drops what the price area holds while the slot is out of view. The product pictures are kept, so
// they need no new load when the slot comes back.
void UICashShopItem::OnDisable() {
  if (moneyIcon) {
    // The sprite is released while the icon still points to it; after SetSprite(nullptr) there
    // would be no pointer left to hand back.
    if (engine::Sprite* sprite = moneyIcon->sprite()) AssetsFace::Get().ReleaseAsset(sprite);
    moneyIcon->SetSprite(nullptr);
    UiParts::Show(moneyIcon->sceneObject(), false);
  }
  UiParts::SetText(moneyValueText.Get(), "");
  if (moneyValueText) UiParts::Show(moneyValueText->sceneObject(), false);
  countdown_.Stop();
}

// The pictures loaded by SetIcons live across disabling and rebinding to the same path, and are
// given up here.
void UICashShopItem::OnDestroy() {
  productIcon_.Release();
  productIcon2_.Release();
}

// Hides the widgets a binding may show, so that each step only has to reveal what its product
// needs. Labels keep their old text except the discount ones, and the stored uid, record and row
// are left alone.
void UICashShopItem::Clear() {
  for (engine::SceneObject* object : {leftDay.Get(), byNumTitleImage.Get(), notice.Get(), soldOut.Get(), midBg.Get(),
                                      midBg1.Get(), midBg2.Get(), plusIcon.Get(), tag.Get()}) {
    UiParts::Show(object, false);
  }
  for (engine::RichTextLabel* label : {titleText.Get(), subTitleText.Get(), byNumTitleText.Get(), moneyValueText.Get(),
                                       midBg1Text.Get(), midBg2Text.Get(), dayOrderText.Get()}) {
    if (label) UiParts::Show(label->sceneObject(), false);
  }
  for (engine::Button* button : {buyButton.Get(), infoButton.Get()}) {
    if (button) UiParts::Show(button->sceneObject(), false);
  }
  for (engine::Image* image : {moneyIcon.Get(), cashItemIcon.Get(), cashItemIcon2.Get()}) {
    if (image) UiParts::Show(image->sceneObject(), false);
  }
  for (std::size_t i = 0; i < saleTypeArray.size(); ++i) {
    UiParts::Show(saleTypeArray[i].Get(), false);
    // The two arrays are public and may differ in length, so the text index is checked separately.
    if (i < saleValueTextArray.size()) UiParts::SetText(saleValueTextArray[i].Get(), "");
  }
}

// Binds the slot to a single product and runs all display steps. The order matters: SetItem may
// hide the badge that SetLimit has shown, and SetItemRemainTime may lock the button that SetItem
// has unlocked.
void UICashShopItem::SetData(int index, const MirelCashShopManager::CashShopItem& item) {
  Clear();
  // Dropping the token makes a pending store answer void at once, even when the row lookup below
  // fails.
  priceRequest_.reset();
  const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(item.uid);
  // A uid without a row leaves the slot blank and returns before the stored index, uid and record
  // change.
  if (!row) return;
  _index = index;
  _item_uid = item.uid;
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    // The step's tap goes to the row's own control.
    engine::SceneObject* tap = buyButton ? buyButton->sceneObject() : sceneObject();
    TutorialsFace::Get().RegisterDynamicTarget(*tap, *this, *this, kTutorialTag);
  }
  // Record and row must be stored before the helpers run: they take no product argument and
  // dereference _cashshopData without a check.
  _item = item;
  _cashshopData = row;
  if (titleText) {
    UiParts::Show(titleText->sceneObject(), true);
    UiParts::SetText(titleText.Get(), StringsFace::Text(row->itemName.str()));
  }
  SetIcons();
  const int type = row->type;
  SetLimit(type);
  UiParts::Show(soldOut.Get(), CashShopSlotRules::IsSoldOut(item.itemStatus));
  if (!saleTypeArray.empty() && !saleValueTextArray.empty()) SetDiscount();
  // SetItem uses both widgets without testing them, so this check is its precondition.
  if (moneyIcon && moneyValueText) SetItem(type);
  if (midBg) SetGiveType(item.index);
  CashShopSlotRules::ShowTag(tag, tagImage, item.tagType, tagRequest_);
  SetItemRemainTime(type);
}

TutorialDynamicValue UICashShopItem::GetTutorialDynamicItemValue(int valueType, const std::string& /*tagId*/) {
  return valueType == CashShopSlotRules::kTutorialKeyInt ? _item_uid : _index;
}

// Binds the slot to the first product of a group. Index, uid and tutorial target are set before
// the row lookup, so they hold even when the row is missing; an empty group changes none of them
// and leaves the slot blank.
void UICashShopItem::SetData(int index, const MirelCashShopManager::CashShopItemInfo& itemInfo) {
  Clear();
  priceRequest_.reset();
  if (itemInfo.cashShopItemList.empty()) return;
  const MirelCashShopManager::CashShopItem& first = itemInfo.cashShopItemList.front();
  _index = index;
  _item_uid = first.uid;
  // A group's slot shows no buy button: the step points at the slot itself.
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterDynamicTarget(*sceneObject(), *this, *this, kTutorialTag);
  }
  _item = first;
  const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(first.uid);
  if (!row) {
    Clear();
    return;
  }
  _cashshopData = row;
  if (Is(first.itemType, Type::DAILY_FREE) && titleText) {
    UiParts::Show(titleText->sceneObject(), true);
    UiParts::SetText(titleText.Get(), StringsFace::Text(row->itemName.str()));
  }
}

void UICashShopItem::SetIcons() {
  const std::string& icon = _cashshopData->icon.str();
  // An empty name, or "null" in upper or lower case, means no picture and gives an empty path; a
  // name such as "gem" becomes "gem.png".
  const std::string path = icon.empty() || StringHelpers::Lower(icon) == "null" ? std::string() : icon + ".png";
  // Each icon has its own ShownSprite, so the two load and release separately. Build assigns no
  // cashItemIcon2, so for a slot made there the second pass is skipped.
  for (auto [image, shown] : {std::pair{cashItemIcon, &productIcon_}, std::pair{cashItemIcon2, &productIcon2_}}) {
    if (!image) continue;
    UiParts::Show(image->sceneObject(), true);
    // Rebinding to a product with the same picture starts no new load.
    if (path != shown->Path()) shown->Load(GetInstanceID(), image, path);
  }
}

// Fills the purchase limit badge from the row's limits and the record's count so far. It needs
// both the label and its background and does nothing if either is missing.
void UICashShopItem::SetLimit(int type) {
  if (!byNumTitleText || !byNumTitleImage) return;
  UiParts::Show(byNumTitleImage.Get(), true);
  UiParts::Show(byNumTitleText->sceneObject(), true);
  const GameCashShopData& row = *_cashshopData;
  std::string text;
  if (Is(type, Type::MONTLY_PAY)) {
    // A monthly product passes only type_value01 and zeros for the limits; its purchase count
    // plays no part here.
    text = CashShopSlotRules::LimitBaseText(type, row.type_value01, 0, 0);
  } else if (Is(type, Type::NORMAL) || Is(type, Type::DRAW) || Is(type, Type::AD_FREE_COMMON) ||
             Is(type, Type::AD_FREE_DRAW)) {
    text = CashShopSlotRules::LimitText(type, row.type_value01, row.limitTime, row.limitAccount, _item.status_count,
                                        row.buyNum);
  } else {
    // Other kinds keep the badge as it stands.
    return;
  }
  UiParts::SetText(byNumTitleText.Get(), text);
  // An empty text hides the badge again, so that no bare bar is left in the slot.
  UiParts::Show(byNumTitleImage.Get(), !text.empty());
  UiParts::Show(byNumTitleText->sceneObject(), !text.empty());
}

// Shows at most one discount badge, the one whose position equals the index from DiscountOf. With
// index 1 the first badge is hidden and emptied and the second gets the text; an index outside the
// array, such as -1, hides them all.
void UICashShopItem::SetDiscount() {
  const CashShopSlotRules::Discount discount =
      CashShopSlotRules::DiscountOf(_cashshopData->tag_DC, _cashshopData->tag_DC_whether, _cashshopData->DC_str.str());
  for (std::size_t i = 0; i < saleTypeArray.size(); ++i) {
    const bool shown = static_cast<int>(i) == discount.index;
    UiParts::Show(saleTypeArray[i].Get(), shown);
    if (i < saleValueTextArray.size())
      UiParts::SetText(saleValueTextArray[i].Get(), shown ? discount.text : std::string());
  }
}

// Fills the price area in one of three ways: the reward of a monthly product, the word for free,
// or a price in game currency or from the store. Both moneyIcon and moneyValueText must exist.
void UICashShopItem::SetItem(int type) {
  if (buyButton) {
    // Undoes the lock that SetItemRemainTime may have left from the former product.
    buyButton->SetInteractable(true);
    UiParts::Show(buyButton->sceneObject(), true);
  }
  UiParts::Show(moneyIcon->sceneObject(), true);
  UiParts::Show(moneyValueText->sceneObject(), true);
  UiParts::Show(notice.Get(), _item.IsNoticeActive());
  const GameCashShopData& row = *_cashshopData;
  if (Is(type, Type::MONTLY_PAY)) {
    if (dayOrderText) {
      UiParts::Show(dayOrderText->sceneObject(), true);
      // Shows whole days only: 200000 seconds are 2.3 days and appear as 2, and less than a day
      // appears as 0.
      UiParts::SetText(dayOrderText.Get(),
                       UiParts::Format(StringsFace::Text("cash_preList_02"),
                                       {static_cast<std::int64_t>(_item.status_duration / kSecondsPerDay)}));
      // Comes after SetText because the width is taken from the text now in the label.
      CashShopSlotRules::FitWidthToText(dayOrderText.Get());
    }
    // A monthly row must name a reward of at least 1; otherwise the error is logged and neither
    // reward icon nor text is set.
    if (row.rewardItem_02 < 1) {
      engine::Log::Error(kUICashShopItemTag, "ZERO rewardItem_02: {}", _item_uid);
      return;
    }
    if (const std::shared_ptr<const GameItemData> reward = GameItemData::Find(row.rewardItem_02)) {
      CashShopSlotRules::ShowLoadedSprite(*moneyIcon, AssetsFace::Get().LoadSprite(ResourcePathExtensions::GetItemIconPath(*reward)));
    }
    UiParts::SetText(moneyValueText.Get(), UiParts::Format(StringsFace::Text("cash_ui_receive"), {row.rewardItem_02}));
    CashShopSlotRules::FitWidthToText(moneyValueText.Get());
    return;
  }
  if (Is(type, Type::DAILY_FREE)) {
    if (infoButton) {
      infoButton->SetInteractable(true);
      UiParts::Show(infoButton->sceneObject(), true);
    }
    // SetLimit ran earlier and has shown the badge, so it is hidden again here.
    UiParts::Show(byNumTitleImage.Get(), false);
    if (byNumTitleText) UiParts::Show(byNumTitleText->sceneObject(), false);
    UiParts::Show(moneyIcon->sceneObject(), false);
    // Replaces the notice state set above: for a free product the mark depends on whether it can
    // be taken now.
    UiParts::Show(notice.Get(), _item.IsBuyAvailableItem());
    UiParts::SetText(moneyValueText.Get(), StringsFace::Text("popUp_btn_free"));
    return;
  }
  // Only the value 1 asks the store for a price; any other value is priced in an item that serves
  // as currency.
  if (row.InAppPurchase != 1) {
    SetCurrencyPrice();
    CashShopSlotRules::FitWidthToText(moneyValueText.Get());
    return;
  }
  UiParts::Show(moneyIcon->sceneObject(), false);
  // A store answer meant for an earlier binding of this slot is dropped.
  priceRequest_ = std::make_shared<int>(_item_uid);
  const std::weak_ptr<int> current = priceRequest_;
  const engine::Ref<UICashShopItem> self(this);
  if (MirelCashShopManager* manager = MirelCashShopManager::Get()) {
    manager->GetLocalizedProductInfoByKey(&row, [self, current](const std::string& price) {
      if (current.expired() || !self) return;
      UiParts::SetText(self->moneyValueText.Get(), price);
      CashShopSlotRules::FitWidthToText(self->moneyValueText.Get());
    });
  }
  // Fits the label to the text it has at this moment; the callback fits it again when it writes
  // the price.
  CashShopSlotRules::FitWidthToText(moneyValueText.Get());
}

// Reads priceType as the key of the item used as currency and shows that item's icon beside the
// amount.
void UICashShopItem::SetCurrencyPrice() {
  const GameCashShopData& row = *_cashshopData;
  const std::shared_ptr<const GameItemData> currency = GameItemData::Find(row.priceType);
  if (currency) CashShopSlotRules::ShowLoadedSprite(*moneyIcon, AssetsFace::Get().LoadSprite(ResourcePathExtensions::GetItemIconPath(*currency)));
  // A price of 0 shows the currency item's name instead of a number, or nothing if that item has
  // no row.
  if (row.price == 0) {
    UiParts::SetText(moneyValueText.Get(), currency ? currency->GetItemName() : std::string());
    return;
  }
  // Groups thousands and keeps up to five decimals without trailing zeros: 1234.5 gives "1,234.5"
  // and 1000 gives "1,000".
  UiParts::SetText(moneyValueText.Get(), CompositeFormat::Format("{0:#,0.#####}", {row.price}));
}

// Fills the two goods boxes, what comes at once and what comes daily. The argument is the
// product's own index from its record, not the slot's position: 0 takes the first goods texts, any
// other number the second.
void UICashShopItem::SetGiveType(int productIndex) {
  UiParts::Show(midBg.Get(), true);
  // The plus sign joins two boxes, so it starts hidden and returns only if midBg2 exists.
  UiParts::Show(plusIcon.Get(), false);
  const bool first = productIndex == 0;
  const char* now = first ? "cash_dailyPay_firstgoods_immy" : "cash_dailyPay_secondgoods_immy";
  const char* daily = first ? "cash_dailyPay_firstgoods_daily" : "cash_dailyPay_secondgoods_daily";
  if (midBg1) {
    UiParts::Show(midBg1.Get(), true);
    if (midBg1Text) UiParts::Show(midBg1Text->sceneObject(), true);
    UiParts::SetText(midBg1Text.Get(), GameStringData::FindNoCache(now, LanguageType::MAX));
  }
  if (midBg2) {
    UiParts::Show(plusIcon.Get(), true);
    UiParts::Show(midBg2.Get(), true);
    if (midBg2Text) UiParts::Show(midBg2Text->sceneObject(), true);
    UiParts::SetText(midBg2Text.Get(), GameStringData::FindNoCache(daily, LanguageType::MAX));
  }
}

// Shows the time left and, for a timed product, decides whether the buy button reacts. It must run
// after SetItem, which has just enabled that button.
void UICashShopItem::SetItemRemainTime(int type) {
  if (!leftDay || !leftDayText) return;
  const bool timed = _item.status_duration > 0;
  UiParts::Show(leftDay.Get(), timed);
  UiParts::Show(leftDayText->sceneObject(), timed);
  if (!timed) {
    // Ends the countdown of the former product, which would otherwise go on writing into the
    // label.
    countdown_.Stop();
    return;
  }
  using Status = MirelCashShopManager::CashShopItemStatus;
  const auto status = static_cast<Status>(_item.itemStatus);
  // Relies on the order of the enum: each status placed before Reward_Available counts as buyable,
  // so a new status must be inserted with this comparison in mind.
  const bool buyable = _item.itemStatus < static_cast<int>(Status::Reward_Available);
  if (buyButton) buyButton->SetInteractable(buyable);
  std::string header;
  // A monthly product chooses its heading by the buyable flag alone; other kinds choose by exact
  // status, with the limit heading as the default.
  if (Is(type, Type::MONTLY_PAY)) {
    header = buyable ? "cash_daily_validTime" : "cash_daily_returnTime";
  } else if (status == Status::Buy_Unavailable_TimeLimit || status == Status::Reward_Unavailable_And_BuyTime_End) {
    header = "cash_UI_resetTime";
  } else if (status == Status::Buy_Unavailable_Preview) {
    header = "cash_UI_openTime";
  } else {
    header = "cash_UI_limitTime";
  }
  const std::int64_t remain = _item.GetRemainTime();
  // A remaining time of 0 still starts the countdown; a negative one starts none.
  if (remain < 0) return;
  // The expiry callback keeps its own Ref to the label, so it doesn't need the slot itself.
  const engine::Ref<engine::RichTextLabel> label = leftDayText;
  countdown_.Start(sceneObject(), StringsFace::Text(header), remain, leftDayText.Get(), [label] {
    if (label) UiParts::SetText(label.Get(), StringsFace::Text("storeUI_expire"));
  });
}

// Acts on the manager's current record, since the copy in the slot may be out of date by the time
// of the click. A uid the manager no longer finds makes the click do nothing.
void UICashShopItem::OnClickedBuyButton() {
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  MirelCashShopManager::CashShopItem item;
  if (!manager || !manager->GetCashShopItemByUid(_item_uid, item)) return;
  UICashShopPanel* panel = UICashShopPanel::GetDefault();
  const int type = item.itemType;
  // Claiming needs no panel, so this case comes before the panel check.
  if (Is(type, Type::MONTLY_PAY)) {
    manager->SendReceiveReward(_item_uid, [](const KVNF::sc_common_shop_receive_extra_reward_res& res) {
      CashShopSlotRules::OnRecevieDailyReward(res, [] {
        // The panel is looked up again when the answer arrives, as it may have closed since the
        // request was sent.
        if (UICashShopPanel* shop = UICashShopPanel::GetDefault()) shop->RefreshPage();
      });
    });
    return;
  }
  if (!panel) return;
  if (Is(type, Type::DAILY_FREE)) return panel->ShowDailyFreePopup(item.dailyFree_Group1);
  // Both ad kinds share one popup, chosen by uid, while a daily-free product is opened by its
  // group number.
  if (Is(type, Type::AD_FREE_COMMON) || Is(type, Type::AD_FREE_DRAW)) return panel->ShowAdFreePopup(_item_uid);
  panel->ShowCashItemPopup(_item_uid);
}

void UICashShopItem::OnClickedInfoButton() {
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  MirelCashShopManager::CashShopItem item;
  // The type is tested last because item is filled in only by a successful lookup. Kinds other
  // than DAILY_FREE have no table to show.
  if (!manager || !manager->GetCashShopItemByUid(_item_uid, item) || !Is(item.itemType, Type::DAILY_FREE)) return;
  if (UICashShopPanel* panel = UICashShopPanel::GetDefault()) panel->ShowDailyFreeInfoPopup(item);
}
