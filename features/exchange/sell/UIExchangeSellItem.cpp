/*
 * Draws one listing as a row and reports clicks on its tick box, action and price edit buttons.
 * Build creates the parts, Awake attaches the listeners once, and SetData fills the row again for
 * each listing it is bound to. The row changes no listing itself: it passes the current one to
 * onCheck, onAction or onEdit, and the owner acts and redraws. Since rows are reused, SetData must
 * run before the row's contents mean anything.
 */
#include "features/exchange/sell/UIExchangeSellItem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "features/exchange/sell/ExchangePrices.h"
#include "features/exchange/shop/ShopItemText.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

using State = SellItemInfo::SellItemState;

namespace {

// One listing across the row: tick box, icon, name; the total with the
// currency above the each price; the state with its mark above the action
// button, the price edit beside it.
constexpr const char* kSellRowLayout =
    "check: 0.5 0.5 0.5 0.5 0.5 0.5 -345 0 50 50\n"
    "icon: 0.5 0.5 0.5 0.5 0.5 0.5 -265 0 80 80\n"
    "name: 0.5 0.5 0.5 0.5 0.5 0.5 -95 0 240 40\n"
    "total: 0.5 0.5 0.5 0.5 0.5 0.5 110 18 120 36\n"
    "moneyIcon: 0.5 0.5 0.5 0.5 0.5 0.5 186 18 32 32\n"
    "eachTitle: 0.5 0.5 0.5 0.5 0.5 0.5 60 -22 60 36\n"
    "each: 0.5 0.5 0.5 0.5 0.5 0.5 145 -22 100 36\n"
    "state: 0.5 0.5 0.5 0.5 0.5 0.5 265 24 120 30\n"
    "stateOnSale: 0.5 0.5 0.5 0.5 0.5 0.5 340 24 30 30\n"
    "stateFailed: 0.5 0.5 0.5 0.5 0.5 0.5 340 24 30 30\n"
    "action: 0.5 0.5 0.5 0.5 0.5 0.5 255 -21 120 44\n"
    "edit: 0.5 0.5 0.5 0.5 0.5 0.5 352 -21 50 44\n";

}  // namespace

// The part names must match the lines of kSellRowLayout, which places them. A layout error is
// logged and the row is still returned.
engine::SceneObject* UIExchangeSellItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "UIExchangeSellItem", {760, 90});
  auto* row = cell->AddComponent<UIExchangeSellItem>();
  engine::Transform* t = cell->transform();
  row->_checkButton = UiParts::TextButton(t, "check", {50, 50});
  row->_icon = UiParts::Rect(t, "icon", {80, 80});
  row->_nameText = UiParts::Label(t, "name", {240, 40});
  // SetData fills this label with a coloured name, so rich text is switched on.
  row->_nameText->SetSupportRichText(true);
  row->_stateText = UiParts::Label(t, "state", {140, 40});
  row->_stateMarkOnSale = UiParts::Rect(t, "stateOnSale", {30, 30});
  row->_stateMarkFailed = UiParts::Rect(t, "stateFailed", {30, 30});
  row->_totalPriceText = UiParts::Label(t, "total", {120, 40});
  row->_eachPriceTitle = UiParts::Label(t, "eachTitle", {60, 40});
  row->_eachPriceText = UiParts::Label(t, "each", {120, 40});
  row->_moneyIcon = UiParts::Rect(t, "moneyIcon", {32, 32})->AddComponent<engine::Image>();
  row->_actionButton = UiParts::TextButton(t, "action", {120, 60});
  row->_editButton = UiParts::TextButton(t, "edit", {60, 60});
  std::string error;
  if (!engine::RectLayout::ApplyAll(*t, kSellRowLayout, &error)) engine::Log::Warning("Exchange", "{}", error);
  return cell;
}

void UIExchangeSellItem::Awake() {
  UiParts::SetText(_eachPriceTitle.Get(), StringsFace::Text("comn_ea"));
  UiParts::SetText(_stateText.Get(), "");
  // An empty sprite is the sign SetData looks for before it sets the currency icon.
  if (engine::Image* money = _moneyIcon.Get()) money->SetSprite(nullptr);
  const engine::Ref<UIExchangeSellItem> self(this);
  // The listeners read _info and the callbacks at the click, not now, so a reused row reports the
  // listing it currently shows. They do nothing while either is unset.
  EngineEventExtensions::AddListener(_checkButton.Get(), [self] {
    UIExchangeSellItem* row = self.Get();
    // Sends the opposite of the present tick without storing it. The mark changes when the owner
    // has updated the listing and bound the row again.
    if (row && row->_info && row->onCheck) row->onCheck(row->_info, !row->_info->IsOn);
  }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(
      _actionButton.Get(),
      [self] {
        UIExchangeSellItem* row = self.Get();
        if (row && row->_info && row->onAction) row->onAction(row->_state, row->_info);
      }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(
      _editButton.Get(),
      [self] {
        UIExchangeSellItem* row = self.Get();
        if (row && row->_info && row->onEdit) row->onEdit(row->_info);
      }, UISoundType::ButtonClick);
}

std::string UIExchangeSellItem::RemainText(std::int64_t seconds) {
  return CountdownText::Format(seconds, CountdownText::UnitStyle{});
}

void UIExchangeSellItem::SetData(int index, InfoPtr sellItemInfo, engine::Sprite* moneyIcon) {
  _index = index;
  _info = std::move(sellItemInfo);
  // A null listing hides the row, and a later one shows it again. The early return keeps the code
  // below from reading a listing that is not there.
  sceneObject()->SetActive(_info != nullptr);
  if (!_info) return;
  // The icon is set once: the first sprite that is not null stays, and later calls leave it alone.
  if (engine::Image* money = _moneyIcon.Get(); money && !money->sprite() && moneyIcon) money->SetSprite(moneyIcon);
  // Price and count are read from the item, so without one both prices become dashes.
  if (!_info->InvenItem) {
    UiParts::SetText(_totalPriceText.Get(), "-");
    UiParts::SetText(_eachPriceText.Get(), "-");
    return;
  }
  // Kept in the row because the action button passes it on, and the owner uses it to choose
  // between collecting and cancelling.
  _state = _info->State();
  const bool failed = _state == State::Failed;
  // Just an expired listing can be re-priced. The two marks share one place in the layout, so
  // exactly one of them is shown.
  UiParts::Show(_editButton.Get(), failed);
  UiParts::Show(_stateMarkOnSale.Get(), !failed);
  UiParts::Show(_stateMarkFailed.Get(), failed);
  if (engine::Text* state = _stateText.Get()) state->SetColor(failed ? UITheme::kWarning : UITheme::kText);
  UiParts::SetText(UiParts::CaptionOf(_actionButton.Get()),
                   StringsFace::Text(failed ? "exchange_collect" : "exchange_sale_cancel"));
  // An expired listing shows the failure text, a running one the time it has left.
  UiParts::SetText(_stateText.Get(),
                   failed ? StringsFace::Text("exchange_sale_fail") : RemainText(_info->SellRemainTime));
  UiParts::SetText(UiParts::CaptionOf(_checkButton.Get()), _info->IsOn ? "v" : "");
  const KVNFCopyClass::InvenItem& item = *_info->InvenItem;
  if (engine::SceneObject* icon = _icon.Get()) {
    ItemsFace::Get().SetInvenItemData(*icon, item, InvenItemIconPreset::ExchangeItem, false, false);
    ItemsFace::Get().SetInvenItemUseTooltip(*icon, true);
  }
  UiParts::SetText(_nameText.Get(), ShopItemText::ColoredName(item));
  UiParts::SetText(_totalPriceText.Get(), ShopItemText::Amount(item.record().price()));
  // The stored price is for the whole stack, so the each price needs the count as well: 100 for 7
  // pieces is about 14.29 each.
  UiParts::SetText(_eachPriceText.Get(), ExchangePrices::EachPriceText(item.record().price(), item.Count()));
}
