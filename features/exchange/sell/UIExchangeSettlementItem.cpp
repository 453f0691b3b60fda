/*
 * Builds a row for one sold item, fills it with a sale and passes a press on its settle button to
 * a callback. Build creates the named parts and then places them by those names, and Awake
 * captions the button and attaches its listener. SetData keeps the sale it is given and switches
 * the row between settle button and sale time. OnClickSettle later hands that same kept sale to
 * the callback stored by SetSettlementButtonEvent.
 */
#include "features/exchange/sell/UIExchangeSettlementItem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "features/exchange/sell/SettlementItemInfo.h"
#include "features/exchange/shop/ShopItemText.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {

// One sale across the row: notice mark and icon, name, the two prices each
// with the currency, then the settle button (or, on the record, the sale
// time in its place).
constexpr const char* kSettlementRowLayout =
    "notice: 0.5 0.5 0.5 0.5 0.5 0.5 -445 35 20 20\n"
    "icon: 0.5 0.5 0.5 0.5 0.5 0.5 -395 0 80 80\n"
    "name: 0.5 0.5 0.5 0.5 0.5 0.5 -210 0 260 40\n"
    "sellPrice: 0.5 0.5 0.5 0.5 0.5 0.5 -5 0 140 40\n"
    "sellPriceMoneyIcon: 0.5 0.5 0.5 0.5 0.5 0.5 85 0 32 32\n"
    "settlementPrice: 0.5 0.5 0.5 0.5 0.5 0.5 175 0 140 40\n"
    "settlementPriceMoneyIcon: 0.5 0.5 0.5 0.5 0.5 0.5 265 0 32 32\n"
    "time: 0.5 0.5 0.5 0.5 0.5 0.5 385 0 180 40\n"
    "settleButton: 0.5 0.5 0.5 0.5 0.5 0.5 385 0 140 60\n";

}  // namespace

// The names given to the parts here must match the names in kSettlementRowLayout, since the layout
// text is applied to the children of the cell after all of them exist.
engine::SceneObject* UIExchangeSettlementItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "UIExchangeSettlementItem", {900, 90});
  auto* row = cell->AddComponent<UIExchangeSettlementItem>();
  engine::Transform* t = cell->transform();
  row->_icon = UiParts::Rect(t, "icon", {80, 80});
  row->_nameText = UiParts::Label(t, "name", {260, 40});
  row->_nameText->SetSupportRichText(true);
  row->_sellPriceText = UiParts::Label(t, "sellPrice", {140, 40});
  row->_settlementPriceText = UiParts::Label(t, "settlementPrice", {140, 40});
  row->_timeText = UiParts::Label(t, "time", {200, 40});
  row->_settleButton = UiParts::TextButton(t, "settleButton", {140, 60});
  row->_noticeMark = UiParts::Rect(t, "notice", {20, 20});
  for (const char* name : {"sellPriceMoneyIcon", "settlementPriceMoneyIcon"})
    row->_moneyIcons.emplace_back(UiParts::Rect(t, name, {32, 32})->AddComponent<engine::Image>());
  // A layout error is only logged; the cell is returned all the same, so the caller gets a row
  // either way.
  std::string error;
  if (!engine::RectLayout::ApplyAll(*t, kSettlementRowLayout, &error)) engine::Log::Warning("Exchange", "{}", error);
  return cell;
}

void UIExchangeSettlementItem::Awake() {
  // SetData takes an empty sprite on the first image as the sign that the row has no currency icon
  // yet.
  for (const engine::Ref<engine::Image>& image : _moneyIcons)
    if (image) image->SetSprite(nullptr);
  UiParts::SetText(UiParts::CaptionOf(_settleButton.Get()), StringsFace::Text("privateStore_ui_03"));
  // The listener captures a Ref instead of a bare this and tests it at each press, so a press does
  // nothing once the Ref yields null.
  const engine::Ref<UIExchangeSettlementItem> self(this);
  EngineEventExtensions::AddListener(_settleButton.Get(), [self] {
    if (UIExchangeSettlementItem* row = self.Get()) row->OnClickSettle();
  }, UISoundType::ButtonClick);
}

void UIExchangeSettlementItem::SetSettlementButtonEvent(SettleEvent onSettle) { _onSettle = std::move(onSettle); }

void UIExchangeSettlementItem::SetData(int index, std::shared_ptr<SettlementItemInfo> itemInfo, bool withTime,
                                       engine::Sprite* moneyIcon) {
  // The first image speaks for both. With withTime false, a first call with icon A sets both
  // images and a later call with icon B leaves A in place; with withTime true, B replaces it.
  const bool bare = _moneyIcons.empty() || !_moneyIcons.front() || _moneyIcons.front()->sprite() == nullptr;
  if (withTime || bare) {
    for (const engine::Ref<engine::Image>& image : _moneyIcons)
      if (image) image->SetSprite(moneyIcon);
  }
  _index = index;
  _info = std::move(itemInfo);
  sceneObject()->SetActive(_info != nullptr);
  // The settle button and the time label share one place in the layout, so they are switched in
  // opposite directions.
  UiParts::Show(_settleButton.Get(), !withTime);
  UiParts::Show(_noticeMark.Get(), !withTime);
  UiParts::Show(_timeText.Get(), withTime);
  // A null sale has already hidden the row, while a sale without an InvenItem leaves it visible
  // with dashes for prices. The return also guards the dereferences of InvenItem below.
  if (!_info || !_info->InvenItem) {
    UiParts::SetText(_sellPriceText.Get(), "-");
    UiParts::SetText(_settlementPriceText.Get(), "-");
    return;
  }
  if (engine::SceneObject* icon = _icon.Get()) {
    ItemsFace::Get().SetInvenItemData(*icon, *_info->InvenItem, InvenItemIconPreset::ExchangeItem, false, false);
    ItemsFace::Get().SetInvenItemUseTooltip(*icon, true);
  }
  UiParts::SetText(_nameText.Get(), ShopItemText::ColoredName(*_info->InvenItem));
  UiParts::SetText(_sellPriceText.Get(), CompositeFormat::Format("{0:N0}", {_info->Sell_Price}));
  UiParts::SetText(_settlementPriceText.Get(), CompositeFormat::Format("{0:N0}", {_info->Settlement_Price}));
  if (withTime) UiParts::SetText(_timeText.Get(), _info->GetSellRecordTime());
}

// Does nothing until both a sale and a callback are set. The callback receives a reference to the
// row's own pointer, so it must copy it if it needs the sale after the row is refilled.
void UIExchangeSettlementItem::OnClickSettle() {
  if (_info && _onSettle) _onSettle(_info);
}
