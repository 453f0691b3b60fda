/*
 * Builds, fills and closes the dialog in which a player confirms buying one exchange listing.
 * Confirm opens the view, copies the item and passes it with the listing to SetData, which makes
 * sure SetUp has run, keeps the callback and draws the prices and the currency held. The buttons
 * and the escape key all end in Hide, which answers the callback at most once and then closes the
 * view. The answer is just true or false; no purchase is sent from here.
 */
#include "features/exchange/sell/UIExchangePurchasePopup.h"

#include <string>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/exchange/exchange/model/ExchangeItemDetailInfo.h"
#include "features/exchange/exchange/model/ExchangeItemInfo.h"
#include "features/exchange/sell/ExchangePrices.h"
#include "features/exchange/shop/ShopItemText.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {


// Places a part of the window (its centre, from the window's centre).
void At(const engine::Component* part, float x, float y) {
  // A null part, or one without a RectTransform, is skipped, so callers can pass a Ref's Get()
  // unchecked.
  if (engine::RectTransform* rect = part ? engine::RectTransform::Of(part->sceneObject()) : nullptr)
    rect->SetAnchoredPosition({x, y});
}

}  // namespace

void UIExchangePurchasePopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* popup = root.AddComponent<UIExchangePurchasePopup>();
  // As large as the root, while the window is only 560 by 480, so the area around the window
  // belongs to this button, which SetUp wires as a cancel.
  popup->_backgroundButton = UiParts::TextButton(root.transform(), "background", {1280, 720});
  engine::Transform* t = UiParts::Rect(root.transform(), "window", {560, 480})->transform();
  popup->_titleText = UiParts::Label(t, "title", {500, 50});
  popup->_closeButton = UiParts::TextButton(t, "closeButton", {60, 60});
  popup->_icon = UiParts::Rect(t, "icon", {90, 90});
  popup->_nameText = UiParts::Label(t, "name", {360, 40});
  popup->_nameText->SetSupportRichText(true);
  popup->_descText = UiParts::Label(t, "desc", {500, 40});
  popup->_priceText = UiParts::Label(t, "price", {200, 40});
  popup->_eachPriceText = UiParts::Label(t, "eachPrice", {200, 40});
  popup->_holdingText = UiParts::Label(t, "holding", {200, 40});
  popup->_buyButton = UiParts::TextButton(t, "buyButton", {200, 60});
  popup->_cancelButton = UiParts::TextButton(t, "cancelButton", {200, 60});
  At(popup->_titleText.Get(), 0, 200);
  At(popup->_closeButton.Get(), 240, 200);
  // The icon is held as a scene object, not a component, so its transform stands in for it.
  At(popup->_icon ? popup->_icon->transform() : nullptr, -190, 100);
  At(popup->_nameText.Get(), 60, 100);
  At(popup->_descText.Get(), 0, 20);
  At(popup->_priceText.Get(), -120, -50);
  At(popup->_eachPriceText.Get(), 120, -50);
  At(popup->_holdingText.Get(), 0, -110);
  At(popup->_cancelButton.Get(), -120, -190);
  At(popup->_buyButton.Get(), 120, -190);
  popup->_priceTitleText = UiParts::Label(t, "priceTitle", {200, 30});
  popup->_eachPriceTitleText = UiParts::Label(t, "eachPriceTitle", {200, 30});
  popup->_holdingTitleText = UiParts::Label(t, "holdingTitle", {200, 30});
  At(popup->_priceTitleText.Get(), -120, -20);
  At(popup->_eachPriceTitleText.Get(), 120, -20);
  At(popup->_holdingTitleText.Get(), -150, -110);
  // In the order price, each price, holdings. Each icon sits 110 left of its value and level with
  // it: the price text is at -120, so its icon is at -230. Move a value and its entry here must
  // move too; both arrays need one entry per _moneyIcons element.
  const float iconX[] = {-230, 10, -110};
  const float iconY[] = {-50, -50, -110};
  for (std::size_t i = 0; i < popup->_moneyIcons.size(); ++i) {
    engine::Image* icon = UiParts::Rect(t, "moneyIcon" + std::to_string(i), {32, 32})->AddComponent<engine::Image>();
    icon->SetRaycastTarget(false);
    popup->_moneyIcons[i] = icon;
    At(icon, iconX[i], iconY[i]);
  }
  popup->_tooltipAnchor = engine::RectTransform::Of(UiParts::Rect(t, "tooltipAnchor", {10, 10}, {-300, 0}));
}

// The caller gets its answer even when the view cannot open: false at once, so it does not wait
// for a popup that never came.
void UIExchangePurchasePopup::Confirm(const ExchangeItemInfo& itemInfo, const KVNFCopyClass::InvenItem* invenItem,
                                      std::function<void(bool)> onClose) {
  UIExchangePurchasePopup* popup = OpenAndGet();
  if (!popup) {
    if (onClose) onClose(false);
    return;
  }
  // The popup keeps its own copy, so it does not hold on to the caller's object. With no item the
  // copy stays null, and SetData then leaves the icon and name as they are.
  std::shared_ptr<KVNFCopyClass::InvenItem> copy;
  if (invenItem) {
    copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(invenItem->record());
  }
  popup->SetData(itemInfo, std::move(copy), std::move(onClose));
}

void UIExchangePurchasePopup::Start() {
  SetUp();
  StartRoutine(MoveTooltipPosition());
}

// Reads the anchor one frame after Start instead of during it, so the tooltip gets the position
// the anchor has once opening is over. The anchor is fetched after the wait, and a null one leaves
// the tooltip position alone.
engine::Routine UIExchangePurchasePopup::MoveTooltipPosition() {
  co_await engine::NextFrame();
  if (const engine::RectTransform* anchor = _tooltipAnchor.Get())
    TooltipsFace::Get().SetTooltipPosition(anchor->position());
}

UIExchangePurchasePopup::UIExchangePurchasePopup() = default;
UIExchangePurchasePopup::~UIExchangePurchasePopup() = default;

// Reached from Awake, Start and SetData, whichever comes first. Without the guard, later calls
// would add every listener again.
void UIExchangePurchasePopup::SetUp() {
  if (_isSetUp) return;
  _isSetUp = true;
  // Must be set before the icons are drawn and before SetData reads the holdings; until then it is
  // the default 1.
  USE_ITEM_KEY = ExchangePrices::CurrencyKey();
  UiParts::SetText(_titleText.Get(), StringsFace::Text("storeUI_buy"));
  UiParts::SetText(UiParts::CaptionOf(_buyButton.Get()), StringsFace::Text("storeUI_buy"));
  UiParts::SetText(UiParts::CaptionOf(_cancelButton.Get()), StringsFace::Text("popUp_btn_cancel"));
  UiParts::SetText(_descText.Get(), StringsFace::Text("exchange_buy_check_desc"));
  UiParts::SetText(_priceTitleText.Get(), StringsFace::Text("exchange_buy_price"));
  UiParts::SetText(_eachPriceTitleText.Get(), StringsFace::Text("exchange_buy_ea_price"));
  UiParts::SetText(_holdingTitleText.Get(), StringsFace::Text("chat_ui_label_bank"));
  engine::Sprite* money = ExchangePrices::CurrencyIcon(USE_ITEM_KEY);
  for (const engine::Ref<engine::Image>& icon : _moneyIcons) {
    if (engine::Image* image = icon.Get()) image->SetSprite(money);
  }
  // The listeners keep a Ref and test it on each press instead of holding a raw this, so one that
  // fires after the popup is gone does nothing.
  const engine::Ref<UIExchangePurchasePopup> self(this);
  // Makes a listener with its answer fixed in it: answer(true) for buy, answer(false) for the
  // three ways to decline.
  auto answer = [self](bool isConfirm) {
    return [self, isConfirm] {
      if (UIExchangePurchasePopup* popup = self.Get()) popup->Hide(isConfirm);
    };
  };
  EngineEventExtensions::AddListener(_buyButton.Get(), answer(true), UISoundType::ButtonClick);
  for (engine::Button* no : {_cancelButton.Get(), _closeButton.Get(), _backgroundButton.Get()})
    EngineEventExtensions::AddListener(no, answer(false), UISoundType::PopupClose);
}

void UIExchangePurchasePopup::SetData(const ExchangeItemInfo& itemInfo, std::shared_ptr<KVNFCopyClass::InvenItem> invenItem,
                                      std::function<void(bool)> closeCallback) {
  // Runs first because SetData may be called before Start, and the holdings below are looked up by
  // the currency key that SetUp reads.
  SetUp();
  EventClose = std::move(closeCallback);
  const ExchangeItemDetailInfo* detail = itemInfo._detailInfo.get();
  // Without a detail the price is 0 and the count 1; both price texts then show "-" and the buy
  // button stays disabled.
  _itemPice = detail ? detail->_price : 0;
  _itemCount = detail ? detail->_count : 1;
  if (invenItem) {
    if (engine::SceneObject* icon = _icon.Get()) {
      ItemsFace::Get().SetInvenItemData(*icon, *invenItem, InvenItemIconPreset::ExchangeItem, false, false);
      ItemsFace::Get().SetInvenItemUseTooltip(*icon, true);
    }
    UiParts::SetText(_nameText.Get(), ShopItemText::ColoredName(*invenItem));
  }
  UiParts::SetText(_priceText.Get(), detail ? ShopItemText::Amount(_itemPice) : "-");
  UiParts::SetText(_eachPriceText.Get(), detail ? ExchangePrices::EachPriceText(_itemPice, _itemCount) : "-");
  const std::int64_t held = MirelPlayer::GetHaveCommonItem(USE_ITEM_KEY);
  UiParts::SetText(_holdingText.Get(), std::to_string(held));
  // Compares against the price of the whole listing, not of one piece. For 3 pieces at 300 in
  // total, holding 299 disables buy and 300 enables it. A price of 0 is never buyable, whatever is
  // held.
  UiParts::SetInteractable(_buyButton.Get(), _itemPice > 0 && held >= _itemPice);
}

// Reads the button itself, so there is no second flag to keep in step with SetData; a missing
// button counts as disabled.
bool UIExchangePurchasePopup::IsBuyEnabled() const {
  const engine::Button* buy = _buyButton.Get();
  return buy && buy->interactable();
}

// The first call decides the answer, and later ones, such as escape after buy, are dropped. The
// flag is set before the callback runs, so a callback that calls Hide again returns at once.
// Closing comes last, after the caller has heard the answer.
void UIExchangePurchasePopup::Hide(bool isConfirm) {
  if (_isClosed) return;
  _isClosed = true;
  // Moved to a local so that the popup no longer holds the callback while it runs. A moved-from
  // std::function has no specified content, hence the explicit null.
  std::function<void(bool)> answer = std::move(EventClose);
  EventClose = nullptr;
  if (answer) answer(isConfirm);
  CloseAll(true);
}

void UIExchangePurchasePopup::OnEscape() { Hide(false); }

// Turns false as soon as Hide begins, even while the object is still active, so the callback
// already sees the popup as closed.
bool UIExchangePurchasePopup::IsShow() const { return !_isClosed && sceneObject()->activeSelf(); }
