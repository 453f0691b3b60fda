#include "features/exchange/sell/UIExchangePurchasePopup.h"

#include "core/MirelPlayer.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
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

using P = ShopUiParts;

namespace {

constexpr const char* kClickSound = "event:/es2d/ui/UI_common_click";
constexpr const char* kCloseSound = "event:/es2d/ui/UI_window_close";

// Places a part of the window (its centre, from the window's centre).
void At(const engine::Component* part, float x, float y) {
  if (engine::RectTransform* rect = part ? engine::RectTransform::Of(part->sceneObject()) : nullptr)
    rect->SetAnchoredPosition({x, y});
}

}  // namespace

void UIExchangePurchasePopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* popup = root.AddComponent<UIExchangePurchasePopup>();
  popup->_backgroundButton = P::Press("background", root.transform(), {1280, 720});
  engine::Transform* t = P::Box("window", root.transform(), {560, 480})->transform();
  popup->_titleText = P::Label("title", t, {500, 50});
  popup->_closeButton = P::Press("closeButton", t, {60, 60});
  popup->_icon = P::Box("icon", t, {90, 90});
  popup->_nameText = P::Label("name", t, {360, 40});
  popup->_nameText->SetSupportRichText(true);
  popup->_descText = P::Label("desc", t, {500, 40});
  popup->_priceText = P::Label("price", t, {200, 40});
  popup->_eachPriceText = P::Label("eachPrice", t, {200, 40});
  popup->_holdingText = P::Label("holding", t, {200, 40});
  popup->_buyButton = P::Press("buyButton", t, {200, 60});
  popup->_cancelButton = P::Press("cancelButton", t, {200, 60});
  At(popup->_titleText.Get(), 0, 200);
  At(popup->_closeButton.Get(), 240, 200);
  At(popup->_icon ? popup->_icon->transform() : nullptr, -190, 100);
  At(popup->_nameText.Get(), 60, 100);
  At(popup->_descText.Get(), 0, 20);
  At(popup->_priceText.Get(), -120, -50);
  At(popup->_eachPriceText.Get(), 120, -50);
  At(popup->_holdingText.Get(), 0, -110);
  At(popup->_cancelButton.Get(), -120, -190);
  At(popup->_buyButton.Get(), 120, -190);
}

void UIExchangePurchasePopup::Confirm(const ExchangeItemInfo& itemInfo, const KVNFCopyClass::InvenItem* invenItem,
                                      std::function<void(bool)> onClose) {
  UIExchangePurchasePopup* popup = OpenAndGet();
  if (!popup) {
    if (onClose) onClose(false);
    return;
  }
  std::shared_ptr<KVNFCopyClass::InvenItem> copy;
  if (invenItem) {
    copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(invenItem->record());
  }
  popup->SetData(itemInfo, std::move(copy), std::move(onClose));
}

UIExchangePurchasePopup::UIExchangePurchasePopup() = default;
UIExchangePurchasePopup::~UIExchangePurchasePopup() = default;

void UIExchangePurchasePopup::SetUp() {
  if (_isSetUp) return;
  _isSetUp = true;
  const std::int32_t key = GameSystemValueData::GetValueById(ExchangePrices::kCurrencySystemValue);
  USE_ITEM_KEY = key > 0 ? key : 1;
  P::Write(_titleText.Get(), StringsFace::Text("storeUI_buy"));
  P::Caption(_buyButton.Get(), StringsFace::Text("storeUI_buy"));
  P::Caption(_cancelButton.Get(), StringsFace::Text("popUp_btn_cancel"));
  P::Write(_descText.Get(), StringsFace::Text("exchange_buy_check_desc"));
  const engine::Ref<UIExchangePurchasePopup> self(this);
  auto answer = [self](bool isConfirm) {
    return [self, isConfirm] {
      if (UIExchangePurchasePopup* popup = self.Get()) popup->Hide(isConfirm);
    };
  };
  P::OnClick(_buyButton.Get(), answer(true), kClickSound);
  for (engine::Button* no : {_cancelButton.Get(), _closeButton.Get(), _backgroundButton.Get()})
    P::OnClick(no, answer(false), kCloseSound);
}

void UIExchangePurchasePopup::SetData(const ExchangeItemInfo& itemInfo, std::shared_ptr<KVNFCopyClass::InvenItem> invenItem,
                                      std::function<void(bool)> closeCallback) {
  SetUp();
  EventClose = std::move(closeCallback);
  const ExchangeItemDetailInfo* detail = itemInfo._detailInfo.get();
  _itemPice = detail ? detail->_price : 0;
  _itemCount = detail ? detail->_count : 1;
  if (invenItem) {
    if (engine::SceneObject* icon = _icon.Get()) {
      ItemsFace::Get().SetInvenItemData(*icon, *invenItem, InvenItemIconPreset::ExchangeItem, false, false);
      ItemsFace::Get().SetInvenItemUseTooltip(*icon, true);
    }
    P::Write(_nameText.Get(), ShopItemText::ColoredName(*invenItem));
  }
  P::Write(_priceText.Get(), detail ? ShopItemText::Amount(_itemPice) : "-");
  P::Write(_eachPriceText.Get(), detail ? ExchangePrices::EachPriceText(_itemPice, _itemCount) : "-");
  const std::int64_t held = MirelPlayer::GetHaveCommonItem(USE_ITEM_KEY);
  P::Write(_holdingText.Get(), std::to_string(held));
  P::Interactable(_buyButton.Get(), _itemPice > 0 && held >= _itemPice);
}

bool UIExchangePurchasePopup::IsBuyEnabled() const {
  const engine::Button* buy = _buyButton.Get();
  return buy && buy->interactable();
}

void UIExchangePurchasePopup::Hide(bool isConfirm) {
  if (_isClosed) return;
  _isClosed = true;
  std::function<void(bool)> answer = std::move(EventClose);
  EventClose = nullptr;
  if (answer) answer(isConfirm);
  CloseAll(true);
}

bool UIExchangePurchasePopup::IsShow() const { return !_isClosed && sceneObject()->activeSelf(); }
