/*
 * Runs one row of the shop's list, from building its widgets to buying the good it shows. SetData
 * stores the good's table row and the server's detail, and RefresButtonState then redraws buttons,
 * lock, limit and reward from that stored state. The buy button sends a purchase of one, the
 * numpad a chosen count, and both go through the same request. Its answer updates the stored
 * detail, tells the shop's state and redraws the row. Rows can be bound again to other goods, so
 * Reset drops the timer, the selection and the callback of the last use.
 */
#include "features/cashshop/ingame/UIShopProductListItem.h"

#include <algorithm>
#include <utility>

#include "core/MirelPlayer.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameShopConditionData.h"
#include "data/rows/GameShopItemData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "features/cashshop/ingame/InGameShopGoodDisplay.h"
#include "features/cashshop/ingame/InGameShopPurchase.h"
#include "features/cashshop/ingame/InGameShopState.h"
#include "features/cashshop/ingame/UIInGameShopNumpad.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {
constexpr const char* kTag = "ingameshop";
// The server's status picks the rule for the buy button: on sale checks both the limit and the
// player's coin, locked turns it off and shows the lock, and while-left looks at the purchase
// limit alone.
constexpr int kStatusOnSale = 0;
constexpr int kStatusLocked = 1;
constexpr int kStatusWhileLeft = 2;
constexpr int kCompareIndex = 0;
}  // namespace

void UIShopProductListItem::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({760, 96});
  auto* row = root.AddComponent<UIShopProductListItem>();
  row->toggle = root.AddComponent<engine::Toggle>();
  engine::Transform* t = root.transform();
  row->background = UiParts::Panel(t, "Background", {760, 96}, {0, 0}, UITheme::SlatePanel(0.2f))->sceneObject();
  row->checkMark = UiParts::Panel(t, "CheckMark", {760, 96}, {0, 0}, UITheme::SlatePanel(0.35f))->sceneObject();
  row->rewardIcon = UiParts::Rect(t, "RewardIcon", {80, 80}, {-330, 0});
  row->nameLabel = UiParts::RichLabel(t, "Name", {360, 36}, {-90, 22}, 22);
  row->descLabel = UiParts::RichLabel(t, "Desc", {360, 30}, {-90, -18}, 16);
  row->limitLabel = UiParts::RichLabel(t, "Limit", {100, 30}, {140, 22}, 18);
  row->limitTimeLabel = UiParts::RichLabel(t, "LimitTime", {100, 30}, {140, -18}, 16);
  engine::RichTextLabel* caption = nullptr;
  // The buy button and DisabledBuy below have the same size and place, because SetButtonState
  // shows exactly one of them at a time.
  row->buyButton =
      UiParts::CaptionButton(t, "BuyButton", {130, 70}, {230, 0}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall, &caption);
  // The caption variable is used again for the multi-buy button, so the price label has to be
  // taken from it before that second call overwrites it.
  row->priceLabel = caption;
  row->currencyIcons.emplace_back(UiParts::Image(row->buyButton->transform(), "BuyIcon", {24, 24}, {-50, 0}));
  engine::Image* disabled = UiParts::Panel(t, "DisabledBuy", {130, 70}, {230, 0}, UITheme::SlatePanel(0.12f));
  row->disabledBuy = disabled->sceneObject();
  row->disabledPriceLabel =
      UiParts::RichLabel(disabled->transform(), "Price", {130, 70}, {0, 0}, UITheme::kFontSmall);
  row->currencyIcons.emplace_back(UiParts::Image(disabled->transform(), "BuyIcon", {24, 24}, {-50, 0}));
  row->multiBuyButton =
      UiParts::CaptionButton(t, "MultiBuyButton", {50, 70}, {335, 0}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall, &caption);
  UiParts::SetText(caption, "+");
  row->dimmed = UiParts::Panel(t, "Dimmed", {760, 96}, {0, 0}, UITheme::SlatePanel(0.05f))->sceneObject();
  engine::Image* lock = UiParts::Panel(t, "Lock", {760, 96}, {0, 0}, UITheme::SlatePanel(0.08f));
  row->lockObject = lock->sceneObject();
  row->lockCaption = UiParts::RichLabel(lock->transform(), "Caption", {700, 80}, {0, 0}, 18);
}

// The name coloured by rarity. The table's entries for rarities 6 to 8 are
// the unfilled texts "[null]" and "null", which hold no place for the name:
// put into the message they would show those words instead of the bought
// item, so those rarities, like any above, show the plain name.
std::string UIShopProductListItem::RankString(int rarity) {
  switch (rarity) {
    case 2: return "<color=#84c951>{0}</color>";
    case 3: return "<color=#3776a6>{0}</color>";
    case 4: return "<color=#cd8e17>{0}</color>";
    case 5: return "<color=#be2033>{0}</color>";
    default: return "{0}";
  }
}

// Runs on each SetData but does its work once; a second round of listeners would send two
// purchases for one click. Without a buy button it returns before setting the flag, so a later
// call can still finish the job.
void UIShopProductListItem::Init() {
  if (isInit_ || !buyButton) return;
  isInit_ = true;
  // The listeners hold a checked reference instead of a bare this, so a call that comes after the
  // row is gone does nothing.
  const engine::Ref<UIShopProductListItem> self(this);
  EngineEventExtensions::AddListener(
      buyButton->onClick, [self] { if (self) self->SendPotionItemPurchaseRequest(1); }, UISoundType::ButtonClick);
  if (multiBuyButton) {
    EngineEventExtensions::AddListener(
        multiBuyButton->onClick, [self] { if (self) self->OnClickMutiBuyButton(); }, UISoundType::ButtonClick);
  }
  UiParts::Show(lockObject.Get(), false);
  UiParts::Show(limitTimeLabel ? limitTimeLabel->sceneObject() : nullptr, false);
  UiParts::Show(checkMark.Get(), false);
}

// Asks for the whole hierarchy, so a row under a hidden parent is not usable either.
// RefresButtonState skips such a row, which means it has to run again once the row is shown.
bool UIShopProductListItem::Usable() const { return sceneObject() && sceneObject()->activeInHierarchy(); }

// Binds the row to a good. The fields are stored first because the refresh at the end reads them
// and not the arguments. A null itemData leaves the row with the good it had.
void UIShopProductListItem::SetData(std::int64_t actorInstanceID, std::shared_ptr<GameShopItemData> itemData,
                                    const KVNF::Shop_item& itemDetailInfo, int index,
                                    std::shared_ptr<KVNFCopyClass::InvenItem> invenItemInfo) {
  Init();
  if (!itemData || !sceneObject()) return;
  actorInstanceID_ = actorInstanceID;
  shopItemData_ = std::move(itemData);
  detail_ = itemDetailInfo;
  hasDetail_ = true;
  index_ = index;
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    // The row hands itself over as the source of its tutorial value, which is index_, so the index
    // is set before this call.
    TutorialsFace::Get().RegisterDynamicTarget(*sceneObject(), *this, *this, kTutorialTag);
  }
  invenItemInfo_ = std::move(invenItemInfo);
  currency_ = GameItemData::Find(shopItemData_->coinType);
  // Without a table row for the coin type there is no currency to price in, and the refresh, which
  // needs one too, is not reached.
  if (!currency_) return;
  // Both price tags show the currency's icon.
  InGameShopGoodDisplay::ShowCurrencyIcons(currencyIcons, *currency_);
  const std::string price = CompositeFormat::Format("{0:n0}", {shopItemData_->coin});
  UiParts::SetText(priceLabel.Get(), price);
  UiParts::SetText(disabledPriceLabel.Get(), price);
  RefresButtonState(currency_);
}

void UIShopProductListItem::OnDestroy() {
  InGameShopGoodDisplay::ReleaseCurrencyIcons(currencyIcons);
  UITemplateBehaviour<UIShopProductListItem>::OnDestroy();
}

// Reads the result of the last SetButtonState instead of working it out again, so it is only as
// fresh as the last refresh.
bool UIShopProductListItem::IsBuyable() const { return buyButton && buyButton->sceneObject()->activeSelf(); }

// Called without an item it falls back to the currency kept by SetData, as the purchase answer
// does.
void UIShopProductListItem::RefresButtonState(std::shared_ptr<const GameItemData> itemData) {
  if (!itemData) itemData = currency_;
  if (!Usable() || !shopItemData_ || !itemData || !hasDetail_) return;
  const GameShopItemData& good = *shopItemData_;
  const std::int64_t owned = MirelPlayer::GetHaveCommonItem(itemData->Key);
  // The lock of an earlier state is cleared first; only the locked status below puts it back.
  SetLockItem(false, {});
  // With a limit of 5 and 3 bought, 2 are left. A buyNum of 0 means no limit and would give 0 or
  // less here, so the tests below check buyNum before they trust this number.
  const std::int64_t left = static_cast<std::int64_t>(good.buyNum) - detail_.cur_buy_num();
  if (detail_.status() == kStatusOnSale) {
    // A used-up limit turns the button off whatever the player owns. Otherwise the coin decides:
    // owning 1000 against a price of 300 turns it on, owning 299 does not.
    SetButtonState(good.buyNum != 0 && left < 1 ? false : owned >= good.coin);
  } else {
    SetButtonState(false);
    if (detail_.status() == kStatusWhileLeft && good.buyNum != 0) SetButtonState(left > 0);
    if (detail_.status() == kStatusLocked) {
      const std::shared_ptr<GameShopConditionData> condition = GameShopConditionData::Find(good.shopConditionKey);
      // A good without its condition row still shows its lock, without a text.
      const std::string text =
          condition ? TutorialsFace::Get().GetOpeningConditionText(
                          condition->conditionType.str(), condition->conditionValue01_i,
                          condition->conditionValue01_s.str(), condition->conditionValue02_i,
                          condition->conditionValue02_s.str())
                    : std::string();
      SetLockItem(true, text);
    }
  }
  SetLimitCountItem();
  ShowReward();
}

// Uses shopItemData_ unchecked, so it may only run after the caller has tested it, as
// RefresButtonState does.
void UIShopProductListItem::ShowReward() {
  const GameShopItemData& good = *shopItemData_;
  const std::string type = good.rewardType.str();
  if (type == "random") {
    UiParts::SetText(nameLabel.Get(), InGameShopGoodDisplay::RandomName(good));
    // A random good has no single item to describe, so its text key comes from the good's own
    // name: "box" would look up "box_desc". A fixed reward uses its item's key with "_shop"
    // instead.
    UiParts::SetText(descLabel.Get(),
                     GameStringData::GetItemTooltipText(NullableString(good.itemName.str() + "_desc")));
    return;
  }
  const std::shared_ptr<const GameItemData> item =
      InGameShopGoodDisplay::ShowReward(rewardIcon.Get(), good, invenItemInfo_.get());
  if (!item) return;
  UiParts::SetText(nameLabel.Get(), InGameShopGoodDisplay::ItemName(*item, good.rewardCount));
  UiParts::SetText(descLabel.Get(),
                   GameStringData::GetItemTooltipText(NullableString(item->stringIdx.str() + "_shop")));
}

// The multi-buy button stays visible and only stops taking clicks. A refresh may call this twice,
// and the last call wins.
void UIShopProductListItem::SetButtonState(bool isActive) {
  UiParts::Show(buyButton ? buyButton->sceneObject() : nullptr, isActive);
  UiParts::Show(disabledBuy.Get(), !isActive);
  if (multiBuyButton) multiBuyButton->SetInteractable(isActive);
  UiParts::Show(dimmed.Get(), !isActive);
}

void UIShopProductListItem::SetLimitCountItem() {
  if (!limitLabel || !shopItemData_) return;
  const int buyNum = shopItemData_->buyNum;
  UiParts::Show(limitLabel->sceneObject(), buyNum != 0);
  if (buyNum == 0) {
    limitLabel->SetText({});
    return;
  }
  // Clamped so that a count above the limit does not show a negative number: limit 5 with 6 bought
  // reads 0/5, the 0 in red.
  const std::int64_t left = std::max<std::int64_t>(static_cast<std::int64_t>(buyNum) - detail_.cur_buy_num(), 0);
  const char* pattern = left < 1 ? "<color=#DB4040>{0}</color>/{1}" : "{0}/{1}";
  limitLabel->SetText(CompositeFormat::Format(pattern, {left, buyNum}));
}

void UIShopProductListItem::SetLockItem(bool isLock, const std::string& desc) {
  UiParts::Show(lockObject.Get(), isLock);
  if (isLock) UiParts::SetText(lockCaption.Get(), desc);
}

// Flag and label change together, and OnUpdateLimitTimeItem writes only while the label is active,
// so switching the timer off also stops the text.
void UIShopProductListItem::SetLimitTimer(bool isActive) {
  isSubscribeEvent_ = isActive;
  UiParts::Show(limitTimeLabel ? limitTimeLabel->sceneObject() : nullptr, isActive);
}

// Both times must come from the same clock, since only their difference is shown: 20 and 50 leave
// 30.
void UIShopProductListItem::OnUpdateLimitTimeItem(float curTime, float targetTime) {
  if (!limitTimeLabel || !limitTimeLabel->sceneObject()->activeSelf()) return;
  limitTimeLabel->SetText(CountdownText::Format(targetTime - curTime, CountdownText::kRemaining));
}

void UIShopProductListItem::Reset() {
  // The callback is moved out and the member emptied before the call, so it runs at most once even
  // if it leads back into Reset.
  std::function<void()> remove = std::move(OnRemoveTimerEvent);
  OnRemoveTimerEvent = nullptr;
  if (remove) remove();
  SetLimitTimer(false);
  // This and the interactable toggle undo SetPrivewUI.
  UiParts::Show(background.Get(), true);
  if (toggle) {
    toggle->SetInteractable(true);
    // Cleared without notifying, or the toggle's listeners would take this for a player's
    // deselection.
    toggle->SetIsOnWithoutNotify(false);
  }
  onSelectedEvent_ = nullptr;
}

// The selection callback gets true here and false from the multi-buy button, so its receiver can
// tell a direct purchase from opening the numpad.
void UIShopProductListItem::SendPotionItemPurchaseRequest(std::int64_t count) {
  if (!shopItemData_) return;
  const engine::Ref<UIShopProductListItem> self(this);
  InGameShopPurchase::Send(actorInstanceID_, *shopItemData_, count, [self](const KVNF::sc_shop_purchase_res& res) {
    if (self) self->OnPotionItemPurchaseResoponse(res);
  });
  if (onSelectedEvent_) onSelectedEvent_(this, true);
}

void UIShopProductListItem::OnPotionItemPurchaseResoponse(const KVNF::sc_shop_purchase_res& res) {
  if (InGameShopPurchase::ShowResult(res.result()) && shopItemData_) {
    const auto& changed = res.update_list_size() > 0 ? res.update_list() : res.add_list();
    for (const KVNF::Shop_item& item : res.update_check_item()) {
      // The answer can list several goods, and the row may have been bound to another one since
      // the request; only the entry with its own uid may replace the detail.
      if (item.uid() != shopItemData_->uid) continue;
      detail_ = item;
      engine::Log::Info(kTag, "[Update Item Info] {} / buyCount : {}", item.uid(), item.cur_buy_num());
    }
    if (!changed.empty()) {
      KVNFCopyClass::InvenItem bought;
      // Only the last changed entry is announced, and only if it holds an item that the table
      // knows.
      bought.CopyEx(*changed.rbegin());
      const std::shared_ptr<const GameItemData> item = GameItemData::Find(bought.Key());
      if (bought.record().has_item() && item) {
        // Formatted in two steps: the name goes into its colour pattern first, and the coloured
        // result then fills the first place of the message.
        const std::string name = CompositeFormat::Format(RankString(bought.rarity()), {item->GetItemName()});
        const std::string text = CompositeFormat::Format(StringsFace::Text("shop_buy_result"),
                                                         {name, shopItemData_->rewardCount});
        HudFace::Get().ShowLeftMessage(text, bought.Key(), 0);
      }
    }
    // Sent on success only, after this row has taken its own new detail; the shown panel merges
    // the changed goods from it.
    InGameShopState::NotifyPurchaseSucceeded(res);
  }
  // Also runs after a failed purchase, so the buttons match the coin the player holds now.
  RefresButtonState();
}

void UIShopProductListItem::OnClickMutiBuyButton() {
  if (!shopItemData_) return;
  UIInGameShopNumpad* pad = UIInGameShopNumpad::CreateOrGetDefault();
  if (!pad) return;
  const engine::Ref<UIShopProductListItem> self(this);
  pad->SetData(shopItemData_, invenItemInfo_, detail_,
               [self](std::int64_t count) {
                 // A count of 0 or less buys nothing, but the numpad still closes.
                 if (self && count > 0) self->SendPotionItemPurchaseRequest(count);
                 // Looks the numpad up again instead of keeping the pointer, which might no longer
                 // be valid when the callback runs.
                 if (UIInGameShopNumpad* open = UIInGameShopNumpad::GetDefault()) open->Hide();
               },
               nullptr);
  if (onSelectedEvent_) onSelectedEvent_(this, false);
}

void UIShopProductListItem::SetFrame(bool value) { UiParts::Show(checkMark.Get(), value); }

void UIShopProductListItem::SetPrivewUI() {
  UiParts::Show(background.Get(), false);
  if (toggle) toggle->SetInteractable(false);
}

// Holds a single callback: a new one replaces the old, and Reset drops it, so it has to be
// registered again afterwards.
void UIShopProductListItem::RegistSelectEvent(std::function<void(UIShopProductListItem*, bool)> selectedEvent) {
  onSelectedEvent_ = std::move(selectedEvent);
}

// Answers only for value type 0, with the row's index; other types get -1, which no list position
// uses.
TutorialDynamicValue UIShopProductListItem::GetTutorialDynamicItemValue(int valueType, const std::string& /*tagId*/) {
  return valueType == kCompareIndex ? index_ : -1;
}
